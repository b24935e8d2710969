// The rewards around the Zumbrel mode's loop in build index 15: the gift page (eight free
// creatures, each paid by an advertisement) with its button, the reward zones in the world (a
// three-minute base lock, a ten-minute base lock, the strength bonus), the creature stands, the
// coin popup of the home base's pads, the fortune wheel and the item shop, the first-run tutorial
// and the secret hidden at one of six points with its countdown sign.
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
class FortuneWheelManager;
class GoToURL;
class Player_Zumbrel;
class SecretManager;
class Shop_Zumbrel;
class TrainingZumbrel;
class PresentsManager;
class RewardAction;
}  // namespace zumbrel

namespace scenes {

struct ZumbrelPeripheryPlaces {
    engine::Transform* hudCanvas = nullptr;  // the mode's heads-up canvas (1280 x 720 design)
    engine::Transform* pagesRoot = nullptr;  // the kit's page layer
    std::vector<engine::GameObject*> hiddenWhileOpen;
    zumbrel::Base_Zumbrel* playerBase = nullptr;  // its pads' collects show the coin popup
    zumbrel::Player_Zumbrel* realPlayer = nullptr;  // carries the tutorial (its line starts there)
};

struct ZumbrelPeriphery {
    zumbrel::PresentsManager* presents = nullptr;
    std::vector<zumbrel::RewardAction*> zones;
    foundation::MoneyRewardView* coinPopup = nullptr;
    zumbrel::GoToURL* promo = nullptr;  // the cross-promotion button
    zumbrel::FortuneWheelManager* wheel = nullptr;
    zumbrel::Shop_Zumbrel* shop = nullptr;
    zumbrel::TrainingZumbrel* tutorial = nullptr;  // none without a real player
    zumbrel::SecretManager* secrets = nullptr;
};

// The coin popup over the middle of `canvas` (1280 x 720 design), empty until its first gain.
foundation::MoneyRewardView* BuildCoinPopup(engine::World& world, engine::Transform* canvas);

ZumbrelPeriphery BuildZumbrelPeriphery(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue,
                                       const ZumbrelPeripheryPlaces& places);

}  // namespace scenes
