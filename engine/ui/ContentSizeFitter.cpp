/*
 * Resizes an element to the minimum or preferred size of its content, and asks for a new layout
 * when a fitter is enabled or disabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rt = rectTransform();
    // Width is applied before height is measured, because a height can depend on the width, as in
    // a flexible grid.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
    }
}

void ContentSizeFitter::OnEnable() {
    ui().FitterEnabled(true);
    ui().SetLayoutDirty();
}

void ContentSizeFitter::OnDisable() {
    ui().FitterEnabled(false);
    ui().SetLayoutDirty();
}

}  // namespace engine
