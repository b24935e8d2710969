/*
 * Runs the whole session in one call: script, scene, input, frames, recording, quit. Input and
 * recording start only once the scene is open, and before the first stepped frame, so that frame
 * is already covered.
 */
#include "engine/app/HeadlessRunner.h"

#include <fmt/format.h>

#include "engine/app/FirstScene.h"
#include "engine/app/RunInput.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"

namespace engine {

int RunHeadless(World& world, const AppOptions& options) {
    // A bad script stops the run before anything starts, with every bad line reported.
    InputScript script;
    if (!LoadRunInputScript(options.inputScript, script)) return 2;

    world.SetFrameSeconds(1.0f / 60.0f);
    if (!OpenFirstScene(world, options.scene, options.bareScene)) return 2;
    Log::Info(fmt::format("Headless run of scene {} ({}) for {} s", options.scene, world.activeSceneName(),
                          options.seconds));
    StartRunInput(world, script);
    StartRunRecording(world, options.recordScript);
    world.Step(float(options.seconds));
    // A recording that cannot be written does not cut the ending short: the world still quits, and
    // only the exit code tells of it.
    bool recorded = FinishRunRecording(world, options.recordScript);
    world.Quit();
    return recorded ? 0 : 2;
}

}  // namespace engine
