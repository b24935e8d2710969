/*
 * Wraps the input script's player and recorder for the runners. An empty path or an empty script
 * turns the matching step into a successful no-op, so callers can make every call without checking
 * their options.
 */
#include "engine/app/RunInput.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputScriptRecorder.h"
#include "engine/ui/UiInputBridge.h"

namespace engine {

bool LoadRunInputScript(const std::string& path, InputScript& script) {
    if (path.empty()) return true;
    // The caller's script is replaced even when it is refused, so it must not be played after a
    // false result.
    script = InputScript::Load(path);
    if (script.ok()) return true;
    for (const std::string& error : script.errors) fmt::print(stderr, "zumbrel: {}: {}\n", path, error);
    return false;
}

void StartRunInput(World& world, const InputScript& script) {
    // The result is not needed: asking for the bridge is what brings it into the world, with or
    // without a script to play.
    world.GetSystem<UiInputBridge>();
    if (!script.events.empty()) world.GetSystem<InputScriptPlayer>().Play(script);
}

void StartRunRecording(World& world, const std::string& path) {
    if (!path.empty()) world.GetSystem<InputScriptRecorder>().Start();
}

bool FinishRunRecording(World& world, const std::string& path) {
    if (path.empty()) return true;
    InputScriptRecorder& recorder = world.GetSystem<InputScriptRecorder>();
    // Recording ends before saving, so the file holds a finished run.
    recorder.Stop();
    std::string error;
    if (recorder.Save(path, &error)) return true;
    fmt::print(stderr, "zumbrel: {}\n", error);
    return false;
}

}  // namespace engine
