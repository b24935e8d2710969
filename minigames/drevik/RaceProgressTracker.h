// RaceProgressTracker: the height bar of a tower. It shows how high the player stands between the
// tower's foot and its top, from 0 to 1; only heights count. A top that is not above the foot is
// reported and the bar stays off for the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Transform;
}  // namespace engine

namespace minigames {

class RaceProgressTracker : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player, startPoint, finishPoint;
    engine::Ref<engine::Slider> progressSlider;
    float totalDistance = 0;

    void SetRacePoints(engine::Transform* start, engine::Transform* finish);
    void Start() override;
    void Update() override;
};

}  // namespace minigames
