/*
 * Replays the frame's recorded input into UiSystem at the start of the frame. Pointer events go
 * first, in recorded order, so a press and release within one frame both arrive; then come the
 * wheel, typed text and editing keys.
 */
#include "engine/ui/UiInputBridge.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// 1 is right and 2 is middle; any other number counts as left.
PointerButton ToUi(int button) {
    return button == 1 ? PointerButton::Right : button == 2 ? PointerButton::Middle : PointerButton::Left;
}

}  // namespace

UiInputBridge::UiInputBridge(World& world) : WorldSystem(world), input_(world.GetSystem<Input>()) {}

void UiInputBridge::OnFrameBegin() {
    UiSystem& ui = world().GetSystem<UiSystem>();
    for (const PointerEvent& e : input_.pointerEvents()) {
        switch (e.kind) {
            case PointerEventKind::Down: ui.PointerDown(e.pointerId, e.position, ToUi(e.button)); break;
            case PointerEventKind::Move: ui.PointerMove(e.pointerId, e.position); break;
            case PointerEventKind::Up: ui.PointerUp(e.pointerId, e.position, ToUi(e.button)); break;
            // Taken away by the system (a touch cancelled, focus lost): no click.
            case PointerEventKind::Cancel: ui.PointerCancel(e.pointerId); break;
        }
    }
    Vector2 wheel = input_.mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) ui.Scroll(input_.mousePosition(), wheel);
    // Text is sent before the keys, so characters typed in the same frame as Return reach the
    // selected object before the Return does.
    if (!input_.inputString().empty()) ui.SendText(input_.inputString());
    if (input_.GetKeyDown(KeyCode::Backspace)) ui.SendKey(UiKey::Backspace);
    if (input_.GetKeyDown(KeyCode::Return)) ui.SendKey(UiKey::Return);
    if (input_.GetKeyDown(KeyCode::Escape)) ui.SendKey(UiKey::Escape);
}

}  // namespace engine
