// PlatformPhysicsModern: a kinematic platform travelling its waypoints in order, one leg per
// `travelTime`, and looping; optionally turning towards the next waypoint. Its rider travels as its
// child, exactly with it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hub_world/props/PlatformRide.h"

namespace engine {
class Rigidbody;
}

namespace hub {

// The ping-pong share of the current leg: p = time / travelTime + index, folded into [0, 1] with a
// period of 2.
float WaypointPing(double time, float travelTime, int index);

class PlatformPhysicsModern final : public engine::Behaviour {
public:
    std::vector<engine::Vector3> waypoints;
    float travelTime = 3;  // seconds per leg
    bool canRotation = false;
    float rotationSpeed = 2;
    engine::Ref<engine::Rigidbody> rb;  // taken from the object at start when unset
    int currentWaypointIndex = 0;
    engine::Vector3 currentPos{0, 0, 0};
    engine::Vector3 previousPos{0, 0, 0};
    engine::Vector3 platformVelocity{0, 0, 0};
    PlatformRide ride;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    bool moving_ = false;
    void Advance(int count);

    double startTime_ = 0;  // its clock starts with the scene
    float lastPing_ = -1;   // the share of the leg at the last step
    int legs_ = 0;  // legs travelled (modulo two rounds), for the phase
};

}  // namespace hub
