/*
 * Implements the handle as a layer over a tween that may be gone. Calls look the tween up through
 * Core, which hides killed tweens, so a stale handle does nothing or returns zero or false.
 * Settings write into the tween's fields and return a copy of the handle for chaining. They also
 * work on sequence members, while Kill, Pause and Play pass through Controllable, which refuses
 * those.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"

namespace engine {

template <class Self>
TweenCore* TweenHandleBase<Self>::Core() const {
    TweenCore* t = tween_.Get();
    // A killed tween stays in the system until the next sweep, so a live Ref alone is not enough.
    return t && !t->killed() ? t : nullptr;
}

template <class Self>
bool TweenHandleBase<Self>::Controllable(const char* what) const {
    TweenCore* t = Core();
    if (!t) return false;
    if (t->parent()) {
        Log::Warning(std::string("Tween: ") + what + " does nothing on a member of a sequence; control the sequence");
        return false;
    }
    return true;
}

template <class Self>
Self TweenHandleBase<Self>::SetEase(Ease ease, float overshoot, float period) const {
    if (TweenCore* t = Core()) {
        t->ease = ease;
        t->overshoot = overshoot;
        t->period = period;
        // Eased prefers customEase, so a curve set earlier must go or the named ease would have no
        // effect.
        t->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::SetEase(std::function<float(float)> curve) const {
    if (TweenCore* t = Core()) t->customEase = std::move(curve);
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::SetLoops(int loops, LoopType loopType) const {
    if (TweenCore* t = Core()) {
        if (t->parent() && loops < 0) {
            Log::Warning("Tween: a member of a sequence cannot loop forever; it plays one loop");
            loops = 1;
        }
        // Maps -5 to -1 and 0 to 1, so the stored count is either -1 or at least 1.
        t->loops = loops < 0 ? -1 : std::max(1, loops);
        t->loopType = loopType;
    }
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::SetDelay(float seconds) const {
    if (TweenCore* t = Core()) t->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::SetUpdate(bool unscaledTime) const {
    if (TweenCore* t = Core()) t->unscaled = unscaledTime;
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::SetRelative(bool relative) const {
    if (TweenCore* t = Core()) t->relative = relative;
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::SetTarget(const Object* target) const {
    if (TweenCore* t = Core()) t->SetTarget(target);
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::OnStart(std::function<void()> callback) const {
    if (TweenCore* t = Core()) t->onStart = std::move(callback);
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::OnUpdate(std::function<void()> callback) const {
    if (TweenCore* t = Core()) t->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self TweenHandleBase<Self>::OnComplete(std::function<void()> callback) const {
    if (TweenCore* t = Core()) t->onComplete = std::move(callback);
    return self();
}

template <class Self>
void TweenHandleBase<Self>::Kill(bool complete) const {
    if (Controllable("Kill")) Core()->Kill(complete);
}

template <class Self>
void TweenHandleBase<Self>::Pause() const {
    if (Controllable("Pause")) Core()->paused = true;
}

template <class Self>
void TweenHandleBase<Self>::Play() const {
    if (Controllable("Play")) Core()->paused = false;
}

template <class Self>
bool TweenHandleBase<Self>::IsActive() const {
    TweenCore* t = Core();
    // Complete is tested apart from killed because during onComplete the tween is finished but not
    // yet killed.
    return t && !t->complete() && t->TargetAlive();
}

template <class Self>
bool TweenHandleBase<Self>::IsPlaying() const {
    if (!IsActive()) return false;
    // Pausing a sequence sets only its own flag, so the walk up the parents is what shows a member
    // as not playing.
    for (const TweenCore* t = Core(); t; t = t->parent())
        if (t->paused) return false;
    return true;
}

template <class Self>
float TweenHandleBase<Self>::Elapsed() const {
    TweenCore* t = Core();
    // Position includes the delay: with delay 0.5, position 1.5 gives 1, and position 0.2 gives 0
    // rather than -0.3.
    return t ? float(std::max(0.0, t->position() - t->delay)) : 0.0f;
}

template <class Self>
float TweenHandleBase<Self>::Duration() const {
    TweenCore* t = Core();
    return t ? t->duration : 0.0f;
}

template <class Self>
int TweenHandleBase<Self>::CompletedLoops() const {
    TweenCore* t = Core();
    return t ? t->CompletedLoops() : 0;
}

// The member templates are defined only in this source, so a new handle type needs its own line
// here or its calls fail to link.
template class TweenHandleBase<TweenHandle>;
template class TweenHandleBase<Sequence>;

}  // namespace engine
