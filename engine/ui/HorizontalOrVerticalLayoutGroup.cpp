/*
 * Lays children out in a row or a column. Each axis is first totalled, then laid out: along the
 * group's direction sizes add up and children follow one another, while across it the largest
 * child counts and each child is placed on its own. Totals and placement read child sizes through
 * the same helper, so the space shared out matches what was summed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child,
                                                                                           int axis) const {
    ChildSizes s;
    if (!controls(axis)) {
        // A child whose size the group does not control is taken at its own size, with no range to
        // shrink within.
        s.min = s.preferred = child->sizeDelta()[axis];
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Expanding gives every child a weight of at least 1 in sharing spare room.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) const {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    Totals t{pad, pad, 0};
    // True for the width of a vertical group and the height of a horizontal one.
    bool across = vertical_ != (axis == 1);
    const auto& children = LayoutChildren();
    for (const RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis);
        if (across) {
            t.min = std::max(s.min + pad, t.min);
            t.preferred = std::max(s.preferred + pad, t.preferred);
            t.flexible = std::max(s.flexible, t.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    // The loop added a gap after every child, one too many: three children of 50 with spacing 10
    // and padding 20 come to 200 - 10 = 190.
    if (!across && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    // Keeps preferred from falling below min, so the interpolation during placement never divides
    // by a negative range.
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return CalcAlongAxis(axis).min; }
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return CalcAlongAxis(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const { return CalcAlongAxis(axis).flexible; }

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Widths go first, so that heights measured in the second pass can depend on them.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    Totals totals = CalcAlongAxis(axis);
    float size = rectTransform()->rect().size()[axis];
    bool across = vertical_ != (axis == 1);
    bool control = controls(axis);
    float alignment = AlignmentOnAxis(axis);
    // Copied: sizing a child may not change the list, but the scratch list is shared.
    std::vector<RectTransform*> children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (across) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            ChildSizes s = GetChildSizes(child, axis);
            // With an inner size of 180, a child of minimum 50 and preferred 100 gets 100, or 180
            // if it is flexible.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is shifted within its cell: a cell of 100, a child
                // of 60 and alignment 0.5 give 20.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    float surplus = size - totals.preferred;
    if (surplus > 0) {
        // With no flexible child the spare room stays empty and the whole block is aligned in it;
        // the padding is taken off because the offset is asked for the content alone. Otherwise
        // the room is split by weight: 60 spare over weights 1 and 2 gives 20 and 40.
        if (totals.flexible == 0)
            pos = GetStartOffset(axis, totals.preferred - pad);
        else
            flexibleMultiplier = surplus / totals.flexible;
    }
    // Between the minimum and the preferred sizes when the box is too small for the preferred.
    float minMaxLerp = 0;
    // A box of 150 between a minimum of 100 and a preferred 200 gives 0.5. Below the minimum it
    // stays 0, so children keep their minimum sizes and overflow. Equal totals skip the division
    // by zero.
    if (totals.min != totals.preferred) minMaxLerp = math::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Moves on by the allotted size, even when the child kept its own.
        pos += childSize + spacing;
    }
}

}  // namespace engine
