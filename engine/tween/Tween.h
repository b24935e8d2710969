// Tween: where tweens are made. Each maker returns a handle to chain settings on; the tween starts
// moving on the next tween update of the target's world (or the running world for tweens without
// a target). Transform tweens work on local scale and position unless named otherwise, and die
// with their transform.
//   Tween::Scale(transform, Vector3(1.2f), 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//   Tween::To([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 0.0f, 0.25f).SetTarget(&group);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;
class World;

class Tween {
public:
    // ---- transform -----------------------------------------------------------------------------
    static TweenHandle Scale(Transform* transform, const Vector3& endScale, float seconds);
    static TweenHandle Scale(Transform* transform, float endScale, float seconds) {
        return Scale(transform, Vector3{endScale, endScale, endScale}, seconds);
    }
    // World position.
    static TweenHandle Move(Transform* transform, const Vector3& endPosition, float seconds);
    static TweenHandle LocalMove(Transform* transform, const Vector3& endPosition, float seconds);
    // World rotation; `angles` in degrees (see RotateMode).
    static TweenHandle Rotate(Transform* transform, const Vector3& angles, float seconds, RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform* transform, const Vector3& angles, float seconds,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle PunchPosition(Transform* transform, const Vector3& punch, float seconds, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchScale(Transform* transform, const Vector3& punch, float seconds, int vibrato = 10,
                                  float elasticity = 1);
    // `punch` in degrees about the local axes.
    static TweenHandle PunchRotation(Transform* transform, const Vector3& punch, float seconds, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle ShakePosition(Transform* transform, float seconds, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true, uint64_t seed = 0);
    static TweenHandle ShakePosition(Transform* transform, float seconds, float strength = 1, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true, uint64_t seed = 0) {
        return ShakePosition(transform, seconds, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut, seed);
    }
    // `strength` in degrees about the local axes.
    static TweenHandle ShakeRotation(Transform* transform, float seconds, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true, uint64_t seed = 0);
    static TweenHandle ShakeScale(Transform* transform, float seconds, const Vector3& strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true, uint64_t seed = 0);

    // ---- anything else -------------------------------------------------------------------------
    // Calls `callback` after `delaySeconds`, on unscaled time unless told otherwise.
    static TweenHandle DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale = true);
    // A value through a getter and a setter (float, Vector2, Vector3 or Color). Give it a target
    // (here or with SetTarget) when the setter reaches an object that can die.
    template <class Getter, class Setter, Tweenable T>
    static TweenHandle To(Getter getter, Setter setter, T endValue, float seconds, const Object* target = nullptr) {
        auto tween = std::make_unique<PropertyTween<T>>(std::move(getter), std::move(setter), endValue, seconds);
        tween->SetTarget(target);
        return Add(std::move(tween), target);
    }
    static Sequence NewSequence();

    // ---- control -------------------------------------------------------------------------------
    // Kills the tweens of `target` (in its world); the number killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

private:
    // Hands the tween to the tween system of the target's world, or of the running one.
    static TweenHandle Add(std::unique_ptr<TweenCore> tween, const Object* target);
    // A tween of kind T made on `transform` (T's constructor takes the transform first).
    template <class T, class... Args>
    static TweenHandle AddOn(Transform* transform, Args&&... args) {
        if (!transform) return Refused();
        return Add(std::make_unique<T>(transform, std::forward<Args>(args)...), transform);
    }
    static TweenHandle Refused();
};

}  // namespace engine
