/*
 * Copies the point's place in LateUpdate, so moves made in Update are already included; without a
 * point nothing moves.
 */
#include "zumbrel_mode/world/FixCameraPoint.h"

#include "engine/core/Transform.h"

namespace zumbrel {

void FixCameraPoint::LateUpdate() {
    const engine::Transform* point = _point.Get();
    if (!point) return;
    engine::Vector3 at = point->GetPosition();
    transform()->SetPosition({at.x, transform()->GetPosition().y, at.z});
}

}  // namespace zumbrel
