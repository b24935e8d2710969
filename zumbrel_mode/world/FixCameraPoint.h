// FixCameraPoint: keeps this object over another horizontally: after every frame's updates its
// position takes the x and z of `_point` and keeps its own height.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace zumbrel {

class FixCameraPoint final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _point;

    void LateUpdate() override;
};

}  // namespace zumbrel
