#include "engine/app/HeadlessRunner.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"

namespace engine {

int RunHeadless(World& world, const AppOptions& options) {
    // A bad script stops the run before anything starts, with every bad line reported.
    InputScript script;
    if (!options.inputScript.empty()) {
        script = InputScript::Load(options.inputScript);
        if (!script.ok()) {
            for (const std::string& error : script.errors)
                fmt::print(stderr, "zumbrel: {}: {}\n", options.inputScript, error);
            return 2;
        }
    }

    world.SetFrameSeconds(1.0f / 60.0f);
    if (!world.OpenScene(options.scene)) return 2;
    Log::Info(fmt::format("Headless run of scene {} ({}) for {} s", options.scene, world.activeSceneName(),
                          options.seconds));
    if (!script.events.empty()) world.GetSystem<InputScriptPlayer>().Play(script);
    world.Step(float(options.seconds));
    world.Quit();
    return 0;
}

}  // namespace engine
