/*
 * Looks up a world's screen and applies size changes to it.
 */
#include "engine/camera/Screen.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Screen& Screen::Of(World& world) { return world.GetSystem<Screen>(); }

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    // At least 1, so aspect() can't divide by zero.
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

}  // namespace engine
