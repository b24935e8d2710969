/*
 * Emits particles in timed cycles and moves, shrinks and fades them until they die. Play arms the
 * cycle, and Advance then does one frame: it first ages the live particles, then splits the frame
 * into windows of the cycle and hands each to EmitOverWindow, which spawns through EmitOne. Ending
 * emission and ending playback are separate: emitting_ drops when a non-looping cycle is over,
 * playing_ only once the last particle is gone as well. Emit spawns directly, outside the cycle.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
constexpr double kShortestCycle = 0.01;  // seconds; a shorter duration would spin the cycle loop
}  // namespace

void ParticleSystem::OnEnable() {
    world().GetSystem<AnimationSystem>().Register(this);
    // Only this system is started; others in the hierarchy follow their own playOnAwake when they
    // are enabled.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    world().GetSystem<AnimationSystem>().Unregister(this);
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) f(*p);
}

// ---- playback ----------------------------------------------------------------------------------

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A paused system resumes where it was: cycle time, remaining delay and rate carry are
        // left alone.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_) return;
        // Seeding happens once, so a second Play continues the random sequence instead of
        // repeating it. A randomSeed of 0 asks for a seed drawn from the shared generator.
        if (!p.seeded_) {
            p.random_.Seed(p.randomSeed != 0 ? p.randomSeed : uint64_t(Random::Shared().Range(1, INT_MAX)));
            p.seeded_ = true;
        }
        // A negative maximum cast straight to size_t would become a huge request and make reserve
        // throw.
        p.particles_.reserve(size_t(std::max(0, p.maxParticles)));
        p.playing_ = p.emitting_ = true;
        p.cycleTime_ = 0;
        p.delayLeft_ = std::max(0.0f, p.startDelay);
        p.rateCarry_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForTree(withChildren, [stopBehavior](ParticleSystem& p) {
        p.playing_ = p.emitting_ = p.paused_ = false;
        // Without the clear, live particles still age and die, because Advance moves them whether
        // or not playing_ is set.
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // Pausing an idle system would send its next Play into the resume branch, which starts
        // nothing.
        if (p.IsAlive()) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Emit may come before any Play, so it has to seed the generator itself.
    if (!seeded_) {
        random_.Seed(randomSeed != 0 ? randomSeed : uint64_t(Random::Shared().Range(1, INT_MAX)));
        seeded_ = true;
    }
    for (int i = 0; i < count; ++i) EmitOne();
}

// ---- simulation --------------------------------------------------------------------------------

float ParticleSystem::Draw(const ParticleRange& r) { return r.min == r.max ? r.min : random_.Range(r.min, r.max); }

void ParticleSystem::EmitOne() {
    // Particles over the limit are dropped, not queued for later. The signed comparison makes a
    // negative maximum emit none.
    if (int(particles_.size()) >= maxParticles) return;
    Vector3 position{0, 0, 0};
    Vector3 direction{0, 0, 1};
    switch (shape) {
        case ParticleShape::Point: direction = random_.OnUnitSphere(); break;
        case ParticleShape::Sphere: {
            position = random_.InsideUnitSphere() * shapeRadius;
            float len = glm::length(position);
            // Too near the centre there is no usable outward direction and the division would blow
            // up, so a random one is drawn.
            direction = len > 1e-5f ? position / len : random_.OnUnitSphere();
            break;
        }
        case ParticleShape::Cone: {
            Vector2 disc = random_.InsideUnitCircle() * shapeRadius;
            position = {disc.x, disc.y, 0};
            // Uniform over the spherical cap of the cone's angle.
            float cosMax = std::cos(math::Clamp(shapeAngle, 0.0f, 90.0f) * math::DEG2RAD);
            // Area on a sphere grows evenly with the cosine, so the cosine is drawn, not the
            // angle, which would crowd the axis. At 60 degrees cosMax is 0.5; a draw of 0.5 gives
            // 0.75, about 41 degrees.
            float cosTheta = 1.0f - random_.Value() * (1.0f - cosMax);
            float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
            float phi = random_.Range(0.0f, 2.0f * math::PI);
            direction = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
            break;
        }
    }
    Particle p;
    p.velocity = direction * Draw(startSpeed);
    p.position = position;
    // World-space particles are placed once, at birth, so moving the object later does not drag
    // them along.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform()->TransformPoint(position);
        p.velocity = transform()->TransformDirection(p.velocity);
    }
    // The floor keeps startLifetime above 0, since Advance divides by it.
    p.startLifetime = p.remainingLifetime = std::max(1e-3f, Draw(startLifetime));
    p.startSize = p.size = Draw(startSize);
    p.startColor = p.color = startColor;
    particles_.push_back(p);
}

// Emission for the part [from, to) of the current cycle: the rate's share (fractions carried to
// the next frame) and the bursts whose times fall inside.
void ParticleSystem::EmitOverWindow(double from, double to) {
    // At 10 per second, a 0.25 s window adds 2.5: two are emitted and 0.5 stays. The next such
    // window reaches 3 and emits three.
    rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
    int n = int(rateCarry_);
    rateCarry_ -= n;
    for (int i = 0; i < n; ++i) EmitOne();
    for (const ParticleBurst& b : bursts)
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
            // Time 0.5 with 3 cycles at interval 0.25 gives 0.5, 0.75 and 1.0; in a cycle of 1 s
            // the last never fires, as windows end before 1.0.
            double at = double(b.time) + double(c) * std::max(0.0f, b.interval);
            // The half-open test makes a burst on the border of two windows fire once, in the
            // later one.
            if (at >= from && at < to)
                for (int i = 0; i < b.count; ++i) EmitOne();
        }
}

void ParticleSystem::Advance(float deltaSeconds) {
    if (paused_) return;
    const float dt = std::max(0.0f, deltaSeconds * simulationSpeed);

    // Live particles age, fall and fade; the dead leave by swapping with the last.
    const Vector3 fall{0, -kGravity * gravityModifier * dt, 0};
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            p = particles_.back();
            particles_.pop_back();
            // The index stays put: this slot now holds the former last particle, which has not
            // been advanced yet.
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * dt;
        float age = 1.0f - p.remainingLifetime / p.startLifetime;
        // Computed from the start size, so the change does not compound over frames: with an end
        // multiplier of 0.5, half the lifetime gives a factor of 0.75.
        p.size = p.startSize * (1.0f + (endSizeMultiplier - 1.0f) * age);
        p.color.a = p.startColor.a * (1.0f + (endAlphaMultiplier - 1.0f) * age);
        ++i;
    }

    // Emission follows ageing, so new particles are not aged in the frame that spawns them.
    if (playing_ && emitting_) {
        double left = dt;
        if (delayLeft_ > 0) {
            // Time beyond the delay still counts: a 0.25 s delay in a 0.5 s frame leaves 0.25 s to
            // emit.
            double used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        // With a duration of 0 each step would be 0 and the loop below would never use up the
        // frame.
        const double cycle = std::max(kShortestCycle, double(duration));
        while (left > 0 && delayLeft_ <= 0) {
            // A frame may cross the cycle's end: at 0.75 of a 1 s looping cycle, 0.5 s becomes the
            // windows 0.75 to 1 and 0 to 0.25.
            double step = std::min(left, cycle - cycleTime_);
            EmitOverWindow(cycleTime_, cycleTime_ + step);
            cycleTime_ += step;
            left -= step;
            if (cycleTime_ >= cycle) {
                if (!loop) {
                    emitting_ = false;
                    break;
                }
                cycleTime_ = 0;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
