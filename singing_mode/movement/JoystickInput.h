// The singing mode's movement input. IMovementInput gives a direction (x right, y forward, length
// at most 1). JoystickInput is the floating on-screen stick: the ring centres under the finger that
// comes down and the knob follows the drag up to `_maxOffset` screen units. While no finger is down
// the keyboard's stick axes ("Horizontal", "Vertical") drive it, so the desktop walks with W A S D.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Input;
class RectTransform;
}  // namespace engine

namespace singing {

class IMovementInput {
public:
    virtual ~IMovementInput() = default;
    virtual engine::Vector2 GetMovementDirection() const = 0;
};

class JoystickInput final : public engine::Behaviour,
                            public IMovementInput,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler {
public:
    engine::Ref<engine::RectTransform> _joystickBackground;
    engine::Ref<engine::RectTransform> _joystickHandle;
    float _maxOffset = 50;

    engine::Vector2 GetMovementDirection() const override;
    bool isActive() const noexcept { return _isActive; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

private:
    void PlaceKnob();

    engine::Vector2 _inputVector{0, 0};
    engine::Vector2 ringScreen_{0, 0};
    bool _isActive = false;
    int pointer_ = 0;
};

}  // namespace singing
