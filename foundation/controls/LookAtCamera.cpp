/*
 * Rotates its object from the offset to the camera, leaving it as it is when there is no camera.
 */
#include "foundation/controls/LookAtCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace foundation {

void LookAtCamera::Start() {
    if (!camera) camera = engine::Camera::main(world());
}

void LookAtCamera::Update() {
    const engine::Camera* cam = camera.Get();
    if (!cam) return;
    engine::Vector3 toCamera = cam->transform()->GetPosition() - transform()->GetPosition();
    // An offset shorter than about 0.00001 units has no usable direction, so the last rotation
    // stays.
    if (engine::math::SqrMagnitude(toCamera) < 1e-10f) return;
    engine::Quaternion look = engine::math::LookRotation(toCamera);
    transform()->SetRotation(normalFacing ? look * engine::math::AngleAxis(180.0f, engine::math::kUp) : look);
}

}  // namespace foundation
