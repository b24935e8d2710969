// TestDraw: a tracing prototype. While the left mouse button is held, the mouse's world point
// (z 0) is recorded when it lies more than `tolerance` from the last one, and the line follows it;
// on release the drawing is rated: the share of the figure's outline points that have a drawn
// point closer than `tolerance`, in percent, 80 or more passing. The outline is in world space.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace services {

class TestDraw final : public engine::Behaviour {
public:
    static constexpr float PASS_PERCENT = 80;

    engine::Ref<engine::LineRenderer> lineRenderer;  // shows the drawn line (optional)
    float tolerance = 0.1f;                          // world units
    std::vector<engine::Vector3> outline;            // the figure's outline points
    std::vector<engine::Vector3> points;             // the line drawn so far

    // Records `point` unless it lies within tolerance of the last recorded one.
    void AddPoint(engine::Vector3 point);
    // Rates the drawing (logs the result), clears it and returns the accuracy in percent; a figure
    // without outline points rates nothing: a warning and 0.
    float CheckDrawing();

    void Update() override;
};

}  // namespace services
