// Build index 21, the singing-Zumbrel mode: the loader first, then the player between his own egg
// belt (2 m to his right) and the plot ahead where eggs and creatures are put down, a rival belt
// and a rival garden nearby, two walkway belts, three props the hammer can remove, the inventory
// bar with the hammer in its first slot, the wallet, the stick, the camera drag area, the floating
// texts and the action buttons.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

// Where things are, for tests and scripts (metres; canvas units of the 1280 x 720 screen).
struct SingingSceneLayout {
    static constexpr float kOwnBeltX = 2;          // the own belt runs along +z at this x
    static constexpr float kBeltStartZ = -14;
    static constexpr float kBeltEndZ = 16;
    static constexpr float kRivalBeltX = 14;
    static constexpr float kBarY = 60;             // pixels above the bottom: the bar's slot centres
    static constexpr float kSlotSpacing = 90;      // pixels between slot centres, slot 1 at 280
    static constexpr int kBarSlots = 9;
};

void BuildSingingScene(engine::World& world);

}  // namespace scenes
