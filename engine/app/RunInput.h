// The input a run of the program starts with, shared by the headless and desktop runners: the
// --input script, the bridge that hands pointer input to the interface, and the --record file
// that keeps what the run received.
#pragma once

#include <string>

namespace engine {

class World;
struct InputScript;

// Loads `path` into `script` (nothing to do for an empty path). A script with mistakes is
// refused: every bad line goes to stderr as "zumbrel: FILE: line N: ..." and the result is false.
bool LoadRunInputScript(const std::string& path, InputScript& script);

// Makes the world hand its pointer input to the interface and starts playing `script` (when it
// has events). Call once the first scene is open.
void StartRunInput(World& world, const InputScript& script);

// Starts recording the run's input when `path` is set (call with StartRunInput).
void StartRunRecording(World& world, const std::string& path);
// Ends the recording and writes it to `path` (nothing to do for an empty path); false, with a
// message on stderr, when the file cannot be written.
bool FinishRunRecording(World& world, const std::string& path);

}  // namespace engine
