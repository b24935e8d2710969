// Runs a world without a window at a fixed 60 frames per second, as fast as it can.
#pragma once

#include "engine/app/AppOptions.h"

namespace engine {
class World;

// Opens the scene, runs `seconds` of frames, sends quit and returns the exit code (0, or 2 for
// bad input such as an unreadable input script or an unknown scene).
int RunHeadless(World& world, const AppOptions& options);
}  // namespace engine
