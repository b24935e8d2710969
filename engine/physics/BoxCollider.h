// BoxCollider: a box of `size` (local metres) around `center`, scaled and rotated with its object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Full size along the local axes, metres; negative values are taken as their size.
    const Vector3& size() const noexcept { return size_; }
    void SetSize(const Vector3& value);

    ColliderGeometry GetWorldGeometry() const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
