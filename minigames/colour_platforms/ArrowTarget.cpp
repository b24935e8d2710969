/*
 * Moves a marker horizontally toward a target that others set, and hides it when that target is
 * null. It starts hidden, and SetTarget does not show it again: callers do that through
 * ArrowState.
 */
#include "minigames/colour_platforms/ArrowTarget.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hub_character/PlayersManager.h"

namespace minigames {

void ArrowTarget::Start() { ArrowState(false); }

void ArrowTarget::ArrowState(bool state) {
    if (engine::GameObject* body = targetBody.Get()) body->SetActive(state);
}

void ArrowTarget::SetSpawnPosition() {
    const engine::Vector3 player = hub::PlayersManager::GetRealPlayerPosition();
    transform()->SetPosition({player.x, transform()->GetPosition().y, player.z});
}

void ArrowTarget::SetTarget(engine::Transform* newTarget) {
    target = newTarget;
    if (!newTarget) ArrowState(false);
}

void ArrowTarget::Update() {
    const engine::Transform* t = target.Get();
    if (!t) return;
    const engine::Vector3 at = transform()->GetPosition();
    const engine::Vector3 goal{t->GetPosition().x, at.y, t->GetPosition().z};
    const engine::Vector3 delta = goal - at;
    const float step = speed * Time().deltaTime;
    const float distance = glm::length(delta);
    // Snapping to the goal within one step prevents overshoot and also covers distance 0, which
    // would divide by zero. At speed 2 and a 0.02 s frame the step is 0.04 m.
    transform()->SetPosition(distance <= step ? goal : at + delta * (step / distance));
}

}  // namespace minigames
