/*
 * Keeps one carved hole in the navigation mesh in step with an obstacle's transform. Each
 * SyncCarve call compares the present shape with the one last cut and, past a threshold, removes
 * the old hole and requests a new one. A full request queue only delays this: the handle records
 * whether a hole is still held, and the next call carries on from there.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {
namespace {

// How far apart two holes are, in metres of their outline.
float ShapeDifference(const NavMeshCarveShape& a, const NavMeshCarveShape& b) {
    // Infinite, so that a change of kind exceeds any finite threshold and is always recut.
    if (a.kind != b.kind) return INFINITY;
    float d = glm::distance(a.center, b.center);
    if (a.kind == NavMeshCarveShape::Kind::Box) {
        const Vector3 grow = glm::abs(a.halfExtents - b.halfExtents);
        d = std::max({d, grow.x, grow.y, grow.z});
        // Turns the yaw difference into the arc the far side moves: 10 degrees at a reach of 2 m
        // is 0.175 * 2 = 0.35 m.
        const float reach = std::max(a.halfExtents.x, a.halfExtents.z);
        d = std::max(d, std::fabs(math::DeltaAngle(a.yawRadians * math::RAD2DEG, b.yawRadians * math::RAD2DEG)) *
                            math::DEG2RAD * reach);
    } else {
        d = std::max({d, std::fabs(a.radius - b.radius), std::fabs(a.height - b.height)});
    }
    return d;
}

}  // namespace

NavMeshObstacle::~NavMeshObstacle() { Detach(); }

void NavMeshObstacle::OnEnable() {
    system_ = &world().GetSystem<NavMeshSystem>();
    system_->Register(this);
}

void NavMeshObstacle::OnDisable() { Detach(); }

void NavMeshObstacle::Detach() {
    if (!system_) return;
    // The hole is given back while `system_` is still set. Clearing the pointer last makes a
    // second call, from the destructor after OnDisable, do nothing.
    if (carveRef_ != 0) system_->RemoveCarve(carveRef_);
    carveRef_ = 0;
    system_->Unregister(this);
    system_ = nullptr;
}

NavMeshCarveShape NavMeshObstacle::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = glm::abs(t->GetLossyScale());
    const Quaternion rotation = t->GetRotation();
    NavMeshCarveShape s;
    const Vector3 worldCenter = t->TransformPoint(center);
    if (shape == Shape::Capsule) {
        s.kind = NavMeshCarveShape::Kind::Cylinder;
        s.radius = std::fabs(radius) * std::max(scale.x, scale.z);
        s.height = std::fabs(height) * scale.y;
        // The carve shape wants the centre of the base: a height of 2 around y = 1 starts at y =
        // 0.
        s.center = worldCenter - Vector3(0.0f, s.height * 0.5f, 0.0f);
        return s;
    }
    s.kind = NavMeshCarveShape::Kind::Box;
    s.center = worldCenter;
    const Vector3 half = glm::abs(size) * scale * 0.5f;
    const Vector3 up = rotation * math::kUp;
    // Allows a tilt of about 2.6 degrees before the box counts as tilted.
    if (std::fabs(up.y) > 0.999f) {
        // Upright (or upside down): a box turned about the vertical.
        const Vector3 forward = rotation * math::kForward;
        s.halfExtents = half;
        s.yawRadians = std::atan2(forward.x, forward.z);
    } else {
        // Tilted: the upright box around it.
        const Vector3 ax = glm::abs(rotation * math::kRight) * half.x;
        const Vector3 ay = glm::abs(up) * half.y;
        const Vector3 az = glm::abs(rotation * math::kForward) * half.z;
        // Sums the reach of each axis: half sizes 2 and 1 in x and y, turned 45 degrees about z,
        // give 1.41 + 0.71 = 2.12 in x.
        s.halfExtents = ax + ay + az;
        s.yawRadians = 0.0f;
    }
    return s;
}

void NavMeshObstacle::SyncCarve(NavMeshData& data) {
    const bool want = carving && isActiveAndEnabled();
    if (!want) {
        ReleaseCarve();
        return;
    }
    const NavMeshCarveShape now = WorldShape();
    // Measured against the shape last cut, not last frame's, so slow drift adds up and is recut in
    // the end.
    if (carveRef_ != 0 && ShapeDifference(now, carved_) <= carvingMoveThreshold) return;
    ReleaseCarve();
    if (carveRef_ != 0) return;  // the old hole waits in the queue; recut next frame
    uint32_t ref = 0;
    switch (data.AddObstacle(now, ref)) {
        case NavMeshData::CarveResult::Added:
            carveRef_ = ref;
            carved_ = now;
            poolWarned_ = false;
            break;
        // The handle stays 0, so the next call tries again.
        case NavMeshData::CarveResult::RetryLater: break;
        case NavMeshData::CarveResult::Failed:
            if (!poolWarned_ && data.built())
                Log::Warning("NavMeshObstacle: no room for another carved hole; raise maxObstacles in the "
                             "navigation settings",
                             this);
            poolWarned_ = true;
            break;
    }
}

void NavMeshObstacle::ReleaseCarve() {
    if (carveRef_ == 0 || !system_) return;
    // The handle is dropped only once the removal is queued; until then it blocks a new cut.
    if (system_->data().RemoveObstacle(carveRef_)) carveRef_ = 0;
}

}  // namespace engine
