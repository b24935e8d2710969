// The rewards around the Zumbrel mode's loop in build index 15: the gift page (eight free
// creatures, each paid by an advertisement) with its button, the reward zones in the world (a
// three-minute base lock, a ten-minute base lock, the strength bonus), the creature stands and the
// coin popup of the home base's pads.
#pragma once

#include <vector>

#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class MoneyRewardView;
}

namespace zumbrel {
class Base_Zumbrel;
class GoToURL;
class PresentsManager;
class RewardAction;
}  // namespace zumbrel

namespace scenes {

struct ZumbrelPeripheryPlaces {
    engine::Transform* hudCanvas = nullptr;  // the mode's heads-up canvas (1280 x 720 design)
    engine::Transform* pagesRoot = nullptr;  // the kit's page layer
    std::vector<engine::GameObject*> hiddenWhileOpen;
    zumbrel::Base_Zumbrel* playerBase = nullptr;  // its pads' collects show the coin popup
};

struct ZumbrelPeriphery {
    zumbrel::PresentsManager* presents = nullptr;
    std::vector<zumbrel::RewardAction*> zones;
    foundation::MoneyRewardView* coinPopup = nullptr;
    zumbrel::GoToURL* promo = nullptr;  // the cross-promotion button
};

// The coin popup over the middle of `canvas` (1280 x 720 design), empty until its first gain.
foundation::MoneyRewardView* BuildCoinPopup(engine::World& world, engine::Transform* canvas);

ZumbrelPeriphery BuildZumbrelPeriphery(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue,
                                       const ZumbrelPeripheryPlaces& places);

}  // namespace scenes
