// PlayerMovement: the move speed of a hub-era character and the stick direction it walks by.
// Speed triggers, bonuses and the speed-reset trigger change the speed; every change also reaches
// the animator float "MovementAnimationSpeed" (speed / 3), so the legs keep pace.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace hub {

class Player;
class PlayerCharacteristic;

class PlayerMovement : public engine::Behaviour {
public:
    // The stick as (x, 0, y), written every frame by the controller.
    engine::Vector3 direction{0, 0, 0};
    // The speed factor: walking moves at 3 times it, running at 5 (6 with OnlyRun).
    float currentMoveSpeed = 1;
    float defaultMoveSpeed = 1;  // the speed the character was created with

    void SetSpeed(float speed);
    void SetSpeedX2();
    void SetDefaultSpeed() { currentMoveSpeed = defaultMoveSpeed; }
    // The base speed (isDefault); else the base times `multiple` (positive) or divided by it.
    // The base is the character's PLAYER_DEFAULT_MOVE_SPEED.
    void ChangeSpeed(float multiple, bool positive, bool isDefault);
    void UpdateAnimationSpeed();

    void Awake() override;

private:
    float BaseSpeed() const;

    engine::Ref<PlayerCharacteristic> _playerCharacteristic;
    engine::Ref<Player> _player;
    engine::Ref<engine::Animator> animator_;
};

}  // namespace hub
