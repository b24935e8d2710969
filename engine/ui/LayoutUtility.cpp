/*
 * Answers how large an element wants to be by asking the active components on its object. Each
 * LayoutElement, layout group or graphic offers a value, and Property picks one by priority. A
 * group's offer comes from its own size methods, so measuring a nested group runs that group's
 * calculation.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

enum class Kind { Min, Preferred, Flexible };

float Value(const LayoutElement& e, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min: return axis == 0 ? e.minWidth : e.minHeight;
        case Kind::Preferred: return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case Kind::Flexible: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1;
}

float Value(const LayoutGroup& g, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min: return g.MinSize(axis);
        case Kind::Preferred: return g.PreferredSize(axis);
        case Kind::Flexible: return g.FlexibleSize(axis);
    }
    return -1;
}

float Value(const Graphic& g, Kind kind, int axis) {
    // A graphic has no opinion on minimum or flexible size; -1 makes Property pass over it.
    if (kind != Kind::Preferred) return -1;
    return g.PreferredSize()[axis];
}

// The value of the highest-priority source that sets it (the largest among equals).
float Property(const RectTransform* rect, Kind kind, int axis) {
    if (!rect) return 0;
    float best = 0;
    // Below every real priority, so the first value offered is taken even when it is 0. With no
    // offers the result stays 0.
    int bestPriority = INT_MIN;
    for (auto& c : rect->gameObject()->components()) {
        auto* b = dynamic_cast<const Behaviour*>(c.get());
        if (!b || !b->isActiveAndEnabled()) continue;
        float v;
        int priority = 0;
        if (auto* e = dynamic_cast<const LayoutElement*>(b)) {
            // An element that opts out of layout offers no sizes either.
            if (e->ignoreLayout) continue;
            v = Value(*e, kind, axis);
            priority = 1;
        } else if (auto* g = dynamic_cast<const LayoutGroup*>(b)) {
            v = Value(*g, kind, axis);
        } else if (auto* gr = dynamic_cast<const Graphic*>(b)) {
            v = Value(*gr, kind, axis);
        } else {
            continue;
        }
        // Negative means unset, so a LayoutElement with preferredWidth -1 leaves a graphic's 80 in
        // force, while one set to 0 overrides it.
        if (v < 0) continue;
        // Priority beats size: a LayoutElement's 50 wins over a graphic's 80, in whatever order
        // the components come. Between two sources of equal priority, 30 and 80, the larger wins.
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return Property(rect, Kind::Min, axis); }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    // A minimum of 100 with a preferred size of 60 gives 100.
    return std::max(GetMinSize(rect, axis), Property(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(rect, Kind::Flexible, axis);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // One enabled element with the flag is enough; a disabled one has no say.
    for (auto& c : rect->gameObject()->components())
        if (auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && e->isActiveAndEnabled() && e->ignoreLayout)
            return true;
    return false;
}

}  // namespace engine
