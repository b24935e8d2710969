/*
 * Keeps a sphere's local radius non-negative and combines it with the object's scale into the
 * world-space geometry the collider reports.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    MarkShapeChanged();
}

ColliderGeometry SphereCollider::GetWorldGeometry() const {
    Vector3 scale;
    ColliderGeometry g = BaseGeometry(ColliderShape::Sphere, scale);
    g.radius = radius_ * std::max({scale.x, scale.y, scale.z});
    return g;
}

}  // namespace engine
