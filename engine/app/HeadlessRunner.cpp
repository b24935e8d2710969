#include "engine/app/HeadlessRunner.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

int RunHeadless(World& world, const AppOptions& options) {
    world.SetFrameSeconds(1.0f / 60.0f);
    if (!world.OpenScene(options.scene)) return 2;
    Log::Info(fmt::format("Headless run of scene {} ({}) for {} s", options.scene, world.activeSceneName(),
                          options.seconds));
    world.Step(float(options.seconds));
    world.Quit();
    return 0;
}

}  // namespace engine
