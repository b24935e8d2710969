// Bounds: an axis-aligned box in metres (centre and half extents), as colliders report them and
// the renderer culls with.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    static Bounds MinMax(const Vector3& lo, const Vector3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

    bool Contains(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    void Encapsulate(const Vector3& p) { *this = MinMax(glm::min(min(), p), glm::max(max(), p)); }

    // The box around this one after a transform (all eight corners).
    Bounds Transformed(const Matrix4& m) const {
        Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
        for (int i = 0; i < 8; ++i) {
            Vector3 corner = center + Vector3{i & 1 ? extents.x : -extents.x, i & 2 ? extents.y : -extents.y,
                                              i & 4 ? extents.z : -extents.z};
            Vector3 p = Vector3(m * Vector4(corner, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return MinMax(lo, hi);
    }
};

}  // namespace engine
