// Easing curves for tweens: each maps the elapsed fraction t in [0, 1] to the eased fraction
// (0 at 0, 1 at 1; Back and Elastic overshoot on the way).
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Default overshoot of the Back curves (about 10 % past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction at `t` (clamped to [0, 1]). `overshoot` shapes the Back curves (how far
// past the end) and is the amplitude of the Elastic curves (1 = none extra); `period` is the
// Elastic period as a fraction of the tween (0: 0.3, or 0.45 for InOutElastic).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace engine
