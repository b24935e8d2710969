/*
 * Places, resets and labels a hub character by driving the components gathered in Awake. The
 * teleports funnel through TeleportPlayer, which switches the physical presence off, moves the
 * root and switches it on again; spawn, portal, water and death calls differ in how they pick the
 * point and what they add. Update records the last grounded pose, which the water return later
 * uses. Two coroutines time repeated water falls and the stay outside the hide-and-seek zone, and
 * their handles are emptied at the end so that a set handle means a running one.
 */
#include "hub_character/Player.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "foundation/controls/Interaction.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextLanguage.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/PlayerController.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayerState.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/clothes/ClothPlayer.h"

namespace hub {

// ---- set-up ---------------------------------------------------------------------------------------

void Player::Awake() {
    _controller = GetComponent<engine::CharacterController>();
    playerController = GetComponent<PlayerController>();
    controllerManager = GetComponent<ControllerManager>();
    _outline = GetComponent<engine::Outline>();
    _audioSource = GetComponent<engine::AudioSource>();
    _rigidbody = GetComponent<engine::Rigidbody>();
    _capsuleCollider = GetComponent<engine::CapsuleCollider>();
    // References already assigned in the scene are kept; a lookup only fills the empty ones.
    if (!playerState) playerState = GetComponent<PlayerState>();
    if (!playerCharacteristics) playerCharacteristics = GetComponent<PlayerCharacteristic>();
    if (!playerMovement) playerMovement = GetComponent<PlayerMovement>();
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!thisRealPlayer) agent = GetComponent<engine::NavMeshAgent>();

    // Back in the hub after its first step, the player starts in the spawn area. This runs before
    // any Start, so a return through a portal (placed when the arrival handler starts) wins.
    if (thisRealPlayer && YG::YG2::saves.playerData.boxDestroy && world().activeSceneIndex() == scenes::ToInt(scenes::SceneIndex::Hub))
        TeleportToSpawn();
}


// Falls back to this object's own transform when `player` is unset or its object is gone, so
// callers get a transform to move either way.
engine::Transform* Player::Root() const {
    engine::GameObject* root = player.Get();
    return root ? root->transform() : transform();
}

void Player::Update() {
    PlayerState* state = playerState.Get();
    if (!state) return;
    const float now = Time().time;
    // A point needs the dancer on the ground and neither walking nor running. With a delay of 1
    // and the last point at 10.0, the next one comes on the first frame after 11.0.
    if (state->isDancing && !state->isWalking && !state->isRunning && state->isGrounded &&
        now > _lastDanceDelay + _danceDelay) {
        if (IQuestionManager* quests = FindNeighbour<IQuestionManager>(world()))
            quests->AddQuestionScore(QuestionType::DanceTime, 1, true);
        // Stamped even when no quest manager was found, which also limits the scene search above
        // to once per delay instead of once per frame.
        _lastDanceDelay = now;
    }
    // Nothing is recorded in the air, so during a fall these still hold the spot and facing from
    // before the character left the ground.
    if (thisRealPlayer && state->isGrounded) {
        lastGroundPosition = transform()->GetPosition();
        lastGroundForward = transform()->Forward();
    }
}

// ---- presence -------------------------------------------------------------------------------------

void Player::ControllerState(bool value) {
    // Without a manager the type counts as Default and the capsule controller is left as it is;
    // the body and agent steps below still run.
    const ControllerType type = controllerManager ? controllerManager->controllerType : ControllerType::Default;
    engine::Rigidbody* body = _rigidbody.Get();
    if (controllerManager) {
        engine::CharacterController* controller = _controller.Get();
        if (type == ControllerType::Default || type == ControllerType::Bicycle) {
            if (body) body->SetIsKinematic(true);
            if (controller) controller->SetEnabled(value);
        } else if (controller) {
            // On the other types the capsule controller stays off for both values, since the body
            // moves the character there.
            controller->SetEnabled(false);
        }
    }
    if (body) {
        engine::CapsuleCollider* capsule = _capsuleCollider.Get();
        if (type == ControllerType::PogoStick) {
            if (capsule) capsule->SetEnabled(value);
            body->SetInterpolation(value ? engine::RigidbodyInterpolation::Interpolate
                                         : engine::RigidbodyInterpolation::None);
            // Speed gathered before the switch is dropped, so a teleport on the pogo stick does
            // not carry the old fall or bounce to the new place.
            body->SetVelocity({0, 0, 0});
            body->SetIsKinematic(!value);
        } else {
            // Off the pogo stick the body and its capsule stay out of the simulation whatever
            // `value` is.
            if (capsule) capsule->SetEnabled(false);
            body->SetInterpolation(engine::RigidbodyInterpolation::None);
            body->SetVelocity({0, 0, 0});
            body->SetIsKinematic(true);
        }
    }
    if (engine::NavMeshAgent* a = agent.Get()) {
        a->SetEnabled(value);
        // The agent follows the character to where it was placed.
        if (value) a->Warp(Root()->GetPosition());
    }
}

// ---- teleports ------------------------------------------------------------------------------------

void Player::TeleportPlayer(engine::Vector3 position) {
    // The position is written while the presence is off, so neither the capsule controller, the
    // body nor the agent works against the move. The closing call turns the presence on even if it
    // was off before the teleport.
    ControllerState(false);
    Root()->SetPosition(position);
    ControllerState(true);
    // The prompt is the real player's; a bot moving about leaves it alone.
    if (!thisRealPlayer) return;
    if (foundation::InteractionManager* prompt = foundation::InteractionManager::instance.Get()) {
        if (foundation::Interaction* current = prompt->currentInteraction.Get()) current->StopCheck();
        prompt->NullInteraction();
    }
}

void Player::TeleportToSpawn() {
    PlayersManager* registry = PlayersManager::instance.Get();
    // The instance can still be empty, for example when Awake calls this, so the scene is searched
    // as a fallback.
    if (!registry) registry = world().FindObjectOfType<PlayersManager>(true);
    const engine::Renderer* area = registry ? registry->spawnRenderer.Get() : nullptr;
    if (!area) {
        engine::Log::Warning("[Player] The scene has no spawn area; the character stays where it is", this);
        return;
    }
    const engine::Bounds b = area->bounds();
    engine::Random& random = engine::Random::Shared();
    // With centre (10, 2, 0) and extents (4, 1, 3), x falls in 6 to 14, z in -3 to 3, and y is 1.
    // Separate locals fix the order of the two draws from the shared generator.
    const float x = random.Range(b.center.x - b.extents.x, b.center.x + b.extents.x);
    const float z = random.Range(b.center.z - b.extents.z, b.center.z + b.extents.z);
    TeleportPlayer(engine::Vector3{x, b.center.y - b.extents.y, z});
}

void Player::TeleportToPortals() {
    if (const engine::Transform* point = _portalPoints.Get()) TeleportPlayer(point->GetPosition());
}

void Player::WaterTeleport() {
    const engine::Vector3 spot = lastGroundPosition;
    const engine::Vector3 facing = lastGroundForward;
    ++deathCount;
    // One watch covers a whole series: later falls only raise the count and do not restart its
    // time.
    if (!fallWatch_) fallWatch_ = StartCoroutine(FallWatch());
    // From a last spot of (0, 0, 10) facing (0, 0, 1) the player returns to (0, 0, 5), away from
    // the edge just crossed. The third fall also lands here first; the watch then moves the player
    // to the spawn area.
    TeleportPlayer(spot - facing * WATER_BACK_DISTANCE);
}

engine::Routine Player::FallWatch() {
    engine::Log::Info("Корутина началась!", this);
    float timer = 0;
    // Falls at 0, 1 and 2.5 s bring the count to 3 and end the loop early. With falls at 0, 2 and
    // 3.5 s the watch times out at 2, and the last fall opens a new watch with a count of 1.
    while (timer < FALL_WATCH_SECONDS && deathCount < FALLS_TO_SPAWN) {
        timer += Time().deltaTime;
        co_await engine::NextFrame();
    }
    if (deathCount >= FALLS_TO_SPAWN) {
        engine::Log::Info("Корутина завершена из-за deathCount >= 3!", this);
        deathCount = 0;
        TeleportToSpawn();
    } else {
        engine::Log::Info("Корутина завершена по таймауту (3 секунды)", this);
    }
    deathCount = 0;
    // Emptying the handle lets the next water fall start a new watch.
    fallWatch_ = {};
}

void Player::Death() {
    if (const engine::Transform* point = checkpoint.Get())
        TeleportPlayer(point->GetPosition());
    else
        TeleportToSpawn();
    if (engine::ParticleSystem* stun = _stunParticle.Get()) stun->Play();
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->SetPitch(engine::Random::Shared().Range(0.95f, 1.0f));
        if (_stunSound) source->PlayOneShot(_stunSound);
    }
}

void Player::Respawn() {
    if (const engine::Transform* point = checkpoint.Get())
        TeleportPlayer(point->GetPosition());
    else
        TeleportToSpawn();
}

void Player::KillerDeath(bool forwardKill) {
    // A bot goes back to the spawn area whatever `forwardKill` says; for the real player a false
    // value does nothing.
    if (!thisRealPlayer) {
        TeleportToSpawn();
        return;
    }
    if (!forwardKill) return;
    if (IKillerRound* round = FindNeighbour<IKillerRound>(world())) round->Defeat();
    gameObject()->SetActive(false);
    if (PlayerState* state = playerState.Get()) state->isDeath = true;
}

// ---- hide-and-seek --------------------------------------------------------------------------------

void Player::SetDeathZone(bool state) {
    playerInDeathZone = state;
    if (!thisRealPlayer) return;
    if (engine::GameObject* panel = _deathPanelTimer.Get()) panel->SetActive(state);
    // An earlier countdown is stopped first, so two can't run together: a repeated true starts
    // again from the full time, and false just cancels.
    if (deathCountdown_) {
        StopCoroutine(deathCountdown_);
        deathCountdown_ = {};
    }
    if (state) deathCountdown_ = StartCoroutine(DeathCountdown());
}

engine::Routine Player::DeathCountdown() {
    float timer = DEATH_ZONE_SECONDS;
    while (timer > 0) {
        if (engine::Text* text = _timerText.Get()) {
            // In the player's language, as every other text they read.
            switch (foundation::DeviceTextLanguage()) {
                case foundation::TextLanguage::Russian: text->SetText(fmt::format("осталось {:.1f} секунд", timer)); break;
                case foundation::TextLanguage::Turkish: text->SetText(fmt::format("{:.1f} saniye kaldi", timer)); break;
                case foundation::TextLanguage::English: text->SetText(fmt::format("{:.1f} seconds left", timer)); break;
            }
        }
        timer -= Time().deltaTime;
        co_await engine::NextFrame();
    }
    // Cleared before the round is ended, so that a SetDeathZone call arising from that end does
    // not try to stop this routine while it is still executing. The panel is not hidden here;
    // SetDeathZone(false) does that.
    deathCountdown_ = {};
    if (IHideAndSeekRound* round = FindNeighbour<IHideAndSeekRound>(world())) round->EndHideAndSeek();
}

void Player::Caught() {
    isCaptured = true;
    if (caughtEffect) {
        engine::GameObject* effect = world().Instantiate(caughtEffect);
        // Placed before a bot is teleported below, so the effect appears where the character was
        // caught.
        if (effect) effect->transform()->SetPosition(Root()->GetPosition() + engine::Vector3{0, CAUGHT_EFFECT_HEIGHT, 0});
    }
    IHideAndSeekRound* round = FindNeighbour<IHideAndSeekRound>(world());
    if (thisRealPlayer) {
        if (round) round->EndHideAndSeek();
    } else {
        TeleportToSpawn();
    }
    SetOutline(false);
    // Runs for the real player too, after the round has already been told to end.
    if (round) round->CaughtMinus();
}

void Player::SetSeeker(bool seeker) {
    isSeeker = seeker;
    SetOutline(seeker);
}

void Player::SetOutline(bool state) {
    if (engine::Outline* outline = _outline.Get()) outline->SetEnabled(state);
}

// ---- labels and states ----------------------------------------------------------------------------

void Player::SetNickname(const std::string& name) {
    if (thisRealPlayer) return;
    if (engine::Text* label = nickname.Get()) label->SetText(name);
}

void Player::SetStateNickname(bool state) {
    if (thisRealPlayer) return;
    if (engine::Text* label = nickname.Get()) label->gameObject()->SetActive(state);
}

void Player::SetDanceState(bool state) {
    // Update reads this flag to award the dance quest points, while the animator gets its own
    // copy; both must change together.
    if (PlayerState* s = playerState.Get()) s->isDancing = state;
    if (engine::Animator* a = animator.Get()) a->SetBool("isDancing", state);
}

void Player::SetCombatState(bool isCombat) {
    if (PlayerState* s = playerState.Get()) s->isCombat = isCombat;
    if (engine::Animator* a = animator.Get()) a->SetBool("isCombat", isCombat);
}

void Player::SitDown(const engine::Transform& sitPoint) {
    if (PlayerState* s = playerState.Get()) s->isSit = true;
    ControllerState(false);
    if (PlayerController* controller = playerController.Get()) controller->StopControllerAwait();
    // Moved directly instead of through TeleportPlayer because the rotation is set as well; the
    // interaction prompt is therefore left alone.
    Root()->SetPositionAndRotation(sitPoint.GetPosition(), sitPoint.GetRotation());
    ControllerState(true);
}

void Player::SetCloth(int id) {
    // An unset dresser or one of another type gives null from the cast, and the call does nothing.
    // `gender` must be filled beforehand, as InitializationPlayer does from the save; otherwise
    // its default 0 is passed.
    if (auto* dresser = dynamic_cast<ClothPlayer*>(clothPlayer.Get())) dresser->SetCloth(id, YG::Gender(gender));
}

void Player::InitializationPlayer() { gender = int(YG::YG2::saves.playerData.gender); }

void Player::UpdateDisplayAttribute() {
    // The bonus is shown once, then cleared.
    const float bonus = bounsSpeed;
    // Cleared before the view is checked, so a bonus with no display is dropped and does not turn
    // up later.
    bounsSpeed = 0;
    engine::Text* view = attribute_speed_view.Get();
    if (!view) return;
    const float base = playerCharacteristics ? playerCharacteristics->PLAYER_DEFAULT_MOVE_SPEED : 1.0f;
    // The bonus is shown beside the total and not added to it: base 5, attribute 1.5 and bonus 0.5
    // read as 6.5 followed by a green 0.5. Without characteristics the base is 1.
    std::string text = fmt::format("{}", base + additionalAttributes.speed);
    if (bonus > 0) text += fmt::format(" +(<color=green>{}</color>)", bonus);
    view->SetText(text);
}

}  // namespace hub
