// The desktop front end: a window that shows, sounds and controls the world.
#pragma once

#include <string>

namespace engine {
class World;

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    std::string screenshotPath;  // when set, render `seconds` and write the last frame as PNG
    double seconds = 0;          // 0: until the window closes
    int scene = 0;               // build index to open
};

// Runs the world in a window until it closes; returns the process exit code.
int RunDesktop(World& world, const DesktopOptions& options);
}  // namespace engine
