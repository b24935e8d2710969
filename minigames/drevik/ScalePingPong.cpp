/*
 * Each frame blends between startScale and endScale by a sine of the game clock, so speed 1 takes
 * about 6.28 seconds for a full cycle.
 */
#include "minigames/drevik/ScalePingPong.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace minigames {

void ScalePingPong::Update() {
    float t = engine::math::Clamp(0.5f + 0.5f * std::sin(float(Time().time) * speed), 0.0f, 1.0f);
    transform()->SetLocalScale(startScale + (endScale - startScale) * t);
}

}  // namespace minigames
