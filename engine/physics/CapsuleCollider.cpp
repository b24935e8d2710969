/*
 * Keeps the capsule's local measures free of negative values and works out its world size on
 * request.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = std::fabs(value);
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z)", this);
        return;
    }
    direction_ = axis;
    MarkShapeChanged();
}

ColliderGeometry CapsuleCollider::GetWorldGeometry() const {
    Vector3 scale;
    ColliderGeometry g = BaseGeometry(ColliderShape::Capsule, scale);
    g.axis = direction_;
    // The modulo picks the two axes across the capsule: direction 2 reads scale[0] and scale[1].
    g.radius = radius_ * std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    // Upright with radius 0.5 and height 2 at scale (3, 1, 1), the radius is 1.5 and the height
    // rises from 2 to 3.
    g.height = std::max(height_ * scale[direction_], 2.0f * g.radius);
    return g;
}

}  // namespace engine
