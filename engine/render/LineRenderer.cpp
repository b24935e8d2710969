/*
 * Stores the strip's points and derives its bounds from them. Points stay in the space
 * useWorldSpace selects, so each bounds query transforms the box only when the other space is
 * wanted.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    count = std::max(0, count);
    // Copied before the resize; with points A, B a count of 4 gives A, B, B, B. A negative count
    // empties the strip.
    Vector3 fill = positions_.empty() ? Vector3{0, 0, 0} : positions_.back();
    positions_.resize(size_t(count), fill);
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && size_t(index) < positions_.size()) positions_[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && size_t(index) < positions_.size() ? positions_[size_t(index)] : Vector3{0, 0, 0};
}

Bounds LineRenderer::PointBounds() const {
    if (positions_.empty()) return {};
    Vector3 lo = positions_[0], hi = positions_[0];
    for (const Vector3& p : positions_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The strip reaches half its width to either side of the points, so the wider end pads the
    // whole box. A closing segment for `loop` lies between existing points and needs no extra
    // room.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    return Bounds::MinMax(lo - Vector3(pad), hi + Vector3(pad));
}

Bounds LineRenderer::localBounds() const {
    if (!useWorldSpace) return PointBounds();
    return PointBounds().Transformed(transform()->WorldToLocalMatrix());
}

Bounds LineRenderer::bounds() const {
    if (useWorldSpace) return PointBounds();
    return PointBounds().Transformed(transform()->LocalToWorldMatrix());
}

void LineRenderer::Enlist(RenderSystem& system, bool add) { system.List(this, add); }

}  // namespace engine
