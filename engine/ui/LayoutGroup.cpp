/*
 * Shared base of the layout groups: gathers the children to place and turns offsets from the
 * top-left corner into anchored placements.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::OnEnable() { ui().SetLayoutDirty(); }
void LayoutGroup::OnDisable() { ui().SetLayoutDirty(); }

// The next call on this group overwrites the returned list.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    for (Transform* t : transform()->children()) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(rt)) children_.push_back(rt);
    }
    return children_;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorX(childAlignment) : AnchorFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform()->rect().size()[axis];
    // Negative when the content overflows, which pushes centred content out on both sides. A 200
    // box with padding 10 and 10 and content 100 has surplus 80, so centred content starts at 10 +
    // 40 = 50.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vector2 sizeDelta = child->sizeDelta();
    if (size >= 0) sizeDelta[axis] = size;
    float s = sizeDelta[axis];
    Vector2 pivot = child->pivot();
    Vector2 position = child->anchoredPosition();
    // Offsets count down from the top but anchored y grows upwards: pos 10, size 40, pivot.y 0.5
    // gives -30.
    position[axis] = axis == 0 ? pos + s * pivot.x : -pos - s * (1.0f - pivot.y);
    child->SetPlacement({0, 1}, {0, 1}, pivot, position, sizeDelta);
}

}  // namespace engine
