// The scene's physical constants that the character controllers and the pause read: gravity of the
// characters and the time scales. One per scene, set where the scene is built.
#pragma once

#include "engine/core/Component.h"

namespace foundation {

class WorldCharacteristic : public engine::Behaviour {
public:
    // Downward acceleration of the character controllers, m/s² (positive).
    float WORLD_GRAVITY = 9.81f;
    // Time scale of normal play, and the one in force (the pause returns to it).
    float WORLD_TIMESCALE_DEFAULT = 1.0f;
    float WORLD_TIMESCALE_CURRENT = 1.0f;
};

}  // namespace foundation
