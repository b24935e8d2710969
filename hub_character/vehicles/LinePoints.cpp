/*
 * Sets the width, the colour and the two-point count once at the start, then copies both end
 * positions to the line every frame, and at once when the ends are replaced.
 */
#include "hub_character/vehicles/LinePoints.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace hub {

void LinePoints::Start() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
    line->startColor = lineColor;
    line->endColor = lineColor;
    line->SetPositionCount(2);
    Redraw();
}

void LinePoints::Update() { Redraw(); }

void LinePoints::SetPoints(engine::Transform* newPointA, engine::Transform* newPointB) {
    pointA = newPointA;
    pointB = newPointB;
    Redraw();
}

void LinePoints::Redraw() {
    engine::LineRenderer* line = lineRenderer.Get();
    const engine::Transform* a = pointA.Get();
    const engine::Transform* b = pointB.Get();
    // A missing end leaves the line as last drawn. The test also covers SetPoints() running before
    // Start() has found the renderer; Start() then draws.
    if (!line || !a || !b) return;
    line->SetPosition(0, a->GetPosition());
    line->SetPosition(1, b->GetPosition());
}

}  // namespace hub
