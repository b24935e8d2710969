/*
 * Keeps the tweens in one list, advances the free ones each frame and drops the killed ones.
 * Killing only marks a tween; Sweep, at the end of OnUpdate, is the sole place that erases, so
 * indices and pointers hold while callbacks run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TweenSystem::~TweenSystem() = default;

TweenCore* TweenSystem::Add(std::unique_ptr<TweenCore> tween) {
    TweenCore* raw = tween.get();
    tweens_.push_back(std::move(tween));
    return raw;
}

void TweenSystem::OnUpdate() {
    const TimeState& time = world().time();
    // Tweens made by callbacks during the pass wait for the next frame.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        // Fetched by index because a callback may add tweens and make the vector reallocate; the
        // tweens themselves do not move.
        TweenCore* t = tweens_[i].get();
        if (t->killed() || t->parent() || t->paused) continue;
        float dt = t->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        // Comes before the time test so that tweens of dead targets go even while time stands
        // still.
        if (!t->TargetAlive()) {
            t->KillSilently();
            continue;
        }
        if (dt <= 0) continue;
        t->elapsed += dt;
        t->Goto(t->elapsed);
        if (t->complete()) t->KillSilently();
    }
    Sweep();
}

void TweenSystem::Sweep() {
    std::erase_if(tweens_, [](const std::unique_ptr<TweenCore>& t) { return t->killed(); });
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
    int n = 0;
    // The size is read on each pass, so tweens added by completion callbacks are visited too.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore* t = tweens_[i].get();
        if (t->killed() || t->parent() || !t->HasTarget() || t->target() != target) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenSystem::KillAll(bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore* t = tweens_[i].get();
        if (t->killed() || t->parent()) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenSystem::activeCount() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed(); }));
}

}  // namespace engine
