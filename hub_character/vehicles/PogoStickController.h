// PogoStickController: turns a second body model on the pogo stick the way PogoStick turns its
// own: towards the camera's horizontal facing, tilted by the stick, with its own tuning.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace hub {

class ControllerManager;
class InputsManager;
class PlayerState;

class PogoStickController : public engine::Behaviour {
public:
    float tiltAngle = 45;      // degrees at full stick
    float rotationSpeed = 5;   // slerp factor per second
    engine::Ref<engine::Transform> _body;
    engine::Ref<engine::Transform> _camera;  // optional

    void Awake() override;
    void Update() override;

private:
    engine::Ref<InputsManager> _inputsManager;
    engine::Ref<PlayerState> _playerState;
    engine::Ref<ControllerManager> _controllerManager;
};

}  // namespace hub
