// MessageView: a notice line with its own animator (the course timer of the obby courses, the
// warnings of hide-and-seek). Callers fill it and show or hide it through the animator's "Show"
// and "Hide" triggers; the hide animation ends with the event "Hide", which hides the text. It
// shows whatever was set last.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace foundation {

class MessageView final : public engine::Behaviour {
public:
    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kHideTrigger = "Hide";
    static constexpr const char* kHideEvent = "Hide";  // end of the hide animation

    // Above 0: only schedules the "Hide" trigger after `seconds` of game time (ShowTimer); the
    // view is expected to be visible by its animator's own state. 0 or less: StartShow at once.
    void Show(float seconds);
    // Waits `seconds` of game time, then sets the "Hide" trigger; it shows nothing itself.
    engine::Routine ShowTimer(float seconds);
    // The "Show" trigger, and the text on.
    void StartShow();
    void SetMessage(const std::string& message);
    // The "Hide" trigger.
    void StartHide();
    // The text off (the hide animation's end).
    void Hide();

    engine::Text* textView() const;

    void Awake() override;

private:
    engine::Ref<engine::Text> _textView;        // the text on the same object
    engine::Ref<engine::Animator> _animator;    // the animator on the same object
};

}  // namespace foundation
