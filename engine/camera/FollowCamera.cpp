#include "engine/camera/FollowCamera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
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
    transform()->SetPositionAndRotation(position_, rotation_);
}

}  // namespace engine
