// LineRenderer: a strip through `positions` (world space, or the object's space when not
// useWorldSpace), its width and colour running from the start values to the end values.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;           // joins the last point to the first
    float startWidth = 0.1f;     // metres
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    const std::vector<Vector3>& positions() const noexcept { return positions_; }
    int positionCount() const noexcept { return int(positions_.size()); }
    // Grows with copies of the last point (or the origin) and shrinks from the end.
    void SetPositionCount(int count);
    void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
    // Ignores an index outside the points.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    // Width and colour at a share 0..1 of the way along.
    float WidthAt(float t) const { return math::Lerp(startWidth, endWidth, t); }
    Color ColorAt(float t) const { return math::Lerp(startColor, endColor, t); }

    Bounds localBounds() const override;
    Bounds bounds() const override;

protected:
    void Enlist(RenderSystem& system, bool add) override;

private:
    Bounds PointBounds() const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
