// OnScreenLookArea: the part of the screen that turns the camera. While a finger (or the mouse)
// that pressed inside it drags, it holds the virtual button "Look" and feeds the drag to the
// input's axes "LookX" and "LookY" (`lookPerPixel` per screen pixel, right and up positive).
#pragma once

#include "engine/input/InputId.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"

namespace foundation {

class OnScreenLookArea : public engine::UiBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    static constexpr const char* kLookButton = "Look";

    float lookPerPixel = 0.1f;  // look axis units per screen pixel dragged

    bool looking() const noexcept { return pressed_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDisable() override;

private:
    void Release();

    engine::ButtonId lookButton_;
    int pointerId_ = 0;
    bool pressed_ = false;
};

}  // namespace foundation
