/*
 * Holds the speed factor used for walking and scales the leg animation to match it.
 */
#include "hub_character/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "hub_character/Player.h"

namespace hub {

void PlayerMovement::Awake() {
    _playerCharacteristic = GetComponent<PlayerCharacteristic>();
    _player = GetComponent<Player>();
    animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // BaseSpeed needs the characteristic fetched above, and falls back to 1 without it.
    currentMoveSpeed = BaseSpeed();
    UpdateAnimationSpeed();
    defaultMoveSpeed = currentMoveSpeed;
}

float PlayerMovement::BaseSpeed() const {
    const PlayerCharacteristic* c = _playerCharacteristic.Get();
    return c ? c->PLAYER_DEFAULT_MOVE_SPEED : 1.0f;
}

void PlayerMovement::SetSpeed(float speed) {
    currentMoveSpeed = speed;
    UpdateAnimationSpeed();
}

void PlayerMovement::SetSpeedX2() {
    // Doubles the current speed, so two calls give four times.
    currentMoveSpeed *= 2;
    UpdateAnimationSpeed();
}

void PlayerMovement::ChangeSpeed(float multiple, bool positive, bool isDefault) {
    // Starting from the base keeps repeated calls from piling up: base 4 and multiple 2 give 8, or
    // 2 when dividing. Dividing by 0 leaves the speed unchanged.
    float base = BaseSpeed();
    if (isDefault)
        currentMoveSpeed = base;
    else if (positive)
        currentMoveSpeed = base * multiple;
    else if (multiple != 0)
        currentMoveSpeed = base / multiple;
    UpdateAnimationSpeed();
}

void PlayerMovement::UpdateAnimationSpeed() {
    if (engine::Animator* a = animator_.Get()) a->SetFloat("MovementAnimationSpeed", currentMoveSpeed / 3.0f);
}

}  // namespace hub
