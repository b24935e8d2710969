/*
 * Drives a platform body along a cosine cycle and lets a character ride on it. Start checks the
 * body and the travel time and fixes the home position and the clock; until it succeeds, the
 * physics step does nothing. Each step computes the position afresh from the elapsed time, so
 * errors do not build up. The trigger handlers pass boarding and leaving on to the shared ride
 * object.
 */
#include "hub_world/props/PlatformPhysics.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hub_character/PlayerState.h"

namespace hub {

float PlatformCycle(double time, float travelTime) {
    // With a travel time of 4 the share is 0 at 0 seconds, 0.5 at 1, 1 at 2 and 0 again at 4,
    // slowing down near both ends.
    const double t = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * time / travelTime);
    return std::clamp(static_cast<float>(t), 0.0f, 1.0f);
}

void PlatformPhysics::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!rb) {
        engine::Log::Error(fmt::format("[PlatformPhysics] {} has no physics body: it stays still", gameObject()->name),
                           this);
        return;
    }
    // The cycle divides by travelTime, so a zero must not get as far as the physics step.
    if (travelTime <= 0) {
        engine::Log::Error(
            fmt::format("[PlatformPhysics] {}: travelTime {} is not above 0: it stays still", gameObject()->name, travelTime),
            this);
        return;
    }
    home_ = transform()->GetPosition();
    startTime_ = Time().time;
    currentPos = home_;
    previousPos = home_;
    moving_ = true;
}

// A pair counts only when both its ends are set; an axis without one stays at home_. The y of the
// horizontal points is not used.
engine::Vector3 PlatformPhysics::PositionAt(double time) const {
    const float t = PlatformCycle(time, travelTime);
    engine::Vector3 p = home_;
    if (startPoint && endPoint) {
        p.x = std::lerp(startPoint->x, endPoint->x, t);
        p.z = std::lerp(startPoint->z, endPoint->z, t);
    }
    if (startPointY && endPointY) p.y = std::lerp(*startPointY, *endPointY, t);
    return p;
}

void PlatformPhysics::FixedUpdate() {
    engine::Rigidbody* body = rb.Get();
    if (!moving_ || !body) return;
    // The old position must be kept before the new one is computed, as the velocity is their
    // difference: 0.1 units in a step of 0.02 seconds is 5 units per second.
    previousPos = currentPos;
    currentPos = PositionAt(Time().time - startTime_);
    body->MovePosition(currentPos);
    platformVelocity = (currentPos - previousPos) / Time().fixedDeltaTime;
    // The rider is the platform's child and has travelled with it: it is not moved a second time.
}

void PlatformPhysics::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (ride.Board(other, *transform())) engine::Log::Info("Player entered platform", this);
}

void PlatformPhysics::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // If no state was remembered at boarding, it is looked up from the leaving collider, so that
    // it is set before Leave runs.
    if (!ride._playerState) {
        engine::Log::Warning("[PlatformPhysics] the leaving player's state was not remembered", this);
        ride._playerState = other.gameObject()->GetComponentInParent<PlayerState>(true);
    }
    ride.Leave(*transform());
    engine::Log::Info("Player exited platform", this);
}

void PlatformPhysics::ExitPlatform(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (PlayerState* state = other.gameObject()->GetComponentInParent<PlayerState>(true)) {
        state->onPlatform = false;
        // A rider's transform that is already remembered is kept; only an empty one is filled in
        // from the state.
        if (!ride.playerTransform) ride.playerTransform = state->transform();
    }
    ride.Leave(*transform());
}

void PlatformPhysics::OnDisable() {
    // A platform switched off with a rider aboard lets him off here, without waiting for a trigger
    // exit.
    if (ride.isPlayerOnPlatform) ride.Leave(*transform());
}

}  // namespace hub
