// Records the input a run receives as an input script (the format of InputScript.h), so a path
// played once in the window can be replayed headless with --input. Input hands it every event
// as it applies at a frame's start, timed from Start on the world's unscaled clock, as the
// script player times its events: keys and mouse buttons, virtual buttons, axes that change,
// axis deltas, mouse motion, touches. Only changes are kept: a key pressed while held, or an
// axis set to the value it has, adds nothing. Window frames vary in length, so a replay
// follows the same path, not the same floating-point state. Scrolling and typed text have no
// script form and are not kept.
#pragma once

#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputScript.h"

namespace engine {

class InputScriptRecorder final : public WorldSystem {
public:
    explicit InputScriptRecorder(World& world);

    // Starts a new recording from now (dropping any earlier one).
    void Start();
    // Ends it with a `quit` at the current time, so a replay stops where the run stopped.
    void Stop();
    bool recording() const noexcept { return recording_; }
    const std::vector<InputScriptEvent>& events() const noexcept { return events_; }

    // The recording as script text; Save writes it to `path` (false, with `error`, when it cannot).
    std::string Text() const;
    bool Save(const std::string& path, std::string* error) const;

    // Called by Input for each event it applies.
    void Record(InputScriptEvent e);

private:
    bool recording_ = false;
    double startTime_ = 0;
    std::vector<InputScriptEvent> events_;
};

}  // namespace engine
