/*
 * Splits the hue circle into six sectors and blends between neighbouring corner colours; the hue
 * wraps while saturation and value are clamped.
 */
#include "engine/render/ColorHsv.h"

#include <cmath>

namespace engine {

Color HSVToRGB(float hue, float saturation, float value) {
    const float h = math::Repeat(hue, 1) * 6;
    const float s = math::Clamp01(saturation);
    const float v = math::Clamp01(value);
    // Hue 0.5 at full saturation and value gives h = 3, f = 0, p = 0, q = 1: sector 3, cyan (0, 1,
    // 1).
    const int sector = int(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace engine
