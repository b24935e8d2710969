// The minimum, preferred and flexible sizes of an element along one axis (0 horizontal,
// 1 vertical), gathered from its LayoutElement (which wins), layout group and graphic.
#pragma once

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Whether a layout group skips the element.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
