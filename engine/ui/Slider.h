// Slider: a value between minValue and maxValue set by dragging along the element. It moves its
// fill (a filled image's amount, or the fill box's anchors) and its handle, and calls
// onValueChanged whenever the value changes. With wholeNumbers the value is rounded (halves to
// the even neighbour). Limits given the wrong way round are used in order.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    Direction direction() const noexcept { return direction_; }
    void SetDirection(Direction d);
    float minValue() const noexcept { return minValue_; }
    float maxValue() const noexcept { return maxValue_; }
    bool wholeNumbers() const noexcept { return wholeNumbers_; }
    // Each re-clamps the value (calling onValueChanged when that moves it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

    float value() const noexcept { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 between the limits (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnEnable() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vector2 grabOffset_{0, 0};  // where in the handle the press landed
};

}  // namespace engine
