#include "engine/input/InputScriptPlayer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardControls.h"

namespace engine {
namespace {
// Frame times are sums of float frame lengths; an event at 0.5 s must not slip a frame because
// thirty frames of 1/60 s add up to a hair under 0.5.
constexpr double TIME_TOLERANCE = 1e-6;
}  // namespace

InputScriptPlayer::InputScriptPlayer(World& world) : WorldSystem(world), input_(world.GetSystem<Input>()) {}

void InputScriptPlayer::Play(const InputScript& script) {
    events_ = script.events;
    next_ = 0;
    startTime_ = world().time().unscaledTime;
}

void InputScriptPlayer::Stop() {
    events_.clear();
    next_ = 0;
}

void InputScriptPlayer::OnFrameBegin() {
    double elapsed = world().time().unscaledTime - startTime_ + TIME_TOLERANCE;
    while (next_ < events_.size() && events_[next_].seconds <= elapsed) Feed(events_[next_++]);
}

void InputScriptPlayer::Feed(const InputScriptEvent& e) {
    switch (e.action) {
        // Keys go through the keyboard's map to the on-screen controls, as on the desktop: Space
        // presses "Jump", W tilts the stick; each key also reaches Input as itself.
        case InputScriptAction::KeyDown: world().GetSystem<KeyboardControls>().KeyDown(e.key); break;
        case InputScriptAction::KeyUp: world().GetSystem<KeyboardControls>().KeyUp(e.key); break;
        case InputScriptAction::ButtonDown: input_.PressButton(e.button); break;
        case InputScriptAction::ButtonUp: input_.ReleaseButton(e.button); break;
        case InputScriptAction::SetAxis: input_.SetAxis(e.axis, e.value); break;
        case InputScriptAction::AxisDelta: input_.AddAxisDelta(e.axis, e.value); break;
        case InputScriptAction::PointerDown:
            input_.MoveMouse(e.position);
            input_.PressMouseButton(0);
            break;
        case InputScriptAction::PointerUp:
            input_.MoveMouse(e.position);
            input_.ReleaseMouseButton(0);
            break;
        case InputScriptAction::PointerMove: input_.MoveMouse(e.position); break;
        case InputScriptAction::TouchDown: input_.BeginTouch(e.fingerId, e.position); break;
        case InputScriptAction::TouchUp: input_.EndTouch(e.fingerId, e.position); break;
        case InputScriptAction::TouchMove: input_.MoveTouch(e.fingerId, e.position); break;
        case InputScriptAction::TouchCancel: input_.CancelTouch(e.fingerId); break;
        case InputScriptAction::Quit:
            Log::Info(fmt::format("Input script: quit at {} s (line {})", e.seconds, e.line));
            world().RequestQuit();
            break;
    }
}

}  // namespace engine
