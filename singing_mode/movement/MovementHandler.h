// MovementHandler: one movement step of the singing mode's player: walk the character controller
// relative to the camera's heading, face the walking direction at once, and fall under gravity.
// There is no jump and no run. PlayerController_SIngs feeds it the stick every physics step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

namespace singing {

class IMovementInput;

class MovementHandler final : public engine::Behaviour {
public:
    float _moveSpeed = 5;      // metres per second
    float _gravity = -9.81f;   // metres per second squared
    engine::Ref<engine::Transform> _cameraTransform;

    void Move(const engine::Vector2& direction);
    bool isGrounded() const noexcept { return _isGrounded; }

    void Awake() override;

private:
    engine::Ref<engine::CharacterController> _controller;
    engine::Vector3 _velocity{0, 0, 0};
    bool _isGrounded = false;
};

class PlayerController_SIngs final : public engine::Behaviour {
public:
    engine::Ref<MovementHandler> _movementHandler;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Component> inputComponent_;  // the IMovementInput
};

}  // namespace singing
