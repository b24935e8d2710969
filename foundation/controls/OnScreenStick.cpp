/*
 * A press claims the stick for one pointer, and that pointer's position becomes a tilt that Set
 * writes to the shared input axes. LateUpdate reads the axes back instead of value_, so the knob
 * follows whatever drives them.
 */
#include "foundation/controls/OnScreenStick.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace foundation {

namespace math = engine::math;

void OnScreenStick::OnPointerDown(engine::PointerEventData& e) {
    if (pressed_) return;
    pressed_ = true;
    pointerId_ = e.pointerId;
    TiltTowards(e.position);
}

void OnScreenStick::OnDrag(engine::PointerEventData& e) {
    if (pressed_ && e.pointerId == pointerId_) TiltTowards(e.position);
}

void OnScreenStick::OnPointerUp(engine::PointerEventData& e) {
    if (!pressed_ || e.pointerId != pointerId_) return;
    pressed_ = false;
    Set({0, 0});
}

void OnScreenStick::OnDisable() {
    // Only a pressed stick zeroes the axes, so disabling an idle one does not overwrite input from
    // elsewhere.
    if (pressed_) Set({0, 0});
    pressed_ = false;
}

void OnScreenStick::TiltTowards(const engine::Vector2& screen) {
    engine::RectTransform* rect = rectTransform();
    engine::Vector2 local{0, 0};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, eventCamera(), local)) return;
    engine::Vector2 offset = local - rect->rect().center();
    // A range of zero or less becomes 1, which keeps the divisions below valid.
    float range = movementRange > 0 ? movementRange : 1.0f;
    float length = glm::length(offset);
    // With range 80, an offset of (120, 160) has length 200, shrinks to (48, 64) and gives a tilt
    // of (0.6, 0.8).
    if (length > range) offset *= range / length;
    Set(offset / range);
}

void OnScreenStick::Set(engine::Vector2 value) {
    value_ = value;
    engine::Input& input = world().GetSystem<engine::Input>();
    input.SetAxis(engine::axes::Horizontal, math::Clamp(value.x, -1.0f, 1.0f));
    input.SetAxis(engine::axes::Vertical, math::Clamp(value.y, -1.0f, 1.0f));
}

void OnScreenStick::LateUpdate() {
    engine::RectTransform* k = knob.Get();
    if (!k) return;
    const engine::Input& input = world().GetSystem<engine::Input>();
    engine::Vector2 tilt{input.GetAxis(engine::axes::Horizontal), input.GetAxis(engine::axes::Vertical)};
    float length = glm::length(tilt);
    // Axes at (1, 1) have length 1.41, so the tilt is shortened to keep the knob inside its
    // circle.
    if (length > 1) tilt /= length;
    engine::Vector2 position = tilt * movementRange;
    if (position != k->anchoredPosition()) k->SetAnchoredPosition(position);
}

}  // namespace foundation
