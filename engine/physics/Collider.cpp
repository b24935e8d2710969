/*
 * Ties a collider to the physics world and supplies the pose and bounds its shapes share. Enabling
 * adds it, disabling removes it, and shape changes in between are passed on; a slot_ of 0 or more
 * marks that it is in there. Derived classes start their world geometry from BaseGeometry, and
 * bounds() turns the result into a box.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
uint64_t g_nextColliderSerial = 1;
}

Collider::Collider() : serial_(g_nextColliderSerial++) {}

Collider::~Collider() {
    // Normally OnDisable has taken it out already; this covers a collider freed without it.
    if (slot_ >= 0)
        if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->RemoveCollider(*this, false);
}

void Collider::OnEnable() { world().GetSystem<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
    if (slot_ >= 0) world().GetSystem<PhysicsWorld>().RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    MarkShapeChanged();
}

void Collider::SetCenter(const Vector3& value) {
    center_ = value;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    if (slot_ >= 0) world().GetSystem<PhysicsWorld>().ColliderChanged(*this);
}

ColliderGeometry Collider::BaseGeometry(ColliderShape shape, Vector3& lossyScale) const {
    ColliderGeometry g;
    g.shape = shape;
    const Transform* t = transform();
    // Made positive so that a mirrored object still gets positive sizes.
    lossyScale = glm::abs(t->GetLossyScale());
    g.center = t->TransformPoint(center_);
    g.rotation = t->GetRotation();
    return g;
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::FindCarrier(*this).body; }

CharacterController* Collider::attachedController() const { return PhysicsWorld::FindCarrier(*this).controller; }

Bounds Collider::bounds() const {
    ColliderGeometry g = GetWorldGeometry();
    glm::mat3 r = glm::mat3_cast(g.rotation);
    Vector3 e{0, 0, 0};
    switch (g.shape) {
        // A half size of (2, 1, 1) turned 90 degrees about y gives (1, 1, 2).
        case ColliderShape::Box:
            // Extent of a turned box: |R| times its half size.
            for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * g.halfExtents[i];
            break;
        case ColliderShape::Sphere:
            e = Vector3(g.radius);
            break;
        case ColliderShape::Capsule: {
            // Half the length of the straight middle part: height 2 and radius 0.5 give 0.5, so an
            // upright capsule reaches 1 along y. The floor of 0 leaves a sphere's box when the
            // height is below the diameter.
            float half = std::max(0.0f, g.height * 0.5f - g.radius);
            e = glm::abs(r[g.axis]) * half + Vector3(g.radius);
            break;
        }
    }
    return {g.center, e};
}

}  // namespace engine
