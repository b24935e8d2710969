/*
 * Moves a character by an input vector read against the camera's heading, then by its accumulated
 * fall. PlayerController_SIngs finds or creates the input in Awake and passes its direction to
 * Move in each FixedUpdate, with zero when there is no input so that gravity still acts.
 */
#include "singing_mode/movement/MovementHandler.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "singing_mode/movement/JoystickInput.h"

namespace singing {

void MovementHandler::Awake() { _controller = GetComponent<engine::CharacterController>(); }

void MovementHandler::Move(const engine::Vector2& d) {
    engine::CharacterController* controller = _controller.Get();
    if (!controller) return;
    float t = Time().deltaTime;
    _isGrounded = controller->isGrounded();
    // A small downward speed holds the character against the ground, and the fall speed does not
    // pile up while it stands.
    if (_isGrounded && _velocity.y < 0) _velocity.y = -2;

    engine::Transform* camera = _cameraTransform.Get();
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 right{1, 0, 0};
    if (camera) {
        forward = camera->Forward();
        forward.y = 0;
        float length = glm::length(forward);
        // Flattening shortens the vector, so it is scaled back to length 1; a camera looking
        // straight down leaves nothing to scale and gives zero.
        forward = length > 1e-5f ? forward / length : engine::Vector3{0, 0, 0};
        right = camera->Right();
    }
    engine::Vector3 walk = (right * d.x + forward * d.y) * _moveSpeed * t;
    controller->Move(walk);
    if (d.x * d.x + d.y * d.y >= 1e-10f && camera) {
        engine::Vector3 heading = right * d.x + forward * d.y;
        heading.y = 0;
        // LookRotation needs a real direction, so without one the character keeps its facing.
        if (glm::length(heading) > 1e-6f) transform()->SetRotation(engine::math::LookRotation(glm::normalize(heading)));
    }
    _velocity.y += _gravity * t;
    controller->Move(_velocity * t);
}

void PlayerController_SIngs::Awake() {
    if (auto* stick = world().FindObjectOfType<JoystickInput>(true))
        inputComponent_ = stick;
    else
        inputComponent_ = gameObject()->AddComponent<JoystickInput>();
    if (!_movementHandler) _movementHandler = GetComponent<MovementHandler>();
}

void PlayerController_SIngs::FixedUpdate() {
    auto* input = dynamic_cast<IMovementInput*>(inputComponent_.Get());
    if (MovementHandler* handler = _movementHandler.Get())
        handler->Move(input ? input->GetMovementDirection() : engine::Vector2{0, 0});
}

}  // namespace singing
