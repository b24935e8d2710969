/*
 * Derives ranges, points on a sphere and points in a disc from one engine, shared through the
 * current world's service or a process-wide fallback.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints can exceed an int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(engine_() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both ends of [0, 1].
    return float(engine_() >> 40) / float((1u << 24) - 1);
}

Vector3 Random::OnUnitSphere() {
    // A uniform height gives a uniform spread over the sphere's surface.
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2.0f * math::PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube of the radius, so a value of 0.125 maps to radius 0.5.
Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vector2 Random::InsideUnitCircle() {
    float a = Range(0.0f, 2.0f * math::PI);
    // Area grows with the square: 0.25 maps to 0.5.
    float r = std::sqrt(Value());
    return {r * std::cos(a), r * std::sin(a)};
}

Random& Random::Shared() {
    if (World* w = World::Current())
        if (Random* r = w->GetService<Random>()) return *r;
    static Random fallback;
    return fallback;
}

}  // namespace engine
