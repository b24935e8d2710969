/*
 * Keeps the arrow over its parent and turns it toward the target. The work sits in LateUpdate,
 * while the setters only change the target or the visible body; without a target the arrow still
 * follows its parent but keeps its heading.
 */
#include "hub_world/world/Arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace hub {

void Arrow::_SetTarget(engine::Transform* newTarget) {
    if (!newTarget) return;
    engine::Log::Info("Установлена цель для указательной стрелки", this);
    target = newTarget;
}

void Arrow::HideWithoutNullTarget() {
    if (engine::Animator* a = _animator.Get()) a->SetTrigger("Hide");
}

void Arrow::Hide() {
    if (engine::GameObject* body = _body.Get()) body->SetActive(false);
}

void Arrow::LateUpdate() {
    engine::Transform* parent = _parentTarget.Get();
    if (!parent) return;
    engine::Vector3 at = parent->GetPosition() + engine::Vector3{0, kHeight, 0};
    transform()->SetPosition(at);
    engine::Transform* goal = target.Get();
    if (!goal) return;
    engine::Vector3 to = goal->GetPosition() - at;
    // Within a millimetre horizontally there is no usable heading, so the rotation stays as it is.
    if (to.x * to.x + to.z * to.z < 1e-6f) return;
    // Turn about the vertical toward the target, closing `rotationSpeed` of the gap each second.
    float want = std::atan2(to.x, to.z) * 57.29578f;
    float have = engine::math::EulerAngles(transform()->GetRotation()).y;
    // The remainder gives the shorter way round, between -180 and 180: from 350 to 10 degrees the
    // raw -340 becomes 20.
    float gap = std::remainder(want - have, 360.0f);
    float step = std::min(1.0f, rotationSpeed * Time().deltaTime);
    transform()->SetRotation(engine::math::Euler(0, have + gap * step, 0));
}

}  // namespace hub
