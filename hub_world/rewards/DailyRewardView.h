// DailyRewardView: one card of the daily-reward page: the day's icon and reward text, and its
// button, which claims the day while the card is claimable.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hub {

class DailyRewardView final : public engine::Behaviour {
public:
    int day = 0;  // 1-based day number once filled
    engine::Ref<engine::Button> button;  // on the same object when left empty
    engine::Ref<engine::Image> mainRewardIcon;
    engine::Ref<engine::Text> amountView;
    std::vector<engine::Ref<engine::GameObject>> _offObjectWithAccept;  // shown while the day is unclaimed

    void UpdateView(bool canAcceptReward, bool isAcceptReward, int dayIndex, const std::string& icon, const std::string& amount);
    // The card's button: claims its day.
    void Action();

    void Awake() override;
};

}  // namespace hub
