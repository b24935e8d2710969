// CapsuleCollider: a capsule of `radius` and tip-to-tip `height` along one local axis
// (`direction`: 0 = x, 1 = y, 2 = z) around `center`. The height scales with that axis of the
// object's scale, the radius with the larger of the other two; the height is never less than the
// diameter.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float radius() const noexcept { return radius_; }  // local metres
    void SetRadius(float value);
    float height() const noexcept { return height_; }  // local metres, tip to tip
    void SetHeight(float value);
    int direction() const noexcept { return direction_; }
    // Values outside 0..2 are refused with a warning.
    void SetDirection(int axis);

    ColliderGeometry GetWorldGeometry() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
