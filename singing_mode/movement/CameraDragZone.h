// CameraDragZone: the singing mode's camera. After every frame's updates the camera sits at the
// player plus `_cameraOffset` turned by the drag's yaw and looks at the point 1 m above the player;
// dragging across the area turns the yaw by `_rotationSpeed` degrees per screen unit. No pitch, no
// zoom.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Transform;
}

namespace singing {

class CameraDragZone final : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Transform> _player;
    engine::Ref<engine::Transform> _camera;
    float _rotationSpeed = 0.5f;
    engine::Vector3 _cameraOffset{0, 2, -5};

    float yawDegrees() const noexcept { return _currentYRotation; }
    void UpdateCameraPosition();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void LateUpdate() override { UpdateCameraPosition(); }

private:
    bool _isDragging = false;
    engine::Vector2 _lastTouchPos{0, 0};
    float _currentYRotation = 0;
    int pointer_ = 0;
};

}  // namespace singing
