// Interface icons that fly into a counter: an icon appears at a random point of its spawn area,
// hops a little straight down, then glides to its target and is gone. The flights run on unscaled
// time, so they go on while the game is paused (the tower climb's coins, the collection's cards).
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace foundation {

struct IconFlight {
    float moveDuration = 1.0f;       // seconds of the glide to the target
    float pullBackDistance = 50.0f;  // screen pixels of the first hop, straight down
    float pullBackDuration = 0.3f;   // seconds of that hop
};

// A uniformly random point of `box`: x between its left and right edge, y between its bottom and
// top edge (the shared random numbers, x drawn first).
engine::Vector2 RandomPointInRect(const engine::Rect& box);

// Flies `icon` from where it stands to the world position `target`: both are taken to screen points
// through `camera` (the canvas's event camera; null for a screen overlay), the hop's end is the
// icon's point `pullBackDistance` pixels lower, and both ends are turned into positions in the
// icon's parent box. The anchored position then moves to the hop's end with back-out easing and to
// the target with in-out-quadratic easing; the icon's object is destroyed on arrival.
void FlyIcon(engine::RectTransform& icon, engine::Vector3 target, const engine::Camera* camera, const IconFlight& tuning);

}  // namespace foundation
