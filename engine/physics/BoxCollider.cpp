/*
 * Stores the size without sign and derives world half extents: size 2 at scale 3 gives 3.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    size_ = glm::abs(value);
    MarkShapeChanged();
}

ColliderGeometry BoxCollider::GetWorldGeometry() const {
    Vector3 scale;
    ColliderGeometry g = BaseGeometry(ColliderShape::Box, scale);
    g.halfExtents = size_ * scale * 0.5f;
    return g;
}

}  // namespace engine
