// Tweens of a transform that are more than a straight move between two values: rotations (the
// short way, the long way through the angles given, or turning by an amount about world or local
// axes), punches (a kick that swings back to rest) and shakes (seeded random jolts that can fade).
// Each dies with its transform. Punches and shakes run linearly unless eased.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360,  // through the Euler angles from the current ones to those given, however far
    WorldAxisAdd,   // turns by the angles given, about the world axes
    LocalAxisAdd,   // turns by the angles given, about the object's own axes
};

// Which local value of the transform a punch or shake moves.
enum class TransformProperty { Position, Rotation, Scale };

class RotateTween final : public TweenCore {
public:
    // `angles` in degrees: the end rotation (Fast, FastBeyond360) or the turn (the axis modes).
    RotateTween(Transform* transform, const Vector3& angles, float seconds, RotateMode mode, bool local);

protected:
    void Begin() override;
    void Apply(float eased, int loopOffset) override;

private:
    Ref<Transform> transform_;
    Vector3 angles_;
    RotateMode mode_;
    bool local_;
    Quaternion start_{1, 0, 0, 0};
    Vector3 startEuler_{0, 0, 0};
    Vector3 changeEuler_{0, 0, 0};
    Vector3 axis_{0, 1, 0};  // Fast: the turn from start to end as an axis and an angle
    float angle_ = 0;
};

// Base of punches and shakes: an offset from the local value the transform had at the start.
class OffsetTween : public TweenCore {
protected:
    OffsetTween(Transform* transform, TransformProperty property, float seconds);
    void Begin() override;
    // Shows the start value plus `offset` (a turn by `offset` degrees for rotations).
    void SetOffset(const Vector3& offset);

private:
    Ref<Transform> transform_;
    TransformProperty property_;
    Vector3 start_{0, 0, 0};
    Quaternion startRotation_{1, 0, 0, 0};
};

class PunchTween final : public OffsetTween {
public:
    // Swings the value by up to `punch` and back: `vibrato` half swings over the tween, shrinking
    // to rest; `elasticity` in [0, 1] is how far it swings past the start on the way back.
    PunchTween(Transform* transform, TransformProperty property, const Vector3& punch, float seconds, int vibrato,
               float elasticity);

protected:
    void Apply(float eased, int loopOffset) override;

private:
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

class ShakeTween final : public OffsetTween {
public:
    // About `vibrato` jolts per second of up to `strength` (per axis); each jolt turns from the
    // reverse of the last by up to `randomness` degrees; with `fadeOut` they shrink to nothing.
    // The same seed gives the same shake; seed 0 draws one from the world's random numbers.
    ShakeTween(Transform* transform, TransformProperty property, float seconds, const Vector3& strength, int vibrato,
               float randomness, bool fadeOut, uint64_t seed);

protected:
    void Begin() override;
    void Apply(float eased, int loopOffset) override;

private:
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    uint64_t seed_;
    std::vector<Vector3> points_;  // offsets the shake passes through; the last is zero
};

}  // namespace engine
