/*
 * Marks a reached checkpoint: `complete` lets the first call through, the materials change at
 * once, and the turn runs on as a coroutine that looks its body up again each frame.
 */
#include "hub_world/courses/Flag.h"

#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace hub {

void Flag::Complete() {
    if (complete) return;
    complete = true;
    if (engine::Renderer* mesh = flag.Get()) mesh->sharedMaterial = _greenFlag;
    if (engine::Renderer* circle = _circle.Get()) circle->sharedMaterial = _greenFlag;
    if (engine::ParticleSystem* confetti = _confeti.Get()) confetti->Play();
    if (_body) StartCoroutine(Turn());
}

engine::Routine Flag::Turn() {
    turning_ = true;
    const engine::Quaternion target = engine::math::Euler(0, targetAngel, 0);
    while (engine::Transform* body = _body.Get()) {
        const float yaw = engine::math::EulerAngles(body->GetRotation()).y;
        // remainder folds the difference into -180 to 180, so a yaw of 359.995 is 0.005 from a
        // target of 0 and ends the loop.
        if (std::fabs(std::remainder(yaw - targetAngel, 360.0f)) <= TURN_TOLERANCE) break;
        body->SetRotation(engine::math::Slerp(body->GetRotation(), target, Time().deltaTime * TURN_RATE));
        co_await engine::NextFrame();
    }
    turning_ = false;
}

}  // namespace hub
