/*
 * Each frame compares the straight-line distance, height included, with one limit and calls
 * SetActive only when the side changes, with isActive as the memory between frames.
 */
#include "zumbrel_mode/world/DistanceActivator.h"

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace zumbrel {

void DistanceActivator::Start() {
    if (engine::Camera* camera = engine::Camera::main(world())) player = camera->transform();
}

void DistanceActivator::Update() {
    engine::Transform* watcher = player.Get();
    engine::GameObject* target = targetObject.Get();
    if (!watcher || !target) return;
    float d = glm::length(watcher->GetPosition() - transform()->GetPosition());
    // The limit itself counts as inside: with 10, a distance of 10 switches on and 10.1 switches
    // off.
    if (isActive && d > activationDistance) {
        target->SetActive(false);
        isActive = false;
    } else if (!isActive && d <= activationDistance) {
        target->SetActive(true);
        isActive = true;
    }
}

}  // namespace zumbrel
