/*
 * Moves the hub's props frame by frame, each from its own settings and mostly relative to a pose
 * read in Start. The pendulum's angle follows from the clock alone, while the wheel, the slider
 * and the rotator add a step scaled by the frame time.
 */
#include "hub_world/props/MovingProps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hub {

float EasedProgress(float progress, float smoothFactor) {
    const float a = std::clamp(progress, 0.0f, 1.0f);
    if (smoothFactor == 0) return a;
    // The result leans from linear towards smoothstep by the square of the factor. For progress
    // 0.25 and factor 0.5, s is 0.15625, the weight is 0.25 and the result about 0.227.
    const float s = 3 * a * a - 2 * a * a * a;
    const float b = std::clamp(smoothFactor, 0.0f, 1.0f);
    return a + b * b * (s - a);
}

void FerrisWheel::Start() {
    engine::Transform* t = transform();
    initialRotations_.clear();
    for (int i = 0; i < t->childCount(); ++i) initialRotations_.push_back(t->GetChild(i)->GetRotation());
}

void FerrisWheel::Update() {
    engine::Transform* t = transform();
    const float length = glm::length(rotationAxis);
    // A zero axis has no direction to normalise, so the wheel then stays still.
    if (length > 0) {
        const engine::Quaternion turn =
            engine::math::AngleAxis(rotationSpeed * Time().deltaTime, rotationAxis / length);
        t->SetLocalRotation(t->GetLocalRotation() * turn);
    }
    // Children added after Start have no stored rotation, and removed ones leave spare entries;
    // the smaller count keeps both indexes in range.
    const int count = std::min(t->childCount(), static_cast<int>(initialRotations_.size()));
    // This has to follow the wheel's own turn, which carries the children round with it; setting
    // their world rotation afterwards puts them upright again.
    for (int i = 0; i < count; ++i) t->GetChild(i)->SetRotation(initialRotations_[static_cast<size_t>(i)]);
}

void Mint::Start() {
    float z = transform()->GetEulerAngles().z;
    // Brings the angle into 0 to 360: -30 becomes 330.
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360.0f;
    initialRotationZ = z;
}

void Mint::Update() {
    const float swing = amplitude * static_cast<float>(std::sin(speed * Time().time));
    transform()->SetRotation(engine::math::Euler(0, 0, initialRotationZ + swing));
}

void MoveForwardBack::Start() {
    startPosition = transform()->GetPosition();
    ComputeEnd();
}

void MoveForwardBack::ComputeEnd() {
    const engine::Vector3 direction = useLocalForward ? transform()->Forward() : engine::math::kForward;
    endPosition = startPosition + direction * moveDistance;
}

void MoveForwardBack::Update() {
    if (moveDistance == 0) return;  // no path to travel
    // Progress is a share of the path, so speed is divided by distance: 2 units per second over 5
    // units takes 2.5 seconds one way.
    const float step = moveSpeed / moveDistance * Time().deltaTime;
    progress += movingForward ? step : -step;
    if (progress >= 1) {
        progress = 1;
        movingForward = false;
    } else if (progress <= 0) {
        progress = 0;
        movingForward = true;
    }
    const float eased = std::clamp(EasedProgress(progress, smoothFactor), 0.0f, 1.0f);
    transform()->SetPosition(startPosition + eased * (endPosition - startPosition));
    // A changed distance or facing is taken up only in the last twentieth of either way, not in
    // mid-path.
    if ((!movingForward && progress < 0.05f) || (movingForward && progress > 0.95f)) ComputeEnd();
}

void FixedInitRotation::Start() {
    const engine::Vector3 e = transform()->GetEulerAngles();
    initX = e.x;
    initY = e.y;
    initZ = e.z;
}

void FixedInitRotation::Update() {
    const float yaw = transform()->GetEulerAngles().y;
    transform()->SetEulerAngles({initX, yaw, initZ});
}

void SmoothRotation::Update() {
    // With the default speed of 50 and a frame of 0.02 seconds this gives 10 degrees.
    const engine::Vector3 degrees = rotationAxis * rotationSpeed * 10.0f * Time().deltaTime;
    transform()->SetLocalRotation(transform()->GetLocalRotation() * engine::math::Euler(degrees));
}

}  // namespace hub
