/*
 * Finds a world's settings and works out how much of a surface's colour survives its fog.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

RenderSettings& RenderSettings::Of(World& world) { return world.GetSystem<RenderSettings>(); }

float RenderSettings::FogVisibility(float distance) const {
    if (!fog) return 1.0f;
    distance = std::max(0.0f, distance);
    switch (fogMode) {
        case FogMode::Linear:
            // An empty or reversed range becomes a hard edge at the start distance, which also
            // avoids dividing by zero below.
            if (fogEndDistance <= fogStartDistance) return distance < fogStartDistance ? 1.0f : 0.0f;
            // With start 0 and end 300, a surface at 75 m keeps 225 / 300 = 0.75.
            return math::Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance));
        case FogMode::Exponential: return std::exp(-fogDensity * distance);
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            return std::exp(-d * d);
        }
    }
    return 1.0f;
}

}  // namespace engine
