// RectTransform: the box of an interface element, kept beside the object's Transform. The box is
// placed in the parent element's box by anchors (normalised points of the parent box), a pivot
// (normalised point of this box), the pivot's offset from the anchor point (`anchoredPosition`)
// and the size beyond the anchors' spread (`sizeDelta`), all in canvas units. The element owns x
// and y of its Transform's local position: every change writes them, so rotation, scale and world
// matrices come from the Transform as for any object. A root element (no element above it) does
// not place itself: its canvas (screen overlay) or the game (world-space canvas) does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    ~RectTransform() override;

    Vector2 anchorMin() const noexcept { return anchorMin_; }
    Vector2 anchorMax() const noexcept { return anchorMax_; }
    Vector2 pivot() const noexcept { return pivot_; }
    Vector2 anchoredPosition() const noexcept { return anchoredPosition_; }
    Vector2 sizeDelta() const noexcept { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    // All placement values at once (layout groups use it).
    void SetPlacement(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                      const Vector2& anchoredPosition, const Vector2& sizeDelta);

    // Lower-left and upper-right corners relative to the anchors (canvas units).
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2{1, 1} - pivot_); }
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge at `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The box in this element's own space: origin at the pivot, canvas units.
    Rect rect() const;
    // The element above, or nullptr for a root.
    RectTransform* parentRect() const;
    // Corners in this element's own space and in the world (bottom-left, top-left, top-right,
    // bottom-right). For a screen-overlay canvas the world is the screen: pixels, origin bottom-left.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Writes the local position from the placement values; with `children`, also every element
    // below (their boxes depend on this one's size).
    void Apply(bool children);
    // rect() and Apply for a known parent box (the interface system's walk of the hierarchy).
    Rect RectForParentSize(const Vector2& parentSize) const;
    void ApplyInParent(const Rect& parentRect);

private:
    void Changed(bool sizeChanged);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
