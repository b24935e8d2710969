// The screen the game is shown on: its width in pixels, the width of its safe area (the part no
// notch or rounded corner covers; the whole width unless set) and its density in dots per inch.
// The desktop keeps the width and the density up to date from the window and SDL; tests and
// --device set them.
#pragma once

#include <optional>

#include "engine/core/WorldSystem.h"

namespace engine {

class Screen final : public WorldSystem {
public:
    explicit Screen(World& world) : WorldSystem(world) {}

    float width = 1280;                  // pixels
    float height = 720;                  // pixels
    float dpi = 96;                      // 0 or less: unknown
    std::optional<float> safeAreaWidth;  // pixels; unset: the whole width

    float SafeAreaWidth() const { return safeAreaWidth ? *safeAreaWidth : width; }
};

}  // namespace engine
