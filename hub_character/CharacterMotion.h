// The pieces of motion the hub characters' controllers share, the real player's walking
// controller and the bots' NPCController: headings, turning, the horizontal decay of pushes, the
// ground and ladder probes and the knock-back.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Behaviour;
class Collider;
class Transform;
class World;
}  // namespace engine

namespace hub {

class PlayerState;

namespace motion {

inline constexpr float kTurnFactor = 20.0f;  // slerp factor per second of a character's turn

// The heading (degrees about y) of a direction.
float YawOf(const engine::Vector3& direction);
// Turns `t` towards the heading of `direction` (flat), with the fraction kTurnFactor * dt.
void TurnTowards(engine::Transform& t, engine::Vector3 direction, float dt);
// The horizontal parts of `velocity` move towards 0 by 0.5 * gravity per second, never past it.
void DecayHorizontal(engine::Vector3& velocity, float gravity, float dt);
// Whether a solid collider on `layers` that is not part of `self` touches the sphere.
bool GroundProbe(engine::World& world, const engine::Vector3& centre, float radius, uint32_t layers,
                 const engine::Transform& self, std::span<engine::Collider*> buffer);
// The first collider on `layers` (triggers too) within `radius` of `eye`, or null.
engine::Collider* FindLadder(engine::World& world, const engine::Vector3& eye, float radius, uint32_t layers,
                             std::span<engine::Collider*> buffer);
// The knock-back run by `owner`: `isPushed` and the animator's "isPushed" and "Push", the
// velocity set to (x * force, force / 2, z * force), turning towards `pushPoint` every frame, until
// the decay has brought both horizontal parts to 0 ("PushEnd").
engine::Routine Push(engine::Behaviour& owner, engine::Vector3& velocity, PlayerState& state, engine::Animator* animator,
                     engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint);

}  // namespace motion
}  // namespace hub
