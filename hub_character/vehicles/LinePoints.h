// LinePoints: draws a zip line's cable between two objects with the line renderer on its object,
// following them every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace hub {

class LinePoints : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pointA;
    engine::Ref<engine::Transform> pointB;
    float lineWidth = 0.1f;  // metres
    engine::Color lineColor = engine::Color::White();

    void SetPoints(engine::Transform* newPointA, engine::Transform* newPointB);

    void Start() override;
    void Update() override;

private:
    void Redraw();

    engine::Ref<engine::LineRenderer> lineRenderer;
};

}  // namespace hub
