// Placing an interface element at a point of its parent's box: the anchored position that puts
// its pivot there (the icon flights and the prompt that hangs over a world object use it).
#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace foundation {

// The anchored position that puts `element`'s pivot at `parentLocal`, a point in the parent
// element's own space (canvas units, origin at the parent's pivot). Without a parent element the
// point itself.
engine::Vector2 AnchoredPositionAt(const engine::RectTransform& element, engine::Vector2 parentLocal);

}  // namespace foundation
