/*
 * Carries a character controller along while it stays in a trigger. Entry stores the controller,
 * each stay call moves it by one fixed step, and exit drops it.
 */
#include "singing_mode/movement/PlayerConveyor.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace singing {

void PlayerConveyor::HandleTriggerEnter(engine::Collider& other) {
    // The controller is looked for in three places: attached to the collider, the collider itself,
    // then a component on the same object.
    engine::CharacterController* controller = other.attachedController();
    if (!controller) controller = dynamic_cast<engine::CharacterController*>(&other);
    if (!controller && other.gameObject()) controller = other.gameObject()->GetComponent<engine::CharacterController>();
    _playerController = controller;
}

void PlayerConveyor::HandleTriggerStay(engine::Collider&) {
    engine::CharacterController* controller = _playerController.Get();
    if (!_isActive || !controller) return;
    engine::Vector3 direction = transform()->TransformDirection(_pushDirection);
    float length = glm::length(direction);
    if (length <= 0) return;
    // Dividing by the length leaves the speed to _pushSpeed alone: a direction of (0, 0, 2) pushes
    // no faster than (0, 0, 1).
    controller->Move(direction / length * _pushSpeed * Time().fixedDeltaTime);
}

engine::CharacterController* PlayerConveyor::pushed() const { return _playerController.Get(); }

void PlayerConveyor::HandleTriggerExit(engine::Collider&) { _playerController.Reset(); }

}  // namespace singing
