/*
 * Rotates, punches and shakes a transform. Begin records the starting value and prepares the path,
 * and Apply works out the value afresh from that start, so errors do not build up from step to
 * step and Begin has to come first. Rotations write the world or the local rotation; punches and
 * shakes only compute an offset and leave the writing of the local value to
 * OffsetTween::SetOffset.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

// ---- rotate --------------------------------------------------------------------------------------

RotateTween::RotateTween(Transform* transform, const Vector3& angles, float seconds, RotateMode mode, bool local)
    : transform_(transform), angles_(angles), mode_(mode), local_(local) {
    duration = seconds;
    SetTarget(transform);
}

void RotateTween::Begin() {
    Transform* t = transform_.Get();
    start_ = local_ ? t->GetLocalRotation() : t->GetRotation();
    startEuler_ = math::EulerAngles(start_);
    // Only Fast and FastBeyond360 use this; the axis modes take the angles as a turn whether
    // relative or not.
    const Vector3 endEuler = relative ? startEuler_ + angles_ : angles_;
    switch (mode_) {
        case RotateMode::Fast: {
            Quaternion delta = math::Euler(endEuler) * glm::inverse(start_);
            // A quaternion and its negative are the same rotation, but a negative w means a turn
            // of more than 180 degrees. A 270 degree turn has w = -0.707; negated, it becomes 90
            // degrees the other way.
            if (delta.w < 0) delta = -delta;  // the short way round
            Vector3 v{delta.x, delta.y, delta.z};
            float s = glm::length(v);
            angle_ = 2.0f * std::atan2(s, delta.w);
            // With almost no turn the division would blow up, and the axis hardly matters at an
            // angle near 0.
            axis_ = s > 1e-7f ? v / s : math::kUp;
            break;
        }
        // Subtracted per axis without wrapping, so going from 10 to 370 degrees is a full turn.
        case RotateMode::FastBeyond360: changeEuler_ = endEuler - startEuler_; break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: changeEuler_ = angles_; break;
    }
}

void RotateTween::Apply(float eased, int loopOffset) {
    // Whole loops add whole changes: offset 1 at 0.5 gives 1.5, so a 90 degree turn stands at 135.
    const float s = float(loopOffset) + eased;
    Quaternion q;
    switch (mode_) {
        case RotateMode::Fast: q = glm::angleAxis(angle_ * s, axis_) * start_; break;
        case RotateMode::FastBeyond360: q = math::Euler(startEuler_ + changeEuler_ * s); break;
        // A turn multiplied on the left is about the world axes (the parent's when local_ is set);
        // on the right, as below, about the object's own.
        case RotateMode::WorldAxisAdd: q = math::Euler(changeEuler_ * s) * start_; break;
        case RotateMode::LocalAxisAdd: q = start_ * math::Euler(changeEuler_ * s); break;
    }
    Transform* t = transform_.Get();
    if (local_)
        t->SetLocalRotation(q);
    else
        t->SetRotation(q);
}

// ---- offsets -------------------------------------------------------------------------------------

OffsetTween::OffsetTween(Transform* transform, TransformProperty property, float seconds)
    : transform_(transform), property_(property) {
    duration = seconds;
    ease = Ease::Linear;
    SetTarget(transform);
}

void OffsetTween::Begin() {
    Transform* t = transform_.Get();
    // For Rotation this holds the position and goes unused; startRotation_ serves instead.
    start_ = property_ == TransformProperty::Scale ? t->GetLocalScale() : t->GetLocalPosition();
    startRotation_ = t->GetLocalRotation();
}

void OffsetTween::SetOffset(const Vector3& offset) {
    Transform* t = transform_.Get();
    switch (property_) {
        case TransformProperty::Position: t->SetLocalPosition(start_ + offset); break;
        case TransformProperty::Scale: t->SetLocalScale(start_ + offset); break;
        case TransformProperty::Rotation: t->SetLocalRotation(startRotation_ * math::Euler(offset)); break;
    }
}

// ---- punch ---------------------------------------------------------------------------------------

PunchTween::PunchTween(Transform* transform, TransformProperty property, const Vector3& punch, float seconds, int vibrato,
                       float elasticity)
    : OffsetTween(transform, property, seconds), punch_(punch), vibrato_(std::max(1, vibrato)),
      elasticity_(math::Clamp01(elasticity)) {}

void PunchTween::Apply(float eased, int) {
    Vector3 offset{0, 0, 0};
    // From 1 on the offset is exactly zero, so the tween ends on the start value with no rounding
    // left from the sine.
    if (eased < 1) {
        float swing = std::sin(eased * float(vibrato_) * math::PI);
        if (swing < 0) swing *= elasticity_;
        // With vibrato 4 and elasticity 0.5, eased 0.125 gives 0.875 of the punch, and 0.375 gives
        // -1 * 0.5 * 0.625 = -0.3125.
        offset = punch_ * (swing * (1 - eased));
    }
    SetOffset(offset);
}

// ---- shake ---------------------------------------------------------------------------------------

ShakeTween::ShakeTween(Transform* transform, TransformProperty property, float seconds, const Vector3& strength,
                       int vibrato, float randomness, bool fadeOut, uint64_t seed)
    : OffsetTween(transform, property, seconds), strength_(strength), vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut), seed_(seed) {}

void ShakeTween::Begin() {
    OffsetTween::Begin();

    Random random(seed_ != 0 ? seed_ : uint64_t(Random::Shared().Range(1, INT_MAX)));
    // 0.5 s at vibrato 10 gives 5 points. At least 2 keeps one jolt before the closing zero and
    // the fade's divisor above 0.
    const int n = std::max(2, int(std::lround(double(duration) * vibrato_)));
    points_.assign(size_t(n), Vector3{0, 0, 0});
    Vector3 dir = random.OnUnitSphere();
    for (int i = 0; i + 1 < n; ++i) {
        if (i > 0) {
            Vector3 back = -dir;
            // The cross product is perpendicular to the reversed direction, so the turn bends it
            // by the full random angle. If the two are nearly parallel it has no usable length,
            // and a fixed axis that is not parallel steps in.
            Vector3 axis = glm::cross(back, random.OnUnitSphere());
            if (glm::length(axis) < 1e-4f) axis = glm::cross(back, std::fabs(back.y) < 0.9f ? math::kUp : math::kRight);
            dir = math::AngleAxis(random.Range(-randomness_, randomness_), glm::normalize(axis)) * back;
        }
        // With 5 points the jolts fade as 1, 0.75, 0.5, 0.25, and the untouched last point is the
        // rest position.
        float amplitude = fadeOut_ ? 1.0f - float(i) / float(n - 1) : 1.0f;
        points_[size_t(i)] = dir * strength_ * amplitude;
    }
}

void ShakeTween::Apply(float eased, int) {
    const int n = int(points_.size());
    float s = math::Clamp01(eased) * float(n);
    // Point i is reached at s = i + 1, moving straight from the one before, or from zero at first.
    // With 5 points, eased 0.5 gives s = 2.5, halfway between points 1 and 2; at eased 1 the cap
    // keeps i at 4 with f = 1, the closing zero.
    int i = std::min(int(s), n - 1);
    float f = s - float(i);
    Vector3 from = i == 0 ? Vector3{0, 0, 0} : points_[size_t(i - 1)];
    SetOffset(from + (points_[size_t(i)] - from) * f);
}

}  // namespace engine
