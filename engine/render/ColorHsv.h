// Colours from hue, saturation and value (each 0..1; a hue of 1 is red again), opaque.
#pragma once

#include "engine/core/Math.h"

namespace engine {

Color HSVToRGB(float hue, float saturation, float value);

}  // namespace engine
