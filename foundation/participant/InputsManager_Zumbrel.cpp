/*
 * Turns the on-screen axes and buttons into the plain fields the controller reads each frame. Run
 * and look are levels, rebuilt each Update from a held flag or the button, while jump is a latch
 * that is only set here and waits for its reader to clear it.
 */
#include "foundation/participant/InputsManager_Zumbrel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace zumbrel {

void InputsManager_Zumbrel::Awake() {
    input_ = &world().GetSystem<engine::Input>();
    jumpButton_ = engine::Input::Button(kJumpButton);
    runButton_ = engine::Input::Button(kRunButton);
    lookButton_ = engine::Input::Button(kLookButton);
    // The creature scenes play with the on-screen controls on every device.
    input_->isDesktop = false;
}

// Relies on Awake having run, since Awake settles the desktop flag that picks the control set
// here.
void InputsManager_Zumbrel::Start() {
    if (!thisRealPlayer) return;
    bool desktop = input_->isDesktop;
    SelectType(desktop);
    for (auto& go : _desktopObjectActive)
        if (go) go->SetActive(desktop);
    for (auto& go : _mobileObjectActive)
        if (go) go->SetActive(!desktop);
}

void InputsManager_Zumbrel::Jump(bool) { jump = true; }

// Two sources are combined: letting go here does not stop the run while the button is still held.
// The result is refreshed at once, without waiting for Update.
void InputsManager_Zumbrel::Run(bool value) {
    runHeld_ = value;
    run = runHeld_ || input_->GetButton(runButton_);
}

void InputsManager_Zumbrel::ScreenClamped(bool value) {
    clampedHeld_ = value;
    screenClamped = clampedHeld_ || input_->GetButton(lookButton_);
}

void InputsManager_Zumbrel::SelectType(bool isDesktop) {
    if (_desktopController) _desktopController->SetActive(isDesktop);
    if (_mobileController) _mobileController->SetActive(!isDesktop);
}

void InputsManager_Zumbrel::InputDirectionHandler() {
    inputDirection = {std::clamp(input_->GetAxis(engine::axes::Horizontal), -1.0f, 1.0f),
                      std::clamp(input_->GetAxis(engine::axes::Vertical), -1.0f, 1.0f)};
}

// Only sets the flag, never clears it, so a press is not lost if Update runs again before the jump
// step reads it.
void InputsManager_Zumbrel::JumpHandler() {
    if (input_->GetButtonDown(jumpButton_)) jump = true;
}

void InputsManager_Zumbrel::RunHandler() {
    // Held, not pressed: the run button keeps running on for as long as it is held.
    run = runHeld_ || input_->GetButton(runButton_);
}

void InputsManager_Zumbrel::Update() {
    InputDirectionHandler();
    JumpHandler();
    RunHandler();
    if (input_->isDesktop) {
        if (input_->GetMouseButtonDown(1)) clampedHeld_ = true;
        if (input_->GetMouseButtonUp(1)) clampedHeld_ = false;
    }
    screenClamped = clampedHeld_ || input_->GetButton(lookButton_);
}

}  // namespace zumbrel
