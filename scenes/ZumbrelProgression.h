// The progression of build index 15: the collection index with its page, the rebirth track with
// its panel, the world events over the scene's sun and fog, the merge button of the real player's
// base and the bonus markers. Data from data/zumbrel/ (index.json, rebirth.json, events.json).
#pragma once

#include <vector>

namespace engine {
class GameObject;
class Light;
class Transform;
class World;
}  // namespace engine

namespace zumbrel {
class Rebirth;
class WorldEventManager;
class ZumbrelIndex;
}  // namespace zumbrel

namespace scenes {

struct ZumbrelSceneContent;

struct ZumbrelProgressionPlaces {
    engine::Transform* hudCanvas = nullptr;  // the mode's heads-up canvas (1280 x 720 design)
    engine::Transform* pagesRoot = nullptr;  // the kit's page layer
    engine::Light* sun = nullptr;            // the scene's main light
    std::vector<engine::GameObject*> hiddenWhileOpen;  // heads-up parts that make room for a page
};

struct ZumbrelProgression {
    zumbrel::ZumbrelIndex* index = nullptr;
    zumbrel::Rebirth* rebirth = nullptr;
    zumbrel::WorldEventManager* events = nullptr;
};

ZumbrelProgression BuildZumbrelProgression(engine::World& world, const ZumbrelSceneContent& content,
                                           const ZumbrelProgressionPlaces& places);

}  // namespace scenes
