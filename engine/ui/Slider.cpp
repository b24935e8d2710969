/*
 * Maps a pointer position to a value and the value back to the anchors of the fill and handle.
 * Pointer input becomes a 0..1 share in UpdateDrag and, like every other change of the value, ends
 * in Set, which clamps, stores, redraws and optionally notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // NaN is caught first because std::clamp would pass it through, and NaN never equals the
    // stored value in Set.
    v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::nearbyint(v) : v;
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    // Compared after clamping, so pushing further against a limit raises no event.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even when Set returns early: with value 5 and limits 0..10, lowering the minimum to
    // -10 keeps the value but moves the share from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would otherwise mean a division by zero.
    if (math::Approximately(minValue_, maxValue_)) return 0;
    return math::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(math::Lerp(minValue_, maxValue_, n)); }

void Slider::OnEnable() {
    // Brings the starting value within the limits silently; the visuals are then refreshed even if
    // it did not change.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->gameObject()->GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            Vector2 lo{0, 0}, hi{1, 1};
            // The fill grows from the end where the value is lowest: a share of 0.25 spans
            // 0..0.25, or 0.75..1 when reversed.
            if (reversed())
                lo[a] = 1 - n;
            else
                hi[a] = n;
            fill->SetAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at one point along the slider's axis, while across it they span the
        // whole parent.
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's parent is preferred because the handle's anchors are fractions of it; the
    // fill's parent and then the slider itself stand in.
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, eventCamera(), local)) return;
    Rect r = area->rect();
    int a = axis();
    float span = r.size()[a];
    if (span <= 0) return;
    // Subtracting the grab offset makes the handle's centre, not the pointer, set the value. In an
    // area from -100 to 100, a pointer at 10 with an offset of 10 gives 0.5.
    float n = math::Clamp01((local[a] - grabOffset_[a] - r.min()[a]) / span);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayPress(e)) return;
    Selectable::OnPointerDown(e);
    // A press on the handle keeps the value where it is; elsewhere the value jumps to the pointer.
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect.Get();
    Camera* cam = eventCamera();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, cam)) {
        Vector2 inHandle;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, cam, inHandle)) {
            Rect hr = handle->rect();
            // Kept for the whole drag, so the handle does not jump to centre itself under the
            // pointer on the first move.
            grabOffset_ = inHandle - hr.center();
        }
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each move, so a slider that stops being interactable during a drag stops
    // following.
    if (!MayPress(e)) return;
    UpdateDrag(e);
}

}  // namespace engine
