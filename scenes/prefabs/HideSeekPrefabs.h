// Prefabs of the hide-and-seek characters: the hide-and-seek parts every character carries (the
// disguise, the contact catch and its trigger) and the scene's bot (the hub bot with its navigation
// agent and its hide-and-seek brain).
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace hub {
class Player;
}

namespace scenes::prefabs {

inline constexpr float kCatchTriggerRadius = 0.9f;  // metres round the character's middle
inline constexpr float kHideSeekBotSpeed = 3.2f;    // metres per second

// Adds MorphController (body = `body`), PlayerSeeker and the catch trigger to a built character.
void AddHideAndSeekParts(engine::World& world, hub::Player& player, engine::GameObject* body);

// A bot of the hide-and-seek scene at `position`: the hub bot of look `lookIndex`, a navigation
// agent, the hide-and-seek parts and, with `brain`, its NPC_HS.
hub::Player* BuildHideSeekBot(engine::World& world, engine::Vector3 position, int lookIndex, bool brain = true);

}  // namespace scenes::prefabs
