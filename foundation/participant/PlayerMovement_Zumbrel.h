// The move speed of a creature-scene character and the stick direction it walks by. Every speed
// change also reaches the animator float "MovementAnimationSpeed", so the legs keep pace.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace zumbrel {

class PlayerCharacteristic_Zumbrel;

class PlayerMovement_Zumbrel : public engine::Behaviour {
public:
    // The stick as (x, 0, y), copied by the controller every frame.
    engine::Vector3 direction{0, 0, 0};
    // The move speed factor (1 = the default); walking moves at 3x it, running at 6x.
    float currentMoveSpeed = 1;

    void SetSpeed(float speed);
    // The default speed (isDefault), the default times `multiple` (positive) or divided by it.
    void ChangeSpeed(float multiple, bool positive, bool isDefault);
    // Back to the default speed.
    void InitializationSpeed();

    void Awake() override;

private:
    float DefaultSpeed() const;

    engine::Ref<PlayerCharacteristic_Zumbrel> characteristic_;
    engine::Ref<engine::Animator> animator_;
};

}  // namespace zumbrel
