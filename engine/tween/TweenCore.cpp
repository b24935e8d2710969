/*
 * Turns a position in seconds into a loop, an eased fraction and callbacks. Goto is the centre: it
 * clamps the time, waits out the delay, arms the tween on its first start, then calls Show, which
 * here ends in the virtual Apply. Kill reuses that path to complete a finite tween. Killing itself
 * only sets a flag, so the object stays in place until its owner removes it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
void TweenCore::SetTarget(const Object* target) {
    // Kept beside the Ref because a destroyed target and no target both read as null, yet only the
    // first ends the tween.
    hasTarget_ = target != nullptr;
    target_ = const_cast<Object*>(target);
}

double TweenCore::FullDuration() const {
    if (loops < 0 && duration > 0) return std::numeric_limits<double>::infinity();
    // With delay 0.5, duration 2 and 3 loops this gives 6.5.
    return double(delay) + double(std::max(0.0f, duration)) * std::max(1, loops);
}

int TweenCore::CompletedLoops() const {
    if (!started_) return 0;
    if (duration <= 0) return complete_ ? std::max(1, loops) : 0;
    int n = int(std::floor((position_ - delay) / duration));
    return loops >= 0 ? std::min(n, loops) : n;
}

float TweenCore::Eased(float t) const { return customEase ? customEase(t) : EaseValue(ease, t, overshoot, period); }

void TweenCore::Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in tween {}: {}", what, e.what()));
    } catch (...) {
        Log::Error(fmt::format("Exception in tween {}: unknown", what));
    }
}

bool TweenCore::Arm() {
    started_ = true;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    Call(onStart, "OnStart");
    return !killed_;
}

void TweenCore::Goto(double seconds) {
    if (killed_) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    const double full = FullDuration();
    const double t = std::clamp(seconds, 0.0, full);
    position_ = t;
    if (t < delay) {
        ShowBeforeDelay();
        return;
    }
    if (!started_ && !Arm()) return;

    const bool ended = loops >= 0 && t >= full;
    // The end is handled apart: with no delay, duration 2 and 3 loops, position 6 would give loop
    // 3 at fraction 0, the start value, instead of loop 2 at fraction 1.
    int loop = std::max(0, loops - 1);
    double frac = 1;
    if (duration > 0 && !ended) {
        double passes = (t - delay) / duration;
        loop = int(std::floor(passes));
        frac = passes - loop;
    }
    Show(loop, frac);
    if (killed_) return;
    Call(onUpdate, "OnUpdate");
    if (ended && !complete_ && !killed_) {
        // Set before the callback so that a completing Kill from inside it cannot fire onComplete
        // again.
        complete_ = true;
        Call(onComplete, "OnComplete");
    }
}

void TweenCore::Show(int loop, double frac) {
    float u = float(frac);
    // Mirrored before easing, so odd loops retrace the curve: fraction 0.25 becomes 0.75.
    if (loopType == LoopType::Yoyo && (loop & 1)) u = 1 - u;
    Apply(Eased(u), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::ShowBeforeDelay() {
    if (begun_) Apply(Eased(0), 0);
}

void TweenCore::Rewind() {
    if (begun_) Apply(Eased(0), 0);
    // begun_ stays set, so a replay fires onStart again but keeps the start values captured by
    // Begin.
    started_ = complete_ = false;
    position_ = 0;
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && TargetAlive() && !complete_) {
        if (loops >= 0) {
            Goto(FullDuration());
        } else if (started_ || Arm()) {
            // Endless loops complete at the end of the loop they are in.
            int loop = duration > 0 ? std::max(0, int(std::floor((position_ - delay) / duration))) : 0;
            float u = loopType == LoopType::Yoyo && (loop & 1) ? 0.0f : 1.0f;
            Apply(Eased(u), loopType == LoopType::Incremental ? loop : 0);
            complete_ = true;
            Call(onComplete, "OnComplete");
        }
    }
    KillSilently();
}

void TweenCore::KillSilently() { killed_ = true; }

}  // namespace engine
