/*
 * Throws the real player who touches the trampoline and reports the landing to the quest manager.
 * OnTriggerEnter picks the jump by the active controller, then scores by the mark, then plays the
 * animation and sound. The mark itself is set from outside through SetStateRight, which the quest
 * manager calls when it draws a new set.
 */
#include "hub_world/quests/Battot.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/kit/UISound.h"
#include "foundation/pickups/HideTrigger.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/vehicles/PogoStick.h"
#include "hub_world/quests/QuestionManager.h"

namespace hub {

void Battot::SetStateRight(bool state) {
    engine::MeshRenderer* mesh = meshRenderer.Get();
    // Returns before isRightBattot is touched, so the flag and the visible material cannot
    // disagree.
    if (!mesh) return;
    isRightBattot = state;
    mesh->sharedMaterial = state ? _rightMaterial : _defaultMaterial;
}

void Battot::OnTriggerEnter(engine::Collider& other) {
    if (!foundation::HideTrigger::IsRealPlayer(other)) return;
    Player* player = other.gameObject()->GetComponentInParent<Player>(true);
    if (!player) return;

    // The throw: the walking controller's jump (which also scores a jump), or a stronger bounce on
    // the pogo stick.
    const ControllerManager* controllers = player->controllerManager.Get();
    // A player without a controller manager is treated as walking.
    if (!controllers || controllers->controllerType != ControllerType::PogoStick) {
        if (PlayerController* walking = player->playerController.Get()) walking->SetJump(force, minusJump);
    } else {
        engine::Log::Info("Pogo battot", this);
        // With the default force of 12 the pogo stick gets 12 x 1.5 = 18.
        if (PogoStick* pogo = player->gameObject()->GetComponent<PogoStick>()) pogo->SetJump(force * kPogoForceScale);
    }

    foundation::UISound* sound = foundation::UISound::manager.Get();
    if (isQuestionBattot)
        if (QuestionManager* quests = QuestionManager::instance.Get()) {
            // The mark is read before the score is added, because AddQuestionScore may redraw or
            // clear the marks, this trampoline's included.
            if (isRightBattot) {
                if (sound) sound->PlaySucsessful(false);
                quests->AddQuestionScore(QuestionType::JumpBattot, 1, true);
            } else {
                quests->SubstractionQuestionScore(QuestionType::JumpBattot, 1);
            }
        }
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Jump");
    if (sound) sound->PlaySound(sound->_battotSound, true);
}

}  // namespace hub
