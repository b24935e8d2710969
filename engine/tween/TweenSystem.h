// TweenSystem: owns and runs the world's tweens. Each frame, in the update phase (after Update
// and the routines), every free tween that is not paused moves on by the frame's scaled delta, or
// the unscaled one for tweens set to unscaled time; sequences move their members. Tweens whose
// target is gone die silently; finished and killed ones are removed after the pass.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world) : WorldSystem(world) {}
    ~TweenSystem() override;

    // Before the animation system (200).
    int Order() const override { return 100; }
    void OnUpdate() override;

    // Takes a new tween; it first moves on the next update.
    TweenCore* Add(std::unique_ptr<TweenCore> tween);
    // Kills every tween whose target is `target`, completing them first when asked; the count.
    int KillTweensOf(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens alive (free ones and sequence members).
    int activeCount() const;

private:
    void Sweep();

    std::vector<std::unique_ptr<TweenCore>> tweens_;
};

}  // namespace engine
