// Build index 15, the Zumbrel mode: the stage, the scene's rules and constants, the real player
// with its follow camera and screen controls, the wallet, the prompt, the bots and the registry
// that starts them all.
#pragma once

namespace engine {
class World;
}

namespace scenes {

void BuildZumbrelScene(engine::World& world);

}  // namespace scenes
