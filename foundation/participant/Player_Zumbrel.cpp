/*
 * Collects a participant's parts at creation and turns requests from the rest of the game into
 * changes of speed, jump, place and posture. Speed requests all start from BaseSpeed and end in
 * ApplySpeed, so none builds on an earlier one. A push runs from Push through EnableRagdoll to the
 * ragdoll helper's impulse, and a coroutine later calls StandUp, which undoes the steps. The
 * state's `isRagdoll` flag links the two ends: while it is set, Push returns at once.
 */
#include "foundation/participant/Player_Zumbrel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Text.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayerMovement_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/RagdollHelper.h"

namespace zumbrel {
namespace {

// The real player's own name in the device language.
const char* RealPlayerName(std::string_view languageCode) {
    // Only the first two characters count, so "ru-RU" is read as "ru"; an empty code falls through
    // to "You". The comparison is case-sensitive.
    std::string_view code = languageCode.substr(0, 2);
    if (code == "ko") return "당신";
    if (code == "ru") return "Вы";
    if (code == "tr") return "Siz";
    return "You";
}

}  // namespace

// ---- creation -------------------------------------------------------------------------------------

void Player_Zumbrel::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    ragdollHelper = gameObject()->GetComponentInChildren<RagdollHelper>(true);
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    playerState = GetComponent<PlayerState_Zumbrel>();
    playerCharacteristics = GetComponent<PlayerCharacteristic_Zumbrel>();
    playerMovement = GetComponent<PlayerMovement_Zumbrel>();
    if (thisRealPlayer) {
        _controller = GetComponent<engine::CharacterController>();
        playerController = GetComponent<PlayerController_Zumbrel>();
    }
    if (!player) player = gameObject();
    // Remembered once, before any doubling, as the value SetX2Jump starts from and returns to.
    if (const PlayerCharacteristic_Zumbrel* c = playerCharacteristics.Get()) defaultJump = c->PLAYER_JUMP_STRENGTH;
}

void Player_Zumbrel::Start() { localMoney = START_LOCAL_MONEY; }

void Player_Zumbrel::InitializationPlayer() {
    // The helper has no bodies to release or push until this call has collected them.
    if (RagdollHelper* ragdoll = ragdollHelper.Get()) ragdoll->Initialize(transform(), animator.Get());
    const auto* language = world().GetService<engine::DeviceLanguage>();
    nickname = RealPlayerName(language ? std::string_view(language->code()) : std::string_view{});
    engine::Log::Info("Инициализация игрока", this);
}

void Player_Zumbrel::InitializationNPC(std::string nick) {
    engine::Log::Info("Инициализация бота: " + nick, this);
    if (RagdollHelper* ragdoll = ragdollHelper.Get()) ragdoll->Initialize(transform(), animator.Get());
    nickname = std::move(nick);
    // The labels read `nickname`, because `nick` has been moved from by now.
    if (engine::Text* view = _nicknameView.Get()) view->SetText(nickname);
    if (engine::Text* table = nicknameTable.Get()) table->SetText(nickname);
    engine::Log::Info("Инициализация НПС", this);
}

// ---- movement changes -----------------------------------------------------------------------------

float Player_Zumbrel::BaseSpeed() const {
    // With a default of 1 and an extra speed of 0.5 the base is 1.5: doubled it is 3, slowed it is
    // 1.125.
    const PlayerCharacteristic_Zumbrel* c = playerCharacteristics.Get();
    return (c ? c->PLAYER_DEFAULT_MOVE_SPEED : 1.0f) + additionalAttributes.speed;
}

void Player_Zumbrel::ApplySpeed(float speed) {
    if (PlayerMovement_Zumbrel* movement = playerMovement.Get()) movement->SetSpeed(speed);
}

void Player_Zumbrel::SetX2Jump(bool state) {
    // Doubles the remembered strength, not the current one: from 10, switching on twice still
    // gives 20.
    if (PlayerCharacteristic_Zumbrel* c = playerCharacteristics.Get())
        c->PLAYER_JUMP_STRENGTH = state ? defaultJump * 2 : defaultJump;
}

void Player_Zumbrel::SetX2Speed(bool state) { ApplySpeed(BaseSpeed() * (state ? 2.0f : 1.0f)); }

// Switching this off applies the plain base, which also ends a doubling set earlier; `thisX2Speed`
// is not consulted here.
void Player_Zumbrel::SetSlowSpeed(bool state) { ApplySpeed(BaseSpeed() * (state ? 0.75f : 1.0f)); }

void Player_Zumbrel::UpdateDisplayAttribute(bool) { ApplySpeed(BaseSpeed() * (thisX2Speed ? 2.0f : 1.0f)); }

void Player_Zumbrel::UpdatePetsCharacteristics() {
    // Summed afresh from zero, so calling again doesn't add the pets twice. Empty points and
    // points without a pet add nothing.
    multiplier = 0;
    for (const auto& point : petsPoints)
        if (const minigames::PetPoints* p = point.Get(); p && p->pet) multiplier += p->pet->multiplier;
}

// ---- places ---------------------------------------------------------------------------------------

engine::Transform* Player_Zumbrel::RootTransform() const {
    engine::GameObject* root = player.Get();
    return root ? root->transform() : transform();
}

void Player_Zumbrel::ControllerState(bool value) {
    if (engine::CharacterController* controller = _controller.Get()) controller->SetEnabled(value);
}

void Player_Zumbrel::TeleportPlayer(engine::Vector3 position) {
    // The root is moved while the controller is off, so the two don't compete over the position.
    // The controller ends up enabled, whatever it was before.
    ControllerState(false);
    RootTransform()->SetPosition(position);
    ControllerState(true);
}

void Player_Zumbrel::TeleportBase() {
    if (engine::Transform* target = _base.Get()) TeleportPlayer(target->GetPosition());
}

void Player_Zumbrel::TeleportShop() {
    if (engine::Transform* target = _shop.Get()) TeleportPlayer(target->GetPosition());
}

void Player_Zumbrel::Fall() { TeleportPlayer(spwanPosition); }

void Player_Zumbrel::Respawn() { TeleportPlayer(spwanPosition); }

// ---- pushes ---------------------------------------------------------------------------------------

void Player_Zumbrel::Push(engine::Vector3 attackerPosition, float, bool byRealPlayer) {
    PlayerState_Zumbrel* state = playerState.Get();
    // Keeps a participant that is already down from being thrown again and from getting a second
    // stand-up timer.
    if (state && state->isRagdoll) return;
    // Comes before the impulse, since kinematic bodies don't respond to forces.
    EnableRagdoll();
    if (RagdollHelper* ragdoll = ragdollHelper.Get()) ragdoll->PushPlayer(attackerPosition, PUSH_IMPULSE, byRealPlayer);
}

void Player_Zumbrel::EnableRagdoll() {
    // An animator left running would keep writing its pose over the bones that physics now moves.
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    // The helper sets `isRagdoll` itself as it releases the bodies; without a helper the flag is
    // set here, so that Push and other readers still see the fall.
    if (RagdollHelper* ragdoll = ragdollHelper.Get())
        ragdoll->Enable();
    else if (PlayerState_Zumbrel* state = playerState.Get())
        state->isRagdoll = true;
    ControllerState(false);
    if (!thisRealPlayer) {
        if (engine::Behaviour* a = agent.Get()) a->SetEnabled(false);
        if (engine::Behaviour* npc = npcController.Get()) npc->SetEnabled(false);
    }
    StartCoroutine(StandUpLater());
}

engine::Routine Player_Zumbrel::StandUpLater() {
    co_await engine::WaitForSeconds(STAND_UP_DELAY_SECONDS);
    StandUp();
}

void Player_Zumbrel::StandUp() {
    // The order mirrors the fall: the bodies become kinematic first, then the animator comes back
    // on, because PlayStandingUp needs it to play the stand-up state.
    if (RagdollHelper* ragdoll = ragdollHelper.Get()) ragdoll->Disable();
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
    if (RagdollHelper* ragdoll = ragdollHelper.Get())
        ragdoll->PlayStandingUp(nullptr);
    else if (PlayerState_Zumbrel* state = playerState.Get())
        state->isRagdoll = false;
    if (!thisRealPlayer) {
        if (engine::Behaviour* a = agent.Get()) a->SetEnabled(true);
        if (engine::Behaviour* npc = npcController.Get()) npc->SetEnabled(true);
    }
    // Last, because PlayStandingUp has just moved the root to where the body lies; the controller
    // resumes from that place.
    ControllerState(true);
}

}  // namespace zumbrel
