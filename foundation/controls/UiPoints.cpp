#include "foundation/controls/UiPoints.h"

#include "engine/ui/RectTransform.h"

namespace foundation {

engine::Vector2 AnchoredPositionAt(const engine::RectTransform& element, engine::Vector2 parentLocal) {
    const engine::RectTransform* parent = element.parentRect();
    if (!parent) return parentLocal;
    engine::Rect box = parent->rect();
    // The anchor reference point: where the pivot sits for an anchored position of zero.
    engine::Vector2 anchor = element.anchorMin() + (element.anchorMax() - element.anchorMin()) * element.pivot();
    engine::Vector2 reference = box.min() + anchor * box.size();
    return parentLocal - reference;
}

}  // namespace foundation
