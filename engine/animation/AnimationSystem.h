// AnimationSystem: advances the enabled animators and particle systems once per frame in the
// world's update phase (after Update and the routines), each on the clock it asks for.
#pragma once

#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Animator;
class ParticleSystem;

class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : WorldSystem(world) {}

    // After the tweens (100), so a tween and an animator set on the same frame agree.
    int Order() const override { return 200; }
    void OnUpdate() override;

    // Components enter while enabled. Safe to call from an animation event or any callback.
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Register(ParticleSystem* particles);
    void Unregister(ParticleSystem* particles);

    int animatorCount() const;
    int particleSystemCount() const;
    // The enabled particle systems, for drawing. Entries of systems disabled since the last
    // update are null until the next one.
    const std::vector<ParticleSystem*>& particleSystems() const noexcept { return particles_.items; }

private:
    // Members leave by leaving a hole (so a walk in progress is not disturbed) that the next
    // frame closes; each member keeps its slot in `systemIndex`.
    template <class T>
    struct List {
        std::vector<T*> items;
        bool holes = false;
        void Add(T* item);
        void Remove(T* item);
        void Compact();
        int Count() const;
    };

    List<Animator> animators_;
    List<ParticleSystem> particles_;
};

}  // namespace engine
