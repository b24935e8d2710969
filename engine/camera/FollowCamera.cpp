#include "engine/camera/FollowCamera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Share of a gap closed in `dt` when 99% of it closes in `seconds`.
float DampFraction(float seconds, float dt) {
    if (seconds <= 0.0f || dt <= 0.0f) return seconds <= 0.0f ? 1.0f : 0.0f;
    constexpr float kLn100 = 4.60517019f;
    return 1.0f - std::exp(-kLn100 * dt / seconds);
}
}  // namespace

void FollowCamera::SetPriority(int priority) {
    if (priority > priority_) stamp_ = world().GetSystem<CameraSystem>().NextStamp();
    priority_ = priority;
}

bool FollowCamera::IsLive() const {
    const CameraSystem* cs = world().FindSystem<CameraSystem>();
    return cs && cs->liveFollowCamera() == this;
}

void FollowCamera::OnEnable() {
    CameraSystem& cs = world().GetSystem<CameraSystem>();
    stamp_ = cs.NextStamp();
    hasState_ = false;
    pulledDistance_ = -1;
    cs.Register(this);
}

void FollowCamera::OnDisable() { world().GetSystem<CameraSystem>().Unregister(this); }

void FollowCamera::DesiredPose(Vector3& position, Quaternion& rotation) const {
    const Transform* target = follow.Get();
    if (!target) {
        position = transform()->GetPosition();
        rotation = transform()->GetRotation();
    } else {
        Quaternion heading = target->GetRotation();
        position = target->GetPosition() + heading * (shoulderOffset + Vector3{0, 0, -cameraDistance});
        rotation = heading;
    }
    if (const Transform* aim = lookAt.Get()) {
        Vector3 d = aim->GetPosition() - position;
        if (math::SqrMagnitude(d) > 1e-10f) rotation = math::LookRotation(d);
    }
}

void FollowCamera::UpdatePose(float deltaSeconds) {
    Vector3 wantPosition;
    Quaternion wantRotation;
    DesiredPose(wantPosition, wantRotation);
    if (!hasState_) {
        position_ = wantPosition;
        hasState_ = true;
    } else {
        // Damp the gap per axis in the target's frame, so the rig can lag more in depth than sideways.
        Quaternion frame = wantRotation;
        Vector3 gap = glm::inverse(frame) * (wantPosition - position_);
        gap.x *= DampFraction(damping.x, deltaSeconds);
        gap.y *= DampFraction(damping.y, deltaSeconds);
        gap.z *= DampFraction(damping.z, deltaSeconds);
        position_ += frame * gap;
    }
    rotation_ = wantRotation;
    // Keep the aim point centred from where the rig really is, not from where it wants to be.
    if (const Transform* aim = lookAt.Get()) {
        Vector3 d = aim->GetPosition() - position_;
        if (math::SqrMagnitude(d) > 1e-10f) rotation_ = math::LookRotation(d);
    }
    shown_ = position_;
    if (const Transform* target = avoidObstacles ? follow.Get() : nullptr) {
        Vector3 from = target->GetPosition();
        Vector3 offset = position_ - from;
        float length = math::Magnitude(offset);
        if (length > 1e-4f) {
            Vector3 direction = offset / length;
            float clear = ClearDistance(from, direction, length);
            // In at once in front of a wall; back out slowly once the view is clear.
            if (pulledDistance_ < 0 || clear < pulledDistance_)
                pulledDistance_ = clear;
            else
                pulledDistance_ += (clear - pulledDistance_) * DampFraction(obstacleRecoverSeconds, deltaSeconds);
            if (pulledDistance_ >= length - 1e-3f) pulledDistance_ = length;
            shown_ = from + direction * pulledDistance_;
        }
    }
    transform()->SetPositionAndRotation(shown_, rotation_);
}

float FollowCamera::ClearDistance(const Vector3& from, const Vector3& direction, float length) const {
    std::array<RaycastHit, 8> hits;
    int n = Physics::RaycastNonAlloc(world(), from, direction, hits, length + obstacleMargin, obstacleLayers,
                                     QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i) {
        const RaycastHit& hit = hits[size_t(i)];
        const GameObject* go = hit.gameObject();
        // Bodies and characters move through the view; only still things block it.
        if (!go || hit.rigidbody() || go->GetComponent<CharacterController>()) continue;
        return std::clamp(hit.distance - obstacleMargin, 0.0f, length);
    }
    return length;
}

}  // namespace engine
