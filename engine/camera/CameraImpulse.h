// CameraImpulse: a short shake of the main camera (a hit, a landing, an explosion). Each
// GenerateImpulse starts one shake that decays to nothing over `durationSeconds` of game time; the
// camera system adds the offsets of all running shakes to the main camera's pose. The wobble comes
// from a generator seeded with `seed`, so the same sequence of impulses shakes the same way.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"

namespace engine {

class CameraImpulse : public Behaviour {
public:
    float amplitude = 0.2f;         // metres of offset at full force
    float frequency = 12.0f;        // oscillations per second
    float durationSeconds = 0.35f;  // game seconds until the shake has died out
    uint64_t seed = 1;

    // Starts (or restarts) a shake; `force` scales the amplitude.
    void GenerateImpulse(float force = 1.0f);
    bool IsShaking() const;
    // Offset in camera space (x right, y up, z forward) at game time `now`; zero outside a shake.
    Vector3 OffsetAt(double now) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;
    double startTime_ = -1.0;
    float force_ = 0;
    uint64_t impulses_ = 0;
    Vector3 phase_{0, 0, 0};       // radians per axis
    Vector3 rate_{1, 1, 1};        // frequency factor per axis
    LiveListSlot slot_;
};

}  // namespace engine
