/*
 * Builds a full rotation towards the camera each frame, then puts the object's current Euler
 * angles back on the locked axes before writing it.
 */
#include "zumbrel_mode/world/LookAtCamera_Zumbrel.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace zumbrel {

void LookAtCamera_Zumbrel::Update() {
    const engine::Camera* cam = camera.Get();
    if (!cam) return;
    engine::Vector3 toCamera = cam->transform()->GetPosition() - transform()->GetPosition();
    // A camera closer than 0.00001 gives no usable direction to look along, so the rotation stays
    // as it was.
    if (engine::math::SqrMagnitude(toCamera) < 1e-10f) return;
    engine::Quaternion look = engine::math::LookRotation(toCamera);
    if (normalFacing) look = look * engine::math::AngleAxis(180.0f, engine::math::kUp);
    engine::Vector3 angles = engine::math::EulerAngles(look);
    const engine::Vector3 own = transform()->GetEulerAngles();
    if (lockX) angles.x = own.x;
    if (lockY) angles.y = own.y;
    if (lockZ) angles.z = own.z;
    transform()->SetRotation(engine::math::Euler(angles));
}

}  // namespace zumbrel
