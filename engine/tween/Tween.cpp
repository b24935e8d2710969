/*
 * Builds tweens and hands them to the tween system of a world. Position and scale tweens go
 * through TransformValue and the To template as a getter and setter pair, while rotations, punches
 * and shakes build their own tween classes through AddOn. Both routes end in Add, which picks the
 * world from the target and wraps the stored tween in a handle. A maker without a transform or
 * world logs an error and returns an empty handle, on which chained settings do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// A component without a game object, another kind of object and null all fall through to the
// running world, which can be null, so callers test the result.
World* WorldOf(const Object* target) {
    if (auto* c = dynamic_cast<const Component*>(target); c && c->gameObject()) return &c->world();
    if (auto* go = dynamic_cast<const GameObject*>(target)) return &go->world();
    return World::Current();
}

// A tween of a local or world Vector3 of a transform, through its getter and setter.
template <class Get, class Set>
TweenHandle TransformValue(Transform* transform, const Vector3& end, float seconds, Get get, Set set) {
    if (!transform) {
        Log::Error("Tween: there is no transform to tween");
        return {};
    }
    // The lambdas use the Ref without a check. Passing the transform as the target too is what
    // covers this: once it is gone, Goto kills the tween before reading or writing a value.
    Ref<Transform> ref(transform);
    return Tween::To([ref, get] { return (ref.Get()->*get)(); }, [ref, set](const Vector3& v) { (ref.Get()->*set)(v); }, end,
                     seconds, transform);
}

}  // namespace

TweenHandle Tween::Add(std::unique_ptr<TweenCore> tween, const Object* target) {
    World* world = WorldOf(target);
    if (!world) {
        Log::Error("Tween: no world is running to play it");
        return {};
    }
    return TweenHandle(world->GetSystem<TweenSystem>().Add(std::move(tween)));
}

TweenHandle Tween::Scale(Transform* transform, const Vector3& endScale, float seconds) {
    return TransformValue(transform, endScale, seconds, &Transform::GetLocalScale, &Transform::SetLocalScale);
}

TweenHandle Tween::Move(Transform* transform, const Vector3& endPosition, float seconds) {
    return TransformValue(transform, endPosition, seconds, &Transform::GetPosition, &Transform::SetPosition);
}

TweenHandle Tween::LocalMove(Transform* transform, const Vector3& endPosition, float seconds) {
    return TransformValue(transform, endPosition, seconds, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}

// AddOn calls this for a null transform, before the tween's constructor could receive it.
TweenHandle Tween::Refused() {
    Log::Error("Tween: there is no transform to tween");
    return {};
}

TweenHandle Tween::Rotate(Transform* transform, const Vector3& angles, float seconds, RotateMode mode) {
    return AddOn<RotateTween>(transform, angles, seconds, mode, false);
}

TweenHandle Tween::LocalRotate(Transform* transform, const Vector3& angles, float seconds, RotateMode mode) {
    return AddOn<RotateTween>(transform, angles, seconds, mode, true);
}

TweenHandle Tween::PunchPosition(Transform* transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
    return AddOn<PunchTween>(transform, TransformProperty::Position, punch, seconds, vibrato, elasticity);
}

TweenHandle Tween::PunchScale(Transform* transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
    return AddOn<PunchTween>(transform, TransformProperty::Scale, punch, seconds, vibrato, elasticity);
}

TweenHandle Tween::PunchRotation(Transform* transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
    return AddOn<PunchTween>(transform, TransformProperty::Rotation, punch, seconds, vibrato, elasticity);
}

TweenHandle Tween::ShakePosition(Transform* transform, float seconds, const Vector3& strength, int vibrato,
                                 float randomness, bool fadeOut, uint64_t seed) {
    return AddOn<ShakeTween>(transform, TransformProperty::Position, seconds, strength, vibrato, randomness, fadeOut, seed);
}

TweenHandle Tween::ShakeRotation(Transform* transform, float seconds, const Vector3& strength, int vibrato,
                                 float randomness, bool fadeOut, uint64_t seed) {
    return AddOn<ShakeTween>(transform, TransformProperty::Rotation, seconds, strength, vibrato, randomness, fadeOut, seed);
}

TweenHandle Tween::ShakeScale(Transform* transform, float seconds, const Vector3& strength, int vibrato, float randomness,
                              bool fadeOut, uint64_t seed) {
    return AddOn<ShakeTween>(transform, TransformProperty::Scale, seconds, strength, vibrato, randomness, fadeOut, seed);
}

TweenHandle Tween::DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale) {
    // A bare TweenCore has duration 0, so its full duration is the delay alone: with 2 seconds,
    // Goto reaches the end at position 2 and fires onComplete once. A negative delay counts as 0
    // and fires on the next update that advances time.
    auto tween = std::make_unique<TweenCore>();
    tween->delay = std::max(0.0f, delaySeconds);
    tween->unscaled = ignoreTimeScale;
    tween->onComplete = std::move(callback);
    return Add(std::move(tween), nullptr);
}

Sequence Tween::NewSequence() {
    TweenHandle h = Add(std::make_unique<SequenceCore>(), nullptr);
    return Sequence(h.core());
}

int Tween::Kill(const Object* target, bool complete) {
    World* world = WorldOf(target);
    // The null test matters because WorldOf still finds the running world for null, and a tween
    // whose target was destroyed would then match, since its Ref also reads as null.
    return world && target ? world->GetSystem<TweenSystem>().KillTweensOf(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    // Reaches the running world only; tweens in other worlds keep going.
    World* world = World::Current();
    return world ? world->GetSystem<TweenSystem>().KillAll(complete) : 0;
}

}  // namespace engine
