/*
 * One pointer at a time owns the area: its press records the id, and other pointers are ignored
 * until Release frees it.
 */
#include "foundation/controls/OnScreenLookArea.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace foundation {

void OnScreenLookArea::OnPointerDown(engine::PointerEventData& e) {
    if (pressed_) return;
    pressed_ = true;
    pointerId_ = e.pointerId;
    if (!lookButton_.valid()) lookButton_ = engine::Input::Button(kLookButton);
    world().GetSystem<engine::Input>().PressButton(lookButton_);
}

void OnScreenLookArea::OnDrag(engine::PointerEventData& e) {
    if (!pressed_ || e.pointerId != pointerId_) return;
    engine::Input& input = world().GetSystem<engine::Input>();
    // At 0.1 per pixel, a 12-pixel drag adds 1.2 to the axis.
    if (e.delta.x != 0) input.AddAxisDelta(engine::axes::LookX, e.delta.x * lookPerPixel);
    if (e.delta.y != 0) input.AddAxisDelta(engine::axes::LookY, e.delta.y * lookPerPixel);
}

void OnScreenLookArea::OnPointerUp(engine::PointerEventData& e) {
    if (pressed_ && e.pointerId == pointerId_) Release();
}

// Without this, disabling the area mid-drag would leave the button held and pressed_ set, refusing
// later presses.
void OnScreenLookArea::OnDisable() { Release(); }

void OnScreenLookArea::Release() {
    if (!pressed_) return;
    pressed_ = false;
    world().GetSystem<engine::Input>().ReleaseButton(lookButton_);
}

}  // namespace foundation
