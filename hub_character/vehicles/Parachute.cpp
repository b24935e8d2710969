/*
 * Keeps the umbrella's model, the two animators and the caption in step with one flag,
 * `isParachute` on PlayerController, which this code flips but does not store itself. Presses
 * arrive through ChangeParachuteState() and landings through OffParachute(); both change the flag
 * first and then call SetFlags(), so whatever else should show the open state belongs there.
 */
#include "hub_character/vehicles/Parachute.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/PlayerState.h"

namespace hub {

void Parachute::Awake() {
    _controllerManager = GetComponent<ControllerManager>();
    _playerState = GetComponent<PlayerState>();
    // References set in the scene win; this object is searched only for those left empty.
    if (!_player) _player = GetComponent<Player>();
    if (!_playerController) _playerController = GetComponent<PlayerController>();
    input_ = &world().GetSystem<engine::Input>();
    umbrellaButton_ = engine::Input::Button(kUmbrellaButton);
}

void Parachute::Start() {
    if (notUse) return;
    if (YG::YG2::saves.playerData.parachuteEquiped) UnlockParachute();
    if (permissionUse) UnlockParachute();
}

void Parachute::Update() {
    if (notUse) return;
    if (input_->GetKeyDown(engine::KeyCode::F) || input_->GetButtonDown(umbrellaButton_)) ChangeParachuteState();
}

bool Parachute::isOpen() const {
    const PlayerController* controller = _playerController.Get();
    return controller && controller->isParachute;
}

void Parachute::SetCaption(const foundation::LanguageDirectory& text) {
    if (engine::Text* caption = _parachuteActionText.Get()) caption->SetText(foundation::UTF::ReadLanguageDirectory(text));
}

void Parachute::UnlockParachute() {
    if (engine::GameObject* button = _parachuteInterface.Get()) button->SetActive(true);
    SetCaption(_flyText);
}

void Parachute::SetFlags(bool open) {
    if (engine::GameObject* model = _parachuteObject.Get()) model->SetActive(open);
    if (engine::Animator* a = _animator.Get()) {
        if (open) a->SetTrigger("Show");
        a->SetBool("isParachute", open);
    }
    if (Player* p = _player.Get())
        if (engine::Animator* a = p->animator.Get()) {
            a->SetBool("isParachute", open);
            if (open) a->SetBool("GoParachute", true);
        }
    SetCaption(open ? _dropText : _flyText);
}

void Parachute::ChangeParachuteState() {
    PlayerController* controller = _playerController.Get();
    if (!controller) return;
    if (!permissionUse && !YG::YG2::saves.playerData.parachuteEquiped) return;
    // On the ground a press is refused in both directions, since landing already closes the
    // umbrella through OffParachute(). Without a PlayerState the test is skipped.
    if (const PlayerState* state = _playerState.Get(); state && state->isGrounded) return;
    controller->isParachute = !controller->isParachute;
    if (!controller->isParachute) {
        SetFlags(false);
        return;
    }
    // Only opening changes the type, because the walking controller does the gliding. Closing
    // leaves the type as it is.
    if (ControllerManager* manager = _controllerManager.Get()) manager->SetControllerType(ControllerType::Default);
    SetFlags(true);
}

void Parachute::OffParachute() {
    PlayerController* controller = _playerController.Get();
    // With the umbrella closed this returns early, so ground tests can call it on each landing
    // without touching the animators or the caption.
    if (!controller || !controller->isParachute) return;
    controller->isParachute = false;
    SetFlags(false);
}

}  // namespace hub
