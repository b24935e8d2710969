#include "engine/app/RunInput.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/ui/UiInputBridge.h"

namespace engine {

bool LoadRunInputScript(const std::string& path, InputScript& script) {
    if (path.empty()) return true;
    script = InputScript::Load(path);
    if (script.ok()) return true;
    for (const std::string& error : script.errors) fmt::print(stderr, "zumbrel: {}: {}\n", path, error);
    return false;
}

void StartRunInput(World& world, const InputScript& script) {
    world.GetSystem<UiInputBridge>();
    if (!script.events.empty()) world.GetSystem<InputScriptPlayer>().Play(script);
}

}  // namespace engine
