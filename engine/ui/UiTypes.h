// Small value types of the interface model: rectangles, paddings and the nine alignments.
// Interface units are canvas units: pixels of the canvas's reference resolution, y up.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y of its lower-left corner, then width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool Contains(const Vector2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    static Rect MinMax(const Vector2& lo, const Vector2& hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// Inner margins of a layout group in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Where content sits inside a box; the value / 3 is the row (0 top), % 3 the column (0 left).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along x (left to right) for an alignment.
inline float AnchorX(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
// 0, 0.5 or 1 from the top for an alignment.
inline float AnchorFromTop(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace engine
