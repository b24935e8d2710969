/*
 * While the pogo stick is the active controller type, each frame turns the body model towards the
 * camera's horizontal facing first and then, if the stick is deflected, tilts it from the yaw just
 * reached.
 */
#include "hub_character/vehicles/PogoStickController.h"

#include "engine/core/GameObject.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/InputsManager.h"
#include "hub_character/PlayerState.h"

namespace hub {

namespace math = engine::math;

void PogoStickController::Awake() {
    _inputsManager = GetComponent<InputsManager>();
    _playerState = GetComponent<PlayerState>();
    _controllerManager = GetComponent<ControllerManager>();
}

void PogoStickController::Update() {
    engine::Transform* body = _body.Get();
    if (!body || !_controllerManager || _controllerManager->controllerType != ControllerType::PogoStick) return;
    const float dt = Time().deltaTime;
    if (const engine::Transform* camera = _camera.Get()) {
        engine::Vector3 forward = camera->Forward();
        forward.y = 0;
        // A camera looking straight up or down leaves no horizontal direction to normalize; the
        // body then keeps its facing.
        if (math::SqrMagnitude(forward) > 1e-8f)
            body->SetRotation(math::Slerp(body->GetRotation(), math::LookRotation(math::Normalized(forward)),
                                          rotationSpeed * dt));
    }
    const engine::Vector2 stick = _inputsManager ? _inputsManager->inputDirection : engine::Vector2{0, 0};
    // No levelling step is needed at rest: the turn above aims at an upright rotation, so it also
    // takes out the tilt.
    if (stick.x == 0 && stick.y == 0) return;
    const float yaw = math::EulerAngles(body->GetRotation()).y;
    body->SetRotation(math::Slerp(body->GetRotation(), math::Euler(stick.y * tiltAngle, yaw, -stick.x * tiltAngle),
                                  rotationSpeed * dt));
}

}  // namespace hub
