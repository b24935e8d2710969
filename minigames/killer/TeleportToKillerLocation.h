// TeleportToKillerLocation: a portal of the killer lobby. It is open while the level of the real
// player's equipped weapon lies in its range (its effects show only then); walking into an open
// portal sets the round's difficulty and loads the location.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace minigames {

class TeleportToKillerLocation : public engine::Behaviour {
public:
    int goToSceneId = 7;
    int hardLvl = 1;
    int minLvl = 1;
    int maxLvl = 2;
    std::vector<engine::Ref<engine::GameObject>> _portalVFX;

    // The level of the real player's equipped weapon (1, the starting weapon's, without one).
    static int EquippedWeaponLevel();
    // Whether `level` opens a portal of [minLvl, maxLvl] (both included).
    bool Opens(int level) const { return minLvl <= level && level <= maxLvl; }

    bool CheckWeaponLvl();
    void Action();

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace minigames
