// ParticleSystem: a small CPU particle effect (puffs, sparkles, coins, dust). It emits particles at
// a rate and in bursts at set times of its cycle, moves them with their velocity and gravity, and
// fades and scales them over their lifetime; the desktop draws each live particle as a small quad.
// Playback: Play / Pause / Stop (stop emitting, or stop and clear) / Clear, on this system and, by
// default, those of its children. Time runs in the animation system's update phase.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  // live particles vanish at once
    StopEmitting,          // live particles play out their lifetime
};

enum class ParticleSystemSimulationSpace {
    Local,  // particles move with the object
    World,  // particles stay where they were emitted
};

enum class ParticleShape {
    Point,   // from the object's position
    Sphere,  // from inside a sphere of `shapeRadius`, flying outwards
    Cone,    // from a disc of `shapeRadius`, flying along +z within `shapeAngle` degrees
};

// A number drawn uniformly between two values for each particle.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

// `count` particles at `time` seconds of each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

struct Particle {
    Vector3 position{0, 0, 0};  // in the simulation space
    Vector3 velocity{0, 0, 0};  // metres per second, in the simulation space
    float remainingLifetime = 0;
    float startLifetime = 1;
    float startSize = 1;
    float size = 1;             // metres, after the size-over-lifetime change
    Color startColor;
    Color color;                // after the fade over lifetime
};

class ParticleSystem : public Behaviour {
public:
    // ---- main ----------------------------------------------------------------------------------
    float duration = 5;            // seconds of one emission cycle
    bool loop = true;              // start another cycle when one ends
    bool playOnAwake = true;       // plays when enabled
    float startDelay = 0;          // seconds before the first cycle emits
    ParticleRange startLifetime{5, 5};  // seconds
    ParticleRange startSpeed{5, 5};     // metres per second
    ParticleRange startSize{1, 1};      // metres
    Color startColor = Color::White();
    float gravityModifier = 0;     // times 9.81 m/s² downwards
    int maxParticles = 1000;       // emission stops at this many live particles
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;  // keeps playing while the game is paused
    float simulationSpeed = 1;
    // ---- emission ------------------------------------------------------------------------------
    float rateOverTime = 10;       // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    // ---- shape ---------------------------------------------------------------------------------
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;         // metres
    float shapeAngle = 25;         // degrees, for the cone
    // ---- over lifetime (linear from birth to death) ---------------------------------------------
    float endSizeMultiplier = 1;   // size at death = start size * this
    float endAlphaMultiplier = 1;  // alpha at death = start alpha * this
    // 0: seeded from the world's random numbers when first played; else this seed.
    uint32_t randomSeed = 0;

    // ---- playback ------------------------------------------------------------------------------
    // Starts a new cycle (resumes a paused system; a playing one plays on).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Holds the system and its particles where they are until Play.
    void Pause(bool withChildren = true);
    // Removes every live particle; emission goes on if playing.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Playing: started and not stopped; a one-cycle system stops playing once its cycle has
    // ended and its last particle died.
    bool isPlaying() const noexcept { return playing_ && !paused_; }
    bool isEmitting() const noexcept { return isPlaying() && emitting_; }
    bool isPaused() const noexcept { return paused_; }
    bool isStopped() const noexcept { return !playing_ && !paused_; }
    // Playing, or particles still alive.
    bool IsAlive() const noexcept { return playing_ || !particles_.empty(); }
    int particleCount() const noexcept { return int(particles_.size()); }
    // Seconds into the current cycle.
    float time() const noexcept { return float(cycleTime_); }
    // Live particles, in the simulation space (for Local, relative to the object's transform).
    const std::vector<Particle>& particles() const noexcept { return particles_; }

    // Engine internals.
    void Advance(float deltaSeconds);
    int systemIndex = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void EmitOne();
    void EmitOverWindow(double from, double to);
    float Draw(const ParticleRange& r);

    std::vector<Particle> particles_;
    Random random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    double cycleTime_ = 0;      // seconds into the current cycle (after the start delay)
    double delayLeft_ = 0;
    double rateCarry_ = 0;      // fraction of a particle owed by the rate
};

}  // namespace engine
