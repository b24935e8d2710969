/*
 * Opens a run's first scene, by way of the boot scene unless told otherwise, and rejects an
 * unknown index before the boot scene is built.
 */
#include "engine/app/FirstScene.h"

#include "engine/core/World.h"

namespace engine {

namespace {
constexpr int kBootScene = 0;
}

bool OpenFirstScene(World& world, int buildIndex, bool bare) {
    if (bare || buildIndex == kBootScene) return world.OpenScene(buildIndex);
    if (!world.GetSceneInfo(buildIndex)) return world.OpenScene(buildIndex);  // logs the error
    return world.OpenScene(kBootScene) && world.OpenScene(buildIndex);
}

}  // namespace engine
