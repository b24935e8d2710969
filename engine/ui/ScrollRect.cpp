/*
 * Keeps a content element placed behind a view rectangle, moved by drag, wheel, normalised
 * position or leftover speed. Every route measures both boxes in the view's local space with
 * UpdateBounds, asks CalculateOffset how far a planned move would uncover an edge, and changes the
 * content's anchored position. Drag handlers place the content directly while LateUpdate derives a
 * speed from that motion; once the drag ends, the same speed drives the glide or the spring back.
 * LateUpdate also compares bounds and position with the last recorded ones to raise
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
// How far content dragged past an edge by `overStretch` really goes: less and less the further.
float RubberDelta(float overStretch, float viewSize) {
    // The result approaches viewSize but never reaches it: with a view of 100, a stretch of 100
    // gives (1 - 1/1.55) * 100, about 35.5. The early return also avoids dividing by zero.
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * math::Sign(overStretch);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    viewBounds_ = view->rect();
    RectTransform* c = content.Get();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Corners go through world space into the view's space, so content that is scaled or rotated
    // against the view still gets a box comparable with viewBounds_.
    Matrix4 toView = view->transform()->WorldToLocalMatrix();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        Vector3 p = Vector3(toView * Vector4(corner, 1.0f));
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    // Content smaller than the view scrolls as if it were view-sized, placed by its pivot.
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBounds_.size()[axis] - size[axis];
        if (excess > 0) {
            // Shifting the centre keeps the pivot's side in place while the box grows. With a view
            // of 100, content of 60 and pivot 0, the centre moves by +20 and the half size grows
            // by 20, so the low edge stays put.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

// Returns the correction to add after moving the content by `delta` from its measured place; zero
// means no edge is uncovered. For a view of 0..100 and content of 0..300, a delta of +20 leaves a
// gap at the low edge and yields -20. The bounds must be current, and the small tolerance keeps
// rounding noise from counting as a gap.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min(), hi = contentBounds_.max();
    const bool enabledAxis[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis[axis]) continue;
        float minOffset = viewBounds_.min()[axis] - (lo[axis] + delta[axis]);
        float maxOffset = viewBounds_.max()[axis] - (hi[axis] + delta[axis]);
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A disabled axis keeps its present coordinate, whatever the caller computed for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    // Measured again at once, because CalculateOffset takes its delta relative to the position the
    // bounds were measured at.
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit in the view. With a view of 0..100 and content of -50..250
        // it is 200, and the position is 50 / 200 = 0.25. With nothing hidden there is no range to
        // divide by, so the answer is just 0 or 1.
        float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        if (hidden <= 0)
            out[axis] = viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
        else
            out[axis] = (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    ui().Prepare();
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of normalizedPosition: value 0.25 with 200 hidden puts the content's low edge 50
    // below the view's. `value` is not clamped here.
    float wantMin = viewBounds_.min()[axis] - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    float target = anchored[axis] + wantMin - contentBounds_.min()[axis];
    if (std::fabs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        c->SetAnchoredPosition(anchored);
        // A leftover glide would carry the content away from the place just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, eventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Stops a running glide on the press itself, even if no drag follows.
    if (e.button == PointerButton::Left) velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !content) return;
    UpdateBounds();
    // From where the finger went down, so the content stays under it past the drag threshold.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, eventCamera(),
                                                                  pointerStartLocal_))
        return;
    contentStartPosition_ = content->anchoredPosition();
    // Set only once the press point has been converted, since OnDrag relies on both start values.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !IsActive() || !content) return;
    Vector2 local;
    if (!LocalCursor(e, local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than from the previous event, so corrections made
    // at an edge do not add up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at the edge; Elastic then gives back a damped part of the
    // overshoot. In a view of 100, a pull of 20 past the edge shows as about 9.9.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // velocity_ is left alone, so LateUpdate can carry on with the speed gathered during the drag.
    if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content) return;
    ui().Prepare();
    UpdateBounds();
    // Turning the wheel away from the player shows what lies above: the content moves down.
    Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel component drives it: a delta of (3, -1) on a
        // vertical view scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here; an Elastic view may overshoot and is pulled back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time().unscaledDeltaTime;
    // A zero delta asks whether the content is out of place already, for instance after an elastic
    // drag or a resize.
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The spring aims at the edge and continues from the current speed, so a glide
                // running past the edge turns back smoothly. It applies even without inertia.
                position[axis] = math::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed
                // of 100 falls to about 36.7 after half a second and 13.5 after a whole one.
                // Speeds below 1 become 0 so that the glide ends.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // The content has not moved yet, so the bounds still match its anchored position and the
        // difference is the whole planned step.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Blends towards the speed measured since the last recorded position, which evens out jerky
    // pointer motion: a frame of 0.02 s moves the estimate 20% of the way. It must run before
    // prevPosition_ is overwritten below.
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (now - velocity_) * math::Clamp01(dt * 10.0f);
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        // The first pass only records, without an event. The position is stored after the call, so
        // a listener that moves the content through this class does not trigger another event next
        // frame.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        hasPrev_ = true;
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
    }
}

// Forgetting the record makes the first LateUpdate after enabling store a new baseline instead of
// reporting a change.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
    hasPrev_ = false;
}

}  // namespace engine
