/*
 * Collects mouse points into a line and compares them with an outline. Update feeds AddPoint while
 * the button is held and calls CheckDrawing on release, which empties points so that the next
 * stroke starts anew.
 */
#include "services/tools/TestDraw.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"

namespace services {

void TestDraw::AddPoint(engine::Vector3 point) {
    // The distance is measured from the last recorded point, so slow moves add up until they pass
    // tolerance.
    if (!points.empty() && glm::distance(points.back(), point) <= tolerance) return;
    points.push_back(point);
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositions(points);
}

float TestDraw::CheckDrawing() {
    if (outline.empty()) {
        engine::Log::Warning("[TestDraw] The figure has no outline points; nothing to rate", this);
        points.clear();
        return 0;
    }
    int matched = 0;
    for (const engine::Vector3& target : outline)
        for (const engine::Vector3& drawn : points)
            if (glm::distance(target, drawn) < tolerance) {
                ++matched;
                // One near point is enough; stopping here counts an outline point once at most,
                // which keeps the share within 100%.
                break;
            }
    // With 10 outline points of which 7 are matched this gives 70, a fail; 8 give 80, a pass.
    const float accuracy = float(matched) / float(outline.size()) * 100.0f;
    engine::Log::Info(fmt::format("Правильность обводки: {}%", accuracy), this);
    engine::Log::Info(accuracy >= PASS_PERCENT ? "Вы успешны! 🎉" : "Попробуйте снова! ❌", this);
    points.clear();
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositions(points);
    return accuracy;
}

void TestDraw::Update() {
    const engine::Input& input = world().GetSystem<engine::Input>();
    if (input.GetMouseButton(0)) {
        if (engine::Camera* camera = engine::Camera::main(world())) {
            const engine::Vector2 mouse = input.mousePosition();
            engine::Vector3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 10});
            AddPoint({p.x, p.y, 0});
        }
    }
    if (input.GetMouseButtonUp(0)) CheckDrawing();
}

}  // namespace services
