// Seedable random numbers for game code. One generator per world (World::GetService<Random>()),
// or the process-wide one behind Random::Shared() for code without a world.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();
    bool Chance(float probability01) { return Value() < probability01; }

    // The world's generator when a world runs and has one, else a process-wide one.
    static Random& Shared();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
