// TweenHandle: what game code keeps of a tween. Settings chain in the engine's fluent style,
//   Tween::Scale(transform, Vector3(1.2f), 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete(fn);
// and are meant for the frame the tween is made in (it starts on the next tween update). A
// handle outlives its tween safely: once the tween is finished, killed or gone with its target,
// IsActive() is false and every call does nothing.
#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class Self>
class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(TweenCore* tween) : tween_(tween) {}

    // Easing of each loop; `overshoot` is the Back overshoot or the Elastic amplitude, `period`
    // the Elastic period. A curve function (fraction in, eased fraction out) replaces the named one.
    Self SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) const;
    Self SetEase(std::function<float(float)> curve) const;
    // `loops` loops in all (-1: forever; 0 counts as 1).
    Self SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
    Self SetDelay(float seconds) const;
    // True: runs on unscaled time, so it plays on while the game is paused.
    Self SetUpdate(bool unscaledTime) const;
    // The end value is an offset from the value at the start.
    Self SetRelative(bool relative = true) const;
    // Ties the tween's life to `target`: once it is destroyed the tween dies without callbacks.
    Self SetTarget(const Object* target) const;
    Self OnStart(std::function<void()> callback) const;
    Self OnUpdate(std::function<void()> callback) const;
    Self OnComplete(std::function<void()> callback) const;

    // Stops it for good; with `complete`, it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    // Not yet finished, killed or dead with its target.
    bool IsActive() const;
    // Active and not paused (waiting out its delay counts as playing).
    bool IsPlaying() const;
    // Seconds played since the delay ended, all loops.
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;
    int CompletedLoops() const;
    // Engine internals: the tween, while it exists.
    TweenCore* core() const noexcept { return tween_.Get(); }

protected:
    // The tween while it is active, else nullptr.
    TweenCore* Core() const;
    // Control of a member belongs to its sequence: logs and returns false for one.
    bool Controllable(const char* what) const;
    Self& self() const { return *static_cast<Self*>(const_cast<TweenHandleBase*>(this)); }

    Ref<TweenCore> tween_;
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase::TweenHandleBase;
};

}  // namespace engine
