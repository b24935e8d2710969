// SphereCollider: a ball of `radius` around `center`; the radius scales with the largest axis of
// the object's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    // Local metres; negative values are taken as their size.
    float radius() const noexcept { return radius_; }
    void SetRadius(float value);

    ColliderGeometry GetWorldGeometry() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
