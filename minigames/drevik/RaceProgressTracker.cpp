/*
 * Turns the player's height into a slider value. Start checks the two end points and stores the
 * distance between them, which Update divides by; SetRacePoints replaces both points and refreshes
 * that distance.
 */
#include "minigames/drevik/RaceProgressTracker.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace minigames {

void RaceProgressTracker::SetRacePoints(engine::Transform* start, engine::Transform* finish) {
    startPoint = start;
    finishPoint = finish;
    if (start && finish) totalDistance = finish->GetPosition().y - start->GetPosition().y;
}

void RaceProgressTracker::Start() {
    engine::Transform* start = startPoint.Get();
    engine::Transform* finish = finishPoint.Get();
    // The negated comparison rejects equal heights too, which would give a distance of zero.
    if (!start || !finish || !(start->GetPosition().y < finish->GetPosition().y)) {
        engine::Log::Error("Finish point must be higher than start point on Y axis!", this);
        SetEnabled(false);
        return;
    }
    totalDistance = finish->GetPosition().y - start->GetPosition().y;
    if (engine::Slider* slider = progressSlider.Get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        slider->SetValue(0);
    }
}

void RaceProgressTracker::Update() {
    engine::Transform* p = player.Get();
    engine::Transform* start = startPoint.Get();
    engine::Slider* slider = progressSlider.Get();
    if (!p || !start || !finishPoint || !slider || totalDistance <= 0) return;
    // With the foot at 10, the top at 110 and the player at 35, this is 25 / 100 = 0.25. Heights
    // outside the two points are clamped to 0 or 1.
    float progress = (p->GetPosition().y - start->GetPosition().y) / totalDistance;
    slider->SetValue(engine::math::Clamp(progress, 0.0f, 1.0f));
}

}  // namespace minigames
