/*
 * Keeps the character's speed factor. Each change goes through SetSpeed, which hands the same
 * value to the animator, and is worked out from the default rather than the current speed.
 */
#include "foundation/participant/PlayerMovement_Zumbrel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"

namespace zumbrel {
namespace {
const int kMovementAnimationSpeed = engine::Animator::StringToHash("MovementAnimationSpeed");
}

void PlayerMovement_Zumbrel::Awake() {
    characteristic_ = GetComponent<PlayerCharacteristic_Zumbrel>();
    animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // Needs both references found above: one gives the default, the other receives it.
    SetSpeed(DefaultSpeed());
}

float PlayerMovement_Zumbrel::DefaultSpeed() const {
    const PlayerCharacteristic_Zumbrel* c = characteristic_.Get();
    return c ? c->PLAYER_DEFAULT_MOVE_SPEED : 1.0f;
}

void PlayerMovement_Zumbrel::SetSpeed(float speed) {
    currentMoveSpeed = speed;
    if (engine::Animator* a = animator_.Get()) a->SetFloat(kMovementAnimationSpeed, speed);
}

// Repeated calls don't compound: with a default of 1, `multiple` 2 gives 2 or, divided, 0.5,
// however often it is called. A zero divisor gives the default.
void PlayerMovement_Zumbrel::ChangeSpeed(float multiple, bool positive, bool isDefault) {
    float base = DefaultSpeed();
    if (isDefault)
        SetSpeed(base);
    else if (positive)
        SetSpeed(base * multiple);
    else
        SetSpeed(multiple != 0 ? base / multiple : base);
}

void PlayerMovement_Zumbrel::InitializationSpeed() { SetSpeed(DefaultSpeed()); }

}  // namespace zumbrel
