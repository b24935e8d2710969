// PlatformPhysics: a kinematic platform running smoothly from its start to its end and back once
// per `travelTime` (a cosine cycle), on the horizontal pair of points, the vertical pair, or both.
// The character standing on it rides as its child and so moves exactly with it, once.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hub_world/props/PlatformRide.h"

namespace engine {
class Rigidbody;
}

namespace hub {

// The share of the way from start to end at `time` for a cycle of `travelTime` seconds: 0 at the
// start, 1 at half the cycle, 0 again at its end.
float PlatformCycle(double time, float travelTime);

class PlatformPhysics final : public engine::Behaviour {
public:
    std::optional<engine::Vector3> startPoint, endPoint;  // horizontal path ends (x and z used)
    std::optional<float> startPointY, endPointY;           // vertical path ends
    float travelTime = 4;                                  // seconds per full cycle
    engine::Ref<engine::Rigidbody> rb;                     // taken from the object at start when unset
    engine::Vector3 currentPos{0, 0, 0};
    engine::Vector3 previousPos{0, 0, 0};
    engine::Vector3 platformVelocity{0, 0, 0};
    PlatformRide ride;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    // The alternative leave, for a scene to bind: a collider tagged "Player" gets off.
    void ExitPlatform(engine::Collider& other);
    void ResetPlayerReferences() { ride.Forget(); }

    // Where the platform stands `time` seconds after it started (its clock starts with the scene,
    // so a platform is where it was placed when the scene opens).
    engine::Vector3 PositionAt(double time) const;

private:
    bool moving_ = false;
    engine::Vector3 home_{0, 0, 0};  // its own position at start
    double startTime_ = 0;
};

}  // namespace hub
