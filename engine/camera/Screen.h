// The game window's size in pixels (with its safe area and density), one per world. Screen coordinates throughout the engine are
// pixels with the origin at the bottom-left corner of the window, x to the right and y up. The
// desktop sets the size when the window opens or changes; headless runs keep 1280x720.
#pragma once

#include <optional>

#include "engine/core/WorldSystem.h"

namespace engine {

class Screen final : public WorldSystem {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    explicit Screen(World& world) : WorldSystem(world) {}

    // The world's screen (made on first use).
    static Screen& Of(World& world);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    // width / height.
    float aspect() const noexcept { return float(width_) / float(height_); }
    // Sets the size in pixels; values below 1 become 1.
    void SetSize(int width, int height);
    // Increases whenever the size changes, so cached layouts know to refresh.
    unsigned version() const noexcept { return version_; }

    // Dots per inch of the display (the desktop sets it from SDL; 96 by default; 0 or less: unknown).
    float dpi = 96.0f;
    // Pixels of the width that no notch or rounded corner covers; unset: the whole width.
    std::optional<float> safeAreaWidth;
    float SafeAreaWidth() const { return safeAreaWidth ? *safeAreaWidth : float(width_); }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    unsigned version_ = 1;
};

}  // namespace engine
