// Build index 15, the Zumbrel mode: the stage, the scene's rules and constants, the real player
// with its follow camera and screen controls, the wallet, the prompt, the bots and the registry
// that starts them all.
#pragma once

namespace engine {
class World;
}

namespace scenes {

void BuildZumbrelScene(engine::World& world);
// Build index 22, the steal competition: the same world under the competition's rules (money of
// the race only, the base neither restored nor saved, bot bases starting empty) with the race,
// its results and the unlock track over it.
void BuildZumbrelCompetitionScene(engine::World& world);

}  // namespace scenes
