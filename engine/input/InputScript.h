// Timed input for headless runs: a text file of events, one per line, that an InputScriptPlayer
// feeds to Input as the world's unscaled time reaches them.
//
//   # a comment; blank lines are allowed too
//   <seconds> key down|up <KeyName>            0.5 key down Space
//   <seconds> button down|up <Name>            1 button down Jump
//   <seconds> axis <Name> <value>              1 axis Horizontal 1      (kept until set again)
//   <seconds> delta <Name> <value>             2 delta "Mouse X" 0.5    (for that frame only)
//   <seconds> pointer down|up|move <x> <y>     3 pointer down 640 360   (the mouse, left button)
//   <seconds> touch down|up|move <id> <x> <y>  3 touch down 0 100 80
//   <seconds> touch cancel <id>
//   <seconds> quit                             ends the run at that frame
//
// Seconds count from the start of play and never go backwards. Key names are those of KeyCode
// (any case: "space", "LeftShift", "E", "F1", "UpArrow", "Mouse0"); axis and button names are
// case-sensitive, and names with spaces are quoted ("Mouse ScrollWheel"). Positions are screen
// pixels from the bottom-left corner. A '#' outside quotes starts a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputId.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class InputScriptAction : uint8_t {
    KeyDown, KeyUp, ButtonDown, ButtonUp, SetAxis, AxisDelta,
    PointerDown, PointerUp, PointerMove, TouchDown, TouchUp, TouchMove, TouchCancel, Quit,
};

struct InputScriptEvent {
    double seconds = 0;   // from the start of play
    int line = 0;         // 1-based line of the script
    InputScriptAction action = InputScriptAction::Quit;
    KeyCode key = KeyCode::None;  // key events
    AxisId axis;                  // SetAxis, AxisDelta
    ButtonId button;              // button events
    float value = 0;              // SetAxis, AxisDelta
    int fingerId = 0;             // touch events
    Vector2 position{0, 0};       // pointer and touch events
};

struct InputScript {
    std::vector<InputScriptEvent> events;  // in time order
    // One message per bad line, "line N: ...", or "cannot read the file" from Load. A script
    // with errors holds only its good lines and is not meant to be played.
    std::vector<std::string> errors;

    bool ok() const noexcept { return errors.empty(); }

    static InputScript Parse(std::string_view text);
    static InputScript Load(const std::string& path);
    // The events as script text, one line each, that Parse reads back to the same events (times
    // rounded down to 0.1 ms, so a replayed event never comes a frame late).
    static std::string Format(const std::vector<InputScriptEvent>& events);
};

}  // namespace engine
