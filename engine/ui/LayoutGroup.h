// LayoutGroup: places the element's children (active ones that do not ignore layout, in sibling
// order) inside its box, less `padding`. Children are anchored to the top-left corner of the box.
// The interface system runs the layout whenever it refreshes: once a frame, and before hit
// tests and drawing after a placement changed. The settings below are plain fields: a change
// shows from the next frame, or at once after UiSystem::SetLayoutDirty.
#pragma once

#include <vector>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public UiBehaviour {
public:
    UiRole uiRole() const noexcept override { return UiRole::LayoutGroup; }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // This element's own sizes along an axis (0 horizontal, 1 vertical), from its children.
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const { return 0; }
    // Places the children.
    virtual void SetLayout() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The children that take part, in order (a scratch list reused between calls).
    const std::vector<RectTransform*>& LayoutChildren() const;
    // The offset from the box's left (axis 0) or top (axis 1) edge where content of the given size
    // (padding excluded) starts under the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: where along the axis the alignment puts things (from the left or the top).
    float AlignmentOnAxis(int axis) const;
    // Puts a child at `pos` from the left or top edge, with `size` (or its own size when negative).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);

private:
    mutable std::vector<RectTransform*> children_;
};

}  // namespace engine
