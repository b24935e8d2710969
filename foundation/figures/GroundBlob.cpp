#include "foundation/figures/GroundBlob.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace foundation {
namespace {

// The ray starts a little above the feet, so ground a step up still takes the spot.
constexpr float kRayLift = 0.3f;
// The spot floats this far above the surface, clear of it in the depth buffer.
constexpr float kSurfaceLift = 0.02f;
constexpr float kSmallest = 0.4f;  // of the diameter, at fadeHeight and above

}  // namespace

void GroundBlob::LateUpdate() {
    engine::Transform* spot = blob.Get();
    if (!spot) return;
    engine::Transform* owner = transform();
    engine::Vector3 feet = owner->GetPosition();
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
        if (spot->gameObject()->activeSelf()) spot->gameObject()->SetActive(false);
        return;
    }
    height_ = std::max(0.0f, ground->distance - kRayLift);
    if (!spot->gameObject()->activeSelf()) spot->gameObject()->SetActive(true);
    float shrink = 1 - (1 - kSmallest) * std::clamp(height_ / fadeHeight, 0.0f, 1.0f);
    float d = diameter * shrink;
    spot->SetPositionAndRotation(ground->point + engine::Vector3{0, kSurfaceLift, 0}, engine::Quaternion{1, 0, 0, 0});
    spot->SetLocalScale({d, spot->GetLocalScale().y, d});
}

}  // namespace foundation
