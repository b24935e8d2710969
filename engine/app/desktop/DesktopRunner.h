// The desktop front end: a window that shows, sounds and controls the world. The keyboard and
// mouse stand in for the phone's touch controls (see KeyboardControls); window focus, minimising
// and closing reach the game as application focus, pause and quit.
#pragma once

#include <string>

namespace engine {
class World;

struct DesktopOptions {
    int width = 1280;            // window size in window units (pixels unless high-DPI)
    int height = 720;
    // When set: run `seconds` at fixed 1/60 s frames and write the last frame as PNG (the first
    // frame when `seconds` is 0).
    std::string screenshotPath;
    double seconds = 0;          // 0: until the window closes (a screenshot run: one frame)
    int scene = 0;               // build index to open
    bool bareScene = false;      // build it alone, without the boot scene's services
    std::string inputScript;     // timed input events played into the run
    std::string recordPath;      // where the run's input is written as an input script ("" none)
    bool frameStats = false;     // print the frame timings when the run ends
    std::string spriteFolder;    // where sprite PNG files live ("" none)
};

// Runs the world in a window until it closes (or `seconds` have run); returns the exit code:
// 0, or 2 when the window, the drawing or the screenshot fails or the input script is bad.
int RunDesktop(World& world, const DesktopOptions& options);
}  // namespace engine
