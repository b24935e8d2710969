/*
 * Turns a key or button press into a change of the controller type held by ControllerManager,
 * which BicycleControlle reads every frame to decide whether to ride. The saved unlock is tested
 * at the press and not when the button is shown, so a visible button can still do nothing.
 */
#include "hub_character/vehicles/Bicycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/PlayerState.h"

namespace hub {

void Bicycle::Awake() {
    _controllerManager = GetComponent<ControllerManager>();
    _playerState = GetComponent<PlayerState>();
    input_ = &world().GetSystem<engine::Input>();
    bicycleButton_ = engine::Input::Button(kBicycleButton);
}

void Bicycle::Start() {
    if (!notUse) UnlockBicycle();
}

void Bicycle::Update() {
    if (notUse) return;
    if (input_->GetKeyDown(engine::KeyCode::B) || input_->GetButtonDown(bicycleButton_)) ChangeBicycleState();
}

void Bicycle::SetCaption(const foundation::LanguageDirectory& text) {
    if (engine::Text* caption = _bicycleActionText.Get()) caption->SetText(foundation::UTF::ReadLanguageDirectory(text));
}

void Bicycle::UnlockBicycle() {
    if (engine::GameObject* button = _bicycleInterface.Get()) button->SetActive(true);
    SetCaption(_equipText);
}

void Bicycle::ChangeBicycleState() {
    if (!YG::YG2::saves.playerData.bicycleEquiped) return;
    ControllerManager* manager = _controllerManager.Get();
    if (!manager) return;
    // The manager's type is the only record of riding; no flag is kept here. If something else
    // ends the ride, such as opening the umbrella, the next press therefore mounts again.
    if (manager->controllerType == ControllerType::Bicycle) {
        manager->SetControllerType(ControllerType::Default);
        SetCaption(_equipText);
    } else {
        manager->SetControllerType(ControllerType::Bicycle);
        SetCaption(_takeOffText);
    }
}

}  // namespace hub
