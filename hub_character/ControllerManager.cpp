/*
 * Moves a character from one controller type to another and brings its views and bicycle pose in
 * line with the new type. Awake looks up the sibling components, Start records the bicycle's pose
 * and then makes the first switch, and SetControllerType does the switching from then on. The
 * order counts: a pose must be recorded before it can be restored, and controllerType is stored
 * before the calls into InputsManager, which reads it back.
 */
#include "hub_character/ControllerManager.h"

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/kit/UISound.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerState.h"
#include "hub_character/vehicles/Bicycle.h"
#include "hub_character/vehicles/PogoStick.h"

namespace hub {

const char* ControllerTypeName(ControllerType type) {
    switch (type) {
        case ControllerType::Default: return "Default";
        case ControllerType::PogoStick: return "PogoStick";
        case ControllerType::Bicycle: return "Bicycle";
        case ControllerType::None: break;
    }
    return "None";
}

void ControllerManager::Awake() {
    _playerState = GetComponent<PlayerState>();
    _inputManager = GetComponent<InputsManager>();
    player = GetComponent<Player>();
    _pogoStick = GetComponent<PogoStick>();
    _bicycle = GetComponent<Bicycle>();
}

void ControllerManager::Start() {
    // With onlyDefault the switch to Bicycle is refused, so there is no pose to return to and
    // nothing is recorded.
    if (!onlyDefault)
        if (engine::Transform* root = _bicycleCharacter.Get()) RecordPose(root);
    if (setControllerType == ControllerType::None) setControllerType = ControllerType::Default;
    // While controllerType is still None even Default differs from it, so the first switch passes
    // the same-type test and runs in full.
    SetControllerType(setControllerType);
    engine::Log::Info(fmt::format("Установлен контроллер: {}", ControllerTypeName(setControllerType)), this);
}

void ControllerManager::RecordPose(engine::Transform* part) {
    boneInitialTransforms[part] = {part->GetLocalPosition(), part->GetLocalRotation()};
    for (engine::Transform* child : part->children()) RecordPose(child);
}

void ControllerManager::ResetToInitialPose() {
    // Parts that died since are skipped: the map keys are only compared, never followed blindly.
    engine::Transform* root = _bicycleCharacter.Get();
    if (!root) return;
    // A lambda cannot name itself, so it is passed to itself as `self`. A part added after the
    // recording is not in the map and keeps its pose, but its children are still visited.
    auto restore = [this](auto& self, engine::Transform* part) -> void {
        if (auto it = boneInitialTransforms.find(part); it != boneInitialTransforms.end())
            part->SetLocalPositionAndRotation(it->second.position, it->second.rotation);
        for (engine::Transform* child : part->children()) self(self, child);
    };
    restore(restore, root);
}

void ControllerManager::SetControllerType(ControllerType type) {
    const PlayerState* state = _playerState.Get();
    // A missing PlayerState counts as not sitting. The same-type test keeps a repeated call from
    // playing the poof again.
    if ((state && state->isSit) || type == controllerType || (onlyDefault && type != ControllerType::Default)) return;
    controllerType = type;

    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayPoof(false);
    if (engine::ParticleSystem* poof = _poofParticle.Get()) poof->Play();
    if (Player* p = player.Get()) p->ControllerState(true);

    if (engine::GameObject* view = _defaultView.Get()) view->SetActive(type == ControllerType::Default);
    if (engine::GameObject* view = _pogoStickView.Get()) view->SetActive(type == ControllerType::PogoStick);
    if (engine::GameObject* view = _bicycleView.Get()) view->SetActive(type == ControllerType::Bicycle);

    if (InputsManager* input = _inputManager.Get()) {
        // JumpDown asks for the current type: on the pogo stick a false clears jump as well as
        // jumpDown, on other types only jumpDown.
        input->JumpDown(false);
        input->Jump(false);
    }
    if (type == ControllerType::PogoStick) {
        if (PogoStick* pogo = _pogoStick.Get()) pogo->ResetScale();
    } else if (type == ControllerType::Bicycle) {
        ResetToInitialPose();
    }
}

}  // namespace hub
