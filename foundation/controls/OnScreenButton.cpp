/*
 * Turns pointer presses into a held virtual button, with held_ pairing each PressButton with one
 * ReleaseButton, whether the pointer lifts or the object is disabled.
 */
#include "foundation/controls/OnScreenButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace foundation {

void OnScreenButton::OnPointerDown(engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (held_ || !MayPress(e)) return;
    // Once valid, the id is kept, so later changes to buttonName have no effect.
    if (!button_.valid()) button_ = engine::Input::Button(buttonName);
    held_ = true;
    world().GetSystem<engine::Input>().PressButton(button_);
}

void OnScreenButton::OnPointerUp(engine::PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (e.button == engine::PointerButton::Left) Release();
}

void OnScreenButton::OnDisable() {
    Release();
    Selectable::OnDisable();
}

void OnScreenButton::Release() {
    if (!held_) return;
    held_ = false;
    world().GetSystem<engine::Input>().ReleaseButton(button_);
}

}  // namespace foundation
