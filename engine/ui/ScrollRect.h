// ScrollRect: a scroll view. `content` (a child of `viewport`, by default this element) is
// dragged or wheeled behind the viewport; Clamped keeps it covering the viewport, Elastic lets it
// stretch past the edges and springs back, Unrestricted lets it go anywhere. With inertia a
// released drag glides on, slowing by `decelerationRate` per second. Normalised positions run 0..1:
// 0 shows the left or bottom end, 1 the right or top end. Movement runs on unscaled time.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;        // none: this element
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;            // seconds of the spring back
    bool inertia = true;
    float decelerationRate = 0.135f;    // share of the speed left after a second
    float scrollSensitivity = 20.0f;    // canvas units per wheel notch
    UiEvent<Vector2> onValueChanged;    // the normalised position, when it changes

    Vector2 velocity() const noexcept { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* viewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& e, Vector2& local) const;

    Rect viewBounds_;
    Rect contentBounds_;
    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    bool hasPrev_ = false;
};

}  // namespace engine
