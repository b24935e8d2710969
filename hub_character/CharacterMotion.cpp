/*
 * Turns, slows, probes and knocks back a character on behalf of its controller. Nothing is kept
 * here between calls: velocity, state and collider buffers belong to the caller. Push sets the
 * velocity once and then only watches it, so the controller has to run DecayHorizontal on that
 * same velocity for the knock-back to end.
 */
#include "hub_character/CharacterMotion.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hub_character/PlayerState.h"

namespace hub::motion {

namespace math = engine::math;
using engine::Vector3;

// 0 degrees is +z and 90 is +x, hence x before z in atan2.
float YawOf(const Vector3& direction) { return std::atan2(direction.x, direction.z) * math::RAD2DEG; }

void TurnTowards(engine::Transform& t, Vector3 direction, float dt) {
    direction.y = 0;
    // A direction with no horizontal part has no heading; YawOf would give 0 and swing the
    // character towards +z.
    if (math::SqrMagnitude(direction) <= 1e-8f) return;
    t.SetRotation(math::Slerp(t.GetRotation(), math::Euler(0, YawOf(direction), 0), kTurnFactor * dt));
}

void DecayHorizontal(Vector3& velocity, float gravity, float dt) {
    // Needs a positive gravity: with 10 and a dt of 0.02 the step is 0.1, so 0.25 goes to 0.15,
    // 0.05, then exactly 0.
    const float step = 0.5f * gravity * dt;
    velocity.x = math::MoveTowards(velocity.x, 0.0f, step);
    velocity.z = math::MoveTowards(velocity.z, 0.0f, step);
}

bool GroundProbe(engine::World& world, const Vector3& centre, float radius, uint32_t layers, const engine::Transform& self,
                 std::span<engine::Collider*> buffer) {
    // The buffer limits how many hits are seen, so it needs room for the character's own colliders
    // besides the ground.
    const int n = engine::Physics::OverlapSphereNonAlloc(world, centre, radius, buffer, layers,
                                                         engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i) {
        const engine::Collider* c = buffer[size_t(i)];
        if (c && !c->isTrigger() && !c->transform()->IsChildOf(&self)) return true;
    }
    return false;
}

engine::Collider* FindLadder(engine::World& world, const Vector3& eye, float radius, uint32_t layers,
                             std::span<engine::Collider*> buffer) {
    const int n = engine::Physics::OverlapSphereNonAlloc(world, eye, radius, buffer, layers,
                                                         engine::QueryTriggerInteraction::Collide);
    // The first hit in buffer order is taken, which need not be the nearest.
    for (int i = 0; i < n; ++i)
        if (buffer[size_t(i)]) return buffer[size_t(i)];
    return nullptr;
}

// The routine holds references to the velocity and state across frames, so both must outlive it.
engine::Routine Push(engine::Behaviour& owner, Vector3& velocity, PlayerState& state, engine::Animator* animator,
                     Vector3 pushDirection, float force, Vector3 pushPoint) {
    static const int isPushed = engine::Animator::StringToHash("isPushed");
    static const int push = engine::Animator::StringToHash("Push");
    state.isPushed = true;
    if (animator) {
        animator->SetBool(isPushed, true);
        animator->SetTrigger(push);
    }
    velocity = {pushDirection.x * force, force * 0.5f, pushDirection.z * force};
    bool xStopped = false;
    bool zStopped = false;
    while (true) {
        // Each axis latches once it has stopped. A push along +x with force 8 starts at (8, 4, 0):
        // z counts as stopped at once, and x takes 1.6 s under a gravity of 10.
        if (std::fabs(velocity.x) <= 1e-6f) xStopped = true;
        if (std::fabs(velocity.z) <= 1e-6f) zStopped = true;
        if (xStopped && zStopped) break;
        TurnTowards(*owner.transform(), pushPoint - owner.transform()->GetPosition(), owner.Time().deltaTime);
        co_await engine::NextFrame();
    }
    engine::Log::Info("PushEnd", &owner);
    state.isPushed = false;
    if (animator) animator->SetBool(isPushed, false);
}

}  // namespace hub::motion
