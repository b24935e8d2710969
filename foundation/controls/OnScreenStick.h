// OnScreenStick: the on-screen joystick. Pressing and dragging inside its box tilts it towards the
// finger, up to `movementRange` canvas units from its centre for full tilt, and sets the input's
// axes "Horizontal" and "Vertical" (each -1 to 1); letting go centres it. The knob shows the axes
// as they are, so keys that move the same axes on a keyboard move the knob too.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class RectTransform;
}

namespace foundation {

class OnScreenStick : public engine::UiBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    float movementRange = 80;                 // canvas units from the centre to full tilt
    engine::Ref<engine::RectTransform> knob;  // moved to show the tilt, optional

    // The tilt this stick gives (x right, y up), each in [-1, 1].
    engine::Vector2 value() const noexcept { return value_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void TiltTowards(const engine::Vector2& screen);
    void Set(engine::Vector2 value);

    engine::Vector2 value_{0, 0};
    int pointerId_ = 0;
    bool pressed_ = false;
};

}  // namespace foundation
