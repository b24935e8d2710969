// TweenCore: the running state shared by every kind of tween (value tweens, transform tweens,
// punches, shakes, delayed calls and sequences): timing, loops, easing, callbacks and the target
// it dies with. Game code never holds one; it holds a TweenHandle. The tween system owns them.
//
// Time model: a tween's position is seconds since it was first updated, delay included. Moving
// to a position (Goto) sets the value for it and fires the callbacks passed on the way, so a
// sequence can drive its members from its own clock the same way the system drives a free tween.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts over from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop carries on from where the last one ended
};

class SequenceCore;

// A tween is an engine object, so handles to it are Refs that read as empty once it is removed.
class TweenCore : public Object {
public:
    std::string DescribeForLog() const override { return "Tween"; }

    // ---- settings (before it starts) -------------------------------------------------------------
    float duration = 0;  // seconds of one loop
    float delay = 0;     // seconds before the first loop
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;  // punches, shakes and sequences start Linear
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::function<float(float)> customEase;  // replaces `ease` when set
    bool unscaled = false;  // runs on unscaled time (menus, pause screens)
    bool relative = false;  // the end value is an offset from the start value
    bool paused = false;
    std::function<void()> onStart, onUpdate, onComplete;

    // ---- state ---------------------------------------------------------------------------------
    bool started() const noexcept { return started_; }
    bool complete() const noexcept { return complete_; }
    bool killed() const noexcept { return killed_; }
    double position() const noexcept { return position_; }
    SequenceCore* parent() const noexcept { return parent_; }
    // Seconds of delay plus all loops; infinite for endless loops.
    double FullDuration() const;
    int CompletedLoops() const;

    // The object it dies with (none for delayed calls and free property tweens).
    void SetTarget(const Object* target);
    bool HasTarget() const noexcept { return hasTarget_; }
    const Object* target() const noexcept { return target_.Get(); }
    virtual bool TargetAlive() const { return !hasTarget_ || target_.IsAlive(); }

    // Moves to `seconds` (delay included; clamped to the full duration), applies the value and
    // fires onStart / onUpdate / onComplete as they come. A dead target kills it silently.
    void Goto(double seconds);
    // Back to the start value with its callbacks armed again (a restarting sequence).
    virtual void Rewind();
    // Removes it at the next sweep; with `complete`, first jumps to its end and completes.
    void Kill(bool complete);
    // Removed without callbacks (dead target, killed sequence).
    virtual void KillSilently();

    // Free tweens: the system adds the frame's delta and moves there.
    double elapsed = 0;

protected:
    friend class SequenceCore;
    // Called once, at the first start: capture start values.
    virtual void Begin() {}
    // Shows the value at eased fraction `eased` of loop `loopOffset` (loops completed so far for
    // incremental loops, else 0).
    virtual void Apply(float eased, int loopOffset) {}
    // Shows fraction `frac` (not yet eased) of loop `loop`, after the delay.
    virtual void Show(int loop, double frac);
    // Shows the time before the delay ends (a sequence playing back over it).
    virtual void ShowBeforeDelay();
    float Eased(float t) const;
    void Call(const std::function<void()>& fn, const char* what);
    bool Arm();  // first start after the delay: Begin once, onStart; false when that killed it

    bool started_ = false;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    double position_ = 0;
    SequenceCore* parent_ = nullptr;
};

}  // namespace engine
