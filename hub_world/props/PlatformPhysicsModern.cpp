#include "hub_world/props/PlatformPhysicsModern.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hub {

float WaypointPing(double time, float travelTime, int index) {
    const double p = time / travelTime + index;
    const double r = p - 2 * std::floor(p / 2);
    return std::clamp(static_cast<float>(1 - std::fabs(r - 1)), 0.0f, 1.0f);
}

void PlatformPhysicsModern::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (waypoints.empty()) return;
    if (!rb || travelTime <= 0) {
        engine::Log::Error(fmt::format("[PlatformPhysicsModern] {}: {}: it stays still", gameObject()->name,
                                       rb ? fmt::format("travelTime {} is not above 0", travelTime) : "no physics body"),
                           this);
        return;
    }
    currentPos = transform()->GetPosition();
    previousPos = currentPos;
    legs_ = currentWaypointIndex;
    startTime_ = Time().time;
    moving_ = true;
}

void PlatformPhysicsModern::FixedUpdate() {
    engine::Rigidbody* body = rb.Get();
    if (!moving_ || !body || waypoints.empty()) return;
    const int count = static_cast<int>(waypoints.size());
    currentWaypointIndex = ((currentWaypointIndex % count) + count) % count;
    previousPos = currentPos;
    // The phase counts every leg travelled, so that it runs on without a jump when the index comes
    // round to the first waypoint again (with an odd number of waypoints the index alone would put
    // the platform at the far end of the first leg at once).
    const double elapsed = Time().time - startTime_;
    float ping = WaypointPing(elapsed, travelTime, legs_);
    if (ping < lastPing_) {
        // The leg's end fell between two steps: the next leg begins here.
        Advance(count);
        ping = WaypointPing(elapsed, travelTime, legs_);
    }
    const engine::Vector3 from = waypoints[static_cast<size_t>(currentWaypointIndex)];
    const engine::Vector3 next = waypoints[static_cast<size_t>((currentWaypointIndex + 1) % count)];
    currentPos = from + ping * (next - from);
    body->MovePosition(currentPos);
    if (canRotation) {
        const engine::Vector3 look{next.x - currentPos.x, 0, next.z - currentPos.z};
        if (glm::length(look) > 1e-5f) {
            const engine::Quaternion target = engine::math::LookRotation(look, engine::math::kUp);
            body->MoveRotation(engine::math::Slerp(transform()->GetRotation(), target, rotationSpeed * Time().fixedDeltaTime));
        }
    }
    if (ping >= 0.99f) {
        Advance(count);
        lastPing_ = -1;
    } else {
        lastPing_ = ping;
    }
    platformVelocity = (currentPos - previousPos) / Time().fixedDeltaTime;
}

void PlatformPhysicsModern::Advance(int count) {
    currentWaypointIndex = (currentWaypointIndex + 1) % count;
    legs_ = (legs_ + 1) % (2 * count);  // the phase repeats every two rounds (an even count of legs)
}

void PlatformPhysicsModern::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) ride.Board(other, *transform());
}

void PlatformPhysicsModern::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) ride.Leave(*transform());
}

void PlatformPhysicsModern::OnDisable() {
    if (ride.isPlayerOnPlatform) ride.Leave(*transform());
}

}  // namespace hub
