/*
 * Turns one finger's horizontal drag into the orbit of a camera about the player. The pointer
 * methods only change the yaw; UpdateCameraPosition derives the pose from it afresh, so no error
 * builds up between frames.
 */
#include "singing_mode/movement/CameraDragZone.h"

#include "engine/core/Transform.h"

namespace singing {

void CameraDragZone::UpdateCameraPosition() {
    engine::Transform* player = _player.Get();
    engine::Transform* camera = _camera.Get();
    if (!player || !camera) return;
    engine::Vector3 at = player->GetPosition();
    camera->SetPosition(at + engine::math::Euler(0, _currentYRotation, 0) * _cameraOffset);
    camera->LookAt(at + engine::Vector3{0, 1, 0});
}

void CameraDragZone::OnPointerDown(engine::PointerEventData& e) {
    if (_isDragging) return;
    _isDragging = true;
    pointer_ = e.pointerId;
    _lastTouchPos = e.position;
}

void CameraDragZone::OnDrag(engine::PointerEventData& e) {
    if (!_isDragging || e.pointerId != pointer_) return;
    // At 0.5 degrees per unit, a drag from x 100 to 140 adds 20 degrees.
    _currentYRotation += (e.position.x - _lastTouchPos.x) * _rotationSpeed;
    _lastTouchPos = e.position;
}

void CameraDragZone::OnPointerUp(engine::PointerEventData& e) {
    if (e.pointerId == pointer_) _isDragging = false;
}

}  // namespace singing
