// RaycastShooter: the hub's coin shooter. Every `shootInterval` seconds of game time it casts a ray
// in a random downward direction against the ground and, where it hits, throws a 50-coin pickup
// from itself onto the ground there (1 m over the hit point). Earlier coins stay where they landed
// until they are picked up.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace hub {

class RaycastShooter final : public engine::Behaviour {
public:
    static constexpr int kCoinAmount = 50;
    static constexpr float kLandingRaise = 1;  // metres over the hit point

    float shootInterval = 5;     // seconds of game time between two shots
    uint32_t groundLayer = 0;    // layer mask of the ground
    engine::Prefab coinPrefab;   // builds one Coin pickup (with its PhysObject)

    // x and z uniform in [-1, 1], y = -1, normalised.
    engine::Vector3 GetRandomDirection();
    // One shot: the ray, then the coin on a hit. True on a hit.
    bool Shoot();

    void Start() override;

private:
    engine::Routine ShootLoop();
};

}  // namespace hub
