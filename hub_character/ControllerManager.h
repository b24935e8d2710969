// ControllerManager: which controller moves a hub-era character (walking, the pogo stick or the
// bicycle) and the one place that switches it. A switch swaps the visible body model, turns the
// physical presence of the new type on (Player::ControllerState), resets the jump input and
// restores the bodies' poses; the vehicle toggles, the umbrella, the zip line and the water all
// switch through it. The type lives with the scene (walking unless the scene says otherwise).
#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hub_character/ControllerType.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace hub {

class Bicycle;
class InputsManager;
class Player;
class PlayerState;
class PogoStick;

class ControllerManager : public engine::Behaviour {
public:
    ControllerType controllerType = ControllerType::None;     // the current type
    ControllerType setControllerType = ControllerType::None;  // the type the scene starts in; None is Default
    bool onlyDefault = false;  // this character may only walk

    engine::Ref<engine::GameObject> _defaultView;     // the walking body model
    engine::Ref<engine::GameObject> _pogoStickView;   // optional
    engine::Ref<engine::GameObject> _bicycleView;     // optional
    engine::Ref<engine::ParticleSystem> _poofParticle;
    engine::Ref<engine::Transform> _bicycleCharacter;  // root of the bicycle body model, optional

    // The rest pose of the bicycle body model: local position and rotation of every part.
    struct LocalPose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::unordered_map<engine::Transform*, LocalPose> boneInitialTransforms;

    // Switches to `type`. Refused (nothing happens) while sitting, for the current type, and for
    // any type but Default with `onlyDefault`.
    void SetControllerType(ControllerType type);
    // Puts every recorded part of the bicycle body model back to its rest pose.
    void ResetToInitialPose();

    void Awake() override;
    void Start() override;

private:
    void RecordPose(engine::Transform* part);

    engine::Ref<Player> player;
    engine::Ref<PlayerState> _playerState;
    engine::Ref<InputsManager> _inputManager;
    engine::Ref<PogoStick> _pogoStick;
    engine::Ref<Bicycle> _bicycle;
};

}  // namespace hub
