/*
 * Maps a clamped time fraction to an eased fraction by closed formulas; no state is kept, so equal
 * input gives equal output. EaseValue picks the curve, and the bounce and elastic curves share one
 * helper each, written for a single direction. Their other directions are mirrored from it as 1 -
 * f(1 - t), and the in-out forms fit two half-height copies into the two halves of the time.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;

float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// In-elastic: a sine of `period` whose amplitude grows exponentially towards the end. An
// amplitude below 1 is raised to 1 (the curve must still reach its end).
float InElastic(float t, float amplitude, float period) {
    // At 0 the formula can still be up to a/1024 away from 0, so both ends are returned exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a = std::max(1.0f, amplitude);
    // This phase makes the sine -1/a at t = 1, so the product ends at 1. asin needs 1/a to be no
    // more than 1, hence the raised amplitude.
    float s = period / (2 * kPi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // The circular curves would take the square root of a negative number outside this range.
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        // 2^-10 is about 0.001, not 0, so the start is set by hand; OutExpo has the same gap at
        // its end.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt((2 - t) * t);
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(-(2 * t - 3) * (2 * t - 1)) + 1);
        case Ease::InElastic: return InElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::OutElastic: return 1 - InElastic(1 - t, s, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            return t < 0.5f ? 0.5f * InElastic(2 * t, s, p) : 0.5f + 0.5f * (1 - InElastic(2 - 2 * t, s, p));
        }
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Makes up for the halved height: at the default overshoot k is about 2.595, whose dip
            // of about 0.2 is halved to 0.1, the same as InBack.
            float k = s * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return 0.5f * (u * u * ((k + 1) * u - k));
            }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    return t;
}

}  // namespace engine
