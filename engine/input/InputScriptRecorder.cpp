/*
 * Builds a script out of the events Input applies during a run. Start empties the list, sets the
 * zero of its clock and registers with Input; Record then stamps and appends events until Stop
 * closes the list. Text and Save only read that list, so they also work during a recording.
 */
#include "engine/input/InputScriptRecorder.h"

#include <algorithm>
#include <fstream>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

InputScriptRecorder::InputScriptRecorder(World& world) : WorldSystem(world) {}

void InputScriptRecorder::Start() {
    events_.clear();
    startTime_ = world().time().unscaledTime;
    recording_ = true;
    world().GetSystem<Input>().SetRecorder(this);
}

void InputScriptRecorder::Stop() {
    if (!recording_) return;
    InputScriptEvent quit;
    quit.action = InputScriptAction::Quit;
    // Must come before the flag is cleared, since Record drops events once it is false.
    Record(quit);
    recording_ = false;
    Input& input = world().GetSystem<Input>();
    // A recorder registered later stays in place.
    if (input.recorder() == this) input.SetRecorder(nullptr);
}

void InputScriptRecorder::Record(InputScriptEvent e) {
    if (!recording_) return;
    e.seconds = std::max(0.0, world().time().unscaledTime - startTime_);
    // A press or release of the pointer carries its position: the move to it in the same frame
    // says nothing more (the script's "pointer down" moves there itself).
    bool press = e.action == InputScriptAction::PointerDown || e.action == InputScriptAction::PointerUp;
    if (press && !events_.empty()) {
        const InputScriptEvent& last = events_.back();
        if (last.action == InputScriptAction::PointerMove && last.seconds == e.seconds && last.position == e.position)
            events_.pop_back();
    }
    e.line = int(events_.size()) + 1;
    events_.push_back(e);
}

std::string InputScriptRecorder::Text() const {
    return "# recorded input: replay with zumbrel --headless --input FILE\n" + InputScript::Format(events_);
}

bool InputScriptRecorder::Save(const std::string& path, std::string* error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << Text();
    // Closing writes out what is still buffered, so a full disk can fail here and is caught by the
    // next test.
    if (out) out.close();
    if (out) return true;
    if (error) *error = "cannot write the input recording " + path;
    return false;
}

}  // namespace engine
