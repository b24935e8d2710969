// Per-character movement constants of the creature scenes' characters.
#pragma once

#include "engine/core/Component.h"

namespace zumbrel {

class PlayerCharacteristic_Zumbrel : public engine::Behaviour {
public:
    float PLAYER_DEFAULT_MOVE_SPEED = 1;  // base move speed; walking is 3x it, running 6x
    float PLAYER_JUMP_STRENGTH = 10;      // jump force; take-off speed is sqrt(gravity * force)
    // Degrees per second of camera turn per unit of look input; the settings page overwrites it
    // with the saved sensitivity.
    float CAMERA_SENSITIVITY = 200;
};

}  // namespace zumbrel
