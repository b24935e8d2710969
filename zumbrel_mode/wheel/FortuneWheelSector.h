// FortuneWheelSector: one sector of the fortune wheel: the label it shows, its weight in the draw
// and what it pays (coins, diamonds or one creature put onto the real player's base).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace zumbrel {

enum class WheelRewardKind { Coins, Diamonds, Zumbrel };

// What a sector pays when the wheel stops on it.
struct WheelReward {
    WheelRewardKind kind = WheelRewardKind::Coins;
    int32_t amount = 0;      // coins or diamonds
    std::string zumbrelId;   // the creature of a Zumbrel reward
};

struct FortuneWheelSector {
    engine::Ref<engine::Text> ValueTextObject;  // the label on the wheel; optional
    std::string RewardValue = "100";            // the reward as the label shows it
    int32_t Probability = 100;                  // weight in the draw
    WheelReward RewardCallback;
};

}  // namespace zumbrel
