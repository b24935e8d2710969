// The hub's training mob: a spawn point that puts one crate-like mob into the hub at the start. The
// first time the real player (or anyone) breaks it, the player gets the super skin (cloth 10) with
// a notice, and the hub's training guide ends its first step.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}
namespace minigames {
class SpawnPoint;
}

namespace scenes {

minigames::SpawnPoint* BuildHubTrainingMob(engine::World& world, engine::Vector3 at);

}  // namespace scenes
