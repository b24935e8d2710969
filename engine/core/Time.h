// The world's clocks for one frame. Read through World::time() (Behaviour::Time()).
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;            // scaled; during FixedUpdate it is fixedDeltaTime
    float unscaledDeltaTime = 0;
    double time = 0;                // scaled seconds since the world started
    double unscaledTime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float fixedUnscaledDeltaTime = 0.02f;
    float timeScale = 1;            // 0 pauses physics, scaled waits and scaled deltas
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 8;
    uint64_t frameCount = 0;
    double realtimeSinceStartup = 0;  // unscaled time since the world was made
    bool inFixedTimeStep = false;
};

}  // namespace engine
