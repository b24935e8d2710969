/*
 * Gathers on-screen buttons, keys and axes into the jump, run and direction state, and hands
 * attacks to an ICombat. Update handles the buttons first and goes on to the axes and keys only
 * while notActive is off. What the jump flags mean depends on the controller type: on the pogo
 * stick jumpDown follows the hold and drives jump, while on the other types a single press sets
 * jump and the methods here do not clear it.
 */
#include "hub_character/InputsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/PlayerEffects.h"

namespace hub {

void InputsManager::Awake() {
    instance = this;
    input_ = &world().GetSystem<engine::Input>();
    // The prompt answers the key E while this is set.
    input_->isDesktop = true;
    _controllerManager = GetComponent<ControllerManager>();
    // A reference that is set already takes precedence over the lookup.
    if (!_playerEffects) _playerEffects = GetComponent<PlayerEffects>();
    jumpButton_ = engine::Input::Button(kJumpButton);
    runButton_ = engine::Input::Button(kRunButton);
    lookButton_ = engine::Input::Button(kLookButton);
    attackButton_ = engine::Input::Button(kAttackButton);
    attack2Button_ = engine::Input::Button(kAttack2Button);
}

void InputsManager::OnDestroy() {
    // Another InputsManager may have taken the place in its Awake; only the current holder may
    // clear it.
    if (instance.Get() == this) instance = nullptr;
}

void InputsManager::Start() {
    if (!_combat) {
        // Searches only if no _combat was set. With several ICombat components the first in the
        // object's list is taken.
        for (auto& component : gameObject()->components())
            if (auto* combat = dynamic_cast<ICombat*>(component.get())) {
                _combat = combat;
                break;
            }
    }
    SelectType(false);
    for (auto& go : _desktopObjectActive)
        if (go) go->SetActive(false);
    for (auto& go : _mobileObjectActive)
        if (go) go->SetActive(true);
}

ControllerType InputsManager::CurrentType() const {
    const ControllerManager* manager = _controllerManager.Get();
    // Without a manager the character counts as walking, so the jump rules for Default apply.
    return manager ? manager->controllerType : ControllerType::Default;
}

void InputsManager::SelectType(bool isDesktop) {
    if (engine::GameObject* desktop = _desktopController.Get()) desktop->SetActive(false);
    if (engine::GameObject* mobile = _mobileController.Get()) mobile->SetActive(true);
}

void InputsManager::Jump(bool) {
    // On the pogo stick jump is derived from jumpDown at the end of Update instead.
    if (CurrentType() != ControllerType::PogoStick) jump = true;
}

void InputsManager::JumpDown(bool value) {
    if (CurrentType() == ControllerType::PogoStick) {
        jumpDown = value;
        if (!value) jump = false;
    } else {
        // Cleared whatever the value, so a hold begun on the pogo stick does not stay set on
        // another type.
        jumpDown = false;
    }
}

void InputsManager::Run(bool value) {
    if (notRun) return;
    run = value;
    // Run and look share this flag; whichever was pressed or released last decides it.
    screenClamped = value;
    if (PlayerEffects* effects = _playerEffects.Get()) effects->HolderRunEffect(value);
}

void InputsManager::ScreenClamped(bool value) { screenClamped = value; }

void InputsManager::Update() {
    // The on-screen controls act even while frozen; a key holding the same button in the same
    // frame is taken as that one press.
    // While frozen, a button press that comes with its key's press is the key's, and waits.
    const bool frozenSpace = notActive && input_->GetKeyDown(engine::KeyCode::Space);
    const bool jumpButtonDown = input_->GetButtonDown(jumpButton_) && !frozenSpace;
    // A release counts only if the button is not held in the same frame; otherwise the hold would
    // break off while something still presses it. Run and look below follow the same rule.
    const bool jumpButtonUp = input_->GetButtonUp(jumpButton_) && !input_->GetButton(jumpButton_);
    if (jumpButtonDown) {
        // Both calls are made without asking for the type, because each sorts it out: on the pogo
        // stick JumpDown sets jumpDown and Jump does nothing, on other types JumpDown clears
        // jumpDown and Jump sets jump.
        JumpDown(true);
        Jump(true);
    }
    if (jumpButtonUp) JumpDown(false);
    if (input_->GetButtonDown(runButton_)) Run(true);
    if (input_->GetButtonUp(runButton_) && !input_->GetButton(runButton_)) Run(false);
    if (input_->GetButtonDown(lookButton_)) ScreenClamped(true);
    if (input_->GetButtonUp(lookButton_) && !input_->GetButton(lookButton_)) ScreenClamped(false);
    const bool attackDown = input_->GetButtonDown(attackButton_) && !(notActive && input_->GetKeyDown(engine::KeyCode::Q));
    const bool attack2Down = input_->GetButtonDown(attack2Button_);
    if (notActive) {
        // Frozen keys; the attack buttons still fire.
        CombatHandler(attackDown, attack2Down);
        // inputDirection is not read while frozen and keeps its last value.
        return;
    }
    InputDirectionHandler();
    JumpHandler(jumpButtonDown, jumpButtonUp);
    // Key and button are joined before the call, so pressing both in one frame gives one attack.
    CombatHandler(attackDown || input_->GetKeyDown(engine::KeyCode::Q),
                  attack2Down || input_->GetKeyDown(engine::KeyCode::E));
    // Stands after the handlers so that it sees this frame's presses and releases. While the hold
    // lasts it sets jump again in each active frame, even if other code has cleared it in between.
    if (jumpDown) jump = true;
}

void InputsManager::InputDirectionHandler() {
    inputDirection = {std::clamp(input_->GetAxis(engine::axes::Horizontal), -1.0f, 1.0f),
                      std::clamp(input_->GetAxis(engine::axes::Vertical), -1.0f, 1.0f)};
}

void InputsManager::JumpHandler(bool buttonDown, bool buttonUp) {
    const engine::KeyCode space = engine::KeyCode::Space;
    if (CurrentType() == ControllerType::PogoStick) {
        if (input_->GetKey(space)) jumpDown = true;
        // Letting go of the space key does not end the hold while the on-screen button is still
        // pressed.
        if (input_->GetKeyUp(space) && !input_->GetButton(jumpButton_)) {
            jumpDown = false;
            jump = false;
        }
    } else if (input_->GetKeyDown(space) && !buttonDown) {
        jump = true;
    }
}

void InputsManager::CombatHandler(bool attackDown, bool attack2Down) {
    ICombat* combat = _combat.Get();
    if (!combat) return;
    // OnlyFootball holds back the first attack alone; the second goes through either way. Both can
    // fire in the same frame, the first one first.
    if (attackDown && !combat->OnlyFootball()) combat->FirstAttack();
    if (attack2Down) combat->SecondAttack();
}

}  // namespace hub
