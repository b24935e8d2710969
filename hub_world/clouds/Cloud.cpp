/*
 * Moves a cloud in endless laps: Update advances it by one frame, then tests its world x, and at
 * or past the limit ChangePosition relocates the same object through CloudSystem.
 */
#include "hub_world/clouds/Cloud.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "hub_world/clouds/CloudSystem.h"

namespace hub {

void Cloud::Start() {
    engine::Transform* t = transform();
    // The turn also steers Move, which works in the cloud's own axes: on an unrotated cloud the
    // default direction (0, 0, 1) becomes world (-1, 0, 0), towards END_X.
    t->SetLocalRotation(t->GetLocalRotation() * engine::math::AngleAxis(-90, engine::math::kUp));
    if (const engine::MeshRenderer* mesh = GetComponent<engine::MeshRenderer>())
        meshBounds = mesh->bounds();
    else
        engine::Log::Error(fmt::format("[Cloud] {} has no mesh renderer", gameObject()->name), this);
}

void Cloud::Move(float deltaTime) {
    const float length = glm::length(moveDirection);
    // A zero direction cannot be normalised, so the cloud stays put.
    if (length <= 0) return;
    engine::Transform* t = transform();
    t->SetPosition(t->GetPosition() + t->TransformDirection(moveDirection / length) * (moveSpeed * deltaTime));
}

void Cloud::Update() {
    Move(Time().deltaTime);
    if (transform()->GetPosition().x <= END_X) ChangePosition();
}

void Cloud::ChangePosition() {
    moveSpeed = engine::Random::Shared().Range(CloudSystem::MIN_SPEED, CloudSystem::MAX_SPEED);
    transform()->SetPosition(CloudSystem::GetRandomPosition());
}

}  // namespace hub
