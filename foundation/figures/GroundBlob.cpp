#include "foundation/figures/GroundBlob.h"

#include <algorithm>
#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace foundation {
namespace {

// The ray starts a little above the feet, so ground a step up still takes the spot.
constexpr float kRayLift = 0.3f;
// The spot floats this far above the surface, clear of it in the depth buffer.
constexpr float kSurfaceLift = 0.02f;
constexpr float kSmallest = 0.4f;  // of the diameter, at fadeHeight and above
// Metres of horizontal move since the last ray after which the ground is looked for again.
constexpr float kMaxDrift = 0.5f;
// Metres the feet may move before the figure counts as moving.
constexpr float kStill = 1e-3f;

float SquaredFlat(const engine::Vector3& a, const engine::Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

bool GroundBlob::RayDue(const engine::Vector3& feet) {
    if (!cast_) return true;
    if (height_ >= 0) {
        const engine::Collider* ground = ground_.Get();
        if (!ground || !ground->isActiveAndEnabled() || ground->transform()->worldVersion() != groundVersion_) return true;
        if (feet.y + kRayLift < groundY_) return true;  // below the ground last found
    }
    float flat = SquaredFlat(feet, rayFeet_);
    if (flat > kMaxDrift * kMaxDrift) return true;
    bool moving = flat > kStill * kStill || std::abs(feet.y - rayFeet_.y) > kStill;
    int every = stillEvery;
    if (moving) {
        const engine::Camera* camera = engine::Camera::main(world());
        bool near = camera && glm::length(camera->transform()->GetPosition() - feet) <= nearDistance;
        every = near ? 1 : farEvery;
    }
    if (every <= 1) return true;
    // Figures built together spread their rays over the frames.
    uint64_t phase = gameObject()->GetObjectId().index;
    return (world().time().frameCount + phase) % uint64_t(every) == 0;
}

void GroundBlob::LateUpdate() {
    engine::Transform* spot = blob.Get();
    if (!spot) return;
    engine::Vector3 feet = transform()->GetPosition();
    if (RayDue(feet)) {
        Cast(spot, feet);
        placedFeet_ = feet;
        return;
    }
    // Between rays: over the ground last found, as long as the owner moves (the spot keeps no
    // turn, so only where the feet are counts).
    if (height_ < 0 || feet == placedFeet_) return;
    height_ = std::max(0.0f, feet.y - groundY_);
    Place(spot, {feet.x, groundY_, feet.z});
    placedFeet_ = feet;
}

void GroundBlob::Cast(engine::Transform* spot, const engine::Vector3& feet) {
    cast_ = true;
    rayFeet_ = feet;
    engine::Transform* owner = transform();
    // A few hits, nearest first. The owner's own colliders and those of what holds it (the
    // carrier of a carried creature) are passed by.
    std::array<engine::RaycastHit, 4> hits;
    int n = engine::Physics::RaycastNonAlloc(world(), feet + engine::Vector3{0, kRayLift, 0}, {0, -1, 0}, hits,
                                             reach + kRayLift, layerMask, engine::QueryTriggerInteraction::Ignore);
    const engine::RaycastHit* ground = nullptr;
    for (int i = 0; i < n && !ground; ++i) {
        engine::Transform* t = hits[size_t(i)].transform();
        if (t && !t->IsChildOf(owner) && !owner->IsChildOf(t)) ground = &hits[size_t(i)];
    }
    if (!ground) {
        height_ = -1;
        ground_.Reset();
        if (spot->gameObject()->activeSelf()) spot->gameObject()->SetActive(false);
        return;
    }
    height_ = std::max(0.0f, ground->distance - kRayLift);
    groundY_ = ground->point.y;
    ground_ = ground->collider;
    groundVersion_ = ground->transform()->worldVersion();
    if (!spot->gameObject()->activeSelf()) spot->gameObject()->SetActive(true);
    Place(spot, ground->point);
}

void GroundBlob::Place(engine::Transform* spot, const engine::Vector3& at) {
    float shrink = 1 - (1 - kSmallest) * std::clamp(height_ / fadeHeight, 0.0f, 1.0f);
    float d = diameter * shrink;
    spot->SetPositionAndRotation(at + engine::Vector3{0, kSurfaceLift, 0}, engine::Quaternion{1, 0, 0, 0});
    spot->SetLocalScale({d, spot->GetLocalScale().y, d});
}

}  // namespace foundation
