// The steal competition of build index 22, laid over the Zumbrel mode's world (scene 15's builder
// with the competition's rules): the race's clock and live top three, the results page with its
// way back to the start scene, the one-time page that tells how the race goes, the unlock track's
// progress view and the stage of its reveal (a point high over the world, its camera, the
// reveal's texts and the burst).
#pragma once

#include <vector>

#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace zumbrel {
class StealZumbrelCompetition;
class ZumbrelUnlockSystem;
}  // namespace zumbrel

namespace scenes {

struct ZumbrelCompetitionPlaces {
    engine::GameObject* hudCanvas = nullptr;  // the mode's heads-up canvas (1280 x 720 design)
    engine::Transform* pagesRoot = nullptr;   // the kit's page layer
    std::vector<engine::GameObject*> hiddenWhileOpen;
};

struct ZumbrelCompetition {
    zumbrel::StealZumbrelCompetition* race = nullptr;
    zumbrel::ZumbrelUnlockSystem* track = nullptr;
};

ZumbrelCompetition BuildZumbrelCompetition(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue,
                                           const ZumbrelCompetitionPlaces& places);

}  // namespace scenes
