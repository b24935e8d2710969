// Per-character movement constants of the hub-era characters (the real player and every bot).
#pragma once

#include "engine/core/Component.h"

namespace hub {

class PlayerCharacteristic : public engine::Behaviour {
public:
    float PLAYER_DEFAULT_MOVE_SPEED = 1;  // base move speed
    float PLAYER_JUMP_STRENGTH = 10;      // jump force
    // Degrees per second of camera turn per unit of look input; the settings page overwrites it
    // with the saved sensitivity.
    float CAMERA_SENSITIVITY = 200;
};

}  // namespace hub
