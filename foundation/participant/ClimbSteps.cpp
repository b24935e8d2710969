/*
 * Runs ladder climbing: finds a ladder, moves the character along it, wears strength down, turns
 * distance into coins, handles the jump off and banks the coins. CheckLadder decides whether the
 * character is latched; then either ClimbLadder (stick) or AutoClimbRoutine moves it, and both
 * feed _distanceClimbed and IncomeStep. BreakLadder clears _ladderTarget, which BankClimbCoins
 * waits for before paying. A jump shuts two latch gates, one reopened by a timer and the other by
 * landing.
 */
#include "foundation/participant/ClimbSteps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/participant/ClimbWing.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "foundation/wallets/WalletMath.h"

namespace zumbrel {
namespace {

using engine::Vector3;
namespace math = engine::math;

struct AnimatorIds {
    int ladderStrength = engine::Animator::StringToHash("ladderStrength");
    int goLadder = engine::Animator::StringToHash("goLadder");
    int isLadder = engine::Animator::StringToHash("isLadder");
    int ladderJumpFall = engine::Animator::StringToHash("LadderJumpFall");
};
// The names are hashed once, on the first call, and the ids are reused by the per-frame animator
// writes.
const AnimatorIds& Ids() {
    static const AnimatorIds ids;
    return ids;
}

constexpr float kStrengthTolerance = 1e-5f;

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------------

void ClimbSteps::Awake() {
    _controller = GetComponent<PlayerController_Zumbrel>();
    _playerState = GetComponent<PlayerState_Zumbrel>();
    _inputs = GetComponent<InputsManager_Zumbrel>();
    _character = GetComponent<engine::CharacterController>();
    _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // Held as a plain component and cast back in WingMultiplier. Without wings the cast gives null
    // and the multiplier counts as 0.
    _wings = dynamic_cast<engine::Component*>(GetComponent<ClimbWing>());
    if (PlayerController_Zumbrel* controller = _controller.Get()) controller->AttachClimbSteps(this);
}

void ClimbSteps::Start() {
    _canCheckLadder = true;
    // Remembers that this scene shows climb coins. Without it BankWaitingCoins does nothing, and
    // it stays set even if the view is already gone when OnDestroy runs.
    bankable_ = bool(_moneyCollectView);
    // A strength bonus granted before this scene began is taken through the same switch, so its
    // end takes back exactly what it added here.
    for (services::ISessionInfo* bonuses : world().FindObjectsOfType<services::ISessionInfo>())
        if (bonuses->IsStrengthActive()) {
            SetLadderX2(true);
            // One active bonus is enough, since SetLadderX2 ignores a repeated true.
            break;
        }
}

float ClimbSteps::WingMultiplier() const {
    const ClimbWing* wing = dynamic_cast<const ClimbWing*>(_wings.Get());
    return wing ? wing->WingMultiplier() : 0.0f;
}

void ClimbSteps::AttachWings(ClimbWing* wings) { _wings = dynamic_cast<engine::Component*>(wings); }

// Under the default rounding mode halves go to the even number: a multiplier of 0 pays 1, 1 gives
// 1.5 and pays 2, and 3 gives 2.5 and also pays 2.
int ClimbSteps::CoinsPerStep(float m) { return int(std::nearbyint(1.0 + double(m) * 0.5)); }

void ClimbSteps::SetAnimatorStrength(float value) {
    if (engine::Animator* a = _animator.Get()) a->SetFloat(Ids().ladderStrength, value);
}

// ---- strength -------------------------------------------------------------------------------------

void ClimbSteps::SetLadderX2(bool state) {
    if (state) {
        // A repeated call must not add the bonus twice. It goes on both the current and the
        // default strength, so the wear between them is unchanged.
        if (_x2Active) return;
        _x2Active = true;
        ladderStrength += LADDER_X2_BONUS;
        _defaultLadderStrength += LADDER_X2_BONUS;
        return;
    }
    if (!_x2Active) return;
    _x2Active = false;
    // Worn below the bonus, the strength would turn negative and the stick would climb down.
    ladderStrength = std::max(MIN_LADDER_STRENGTH, ladderStrength - LADDER_X2_BONUS);
    // The default never wears, so it gives back the full bonus without a floor.
    _defaultLadderStrength -= LADDER_X2_BONUS;
}

void ClimbSteps::SetWingStrength() { ladderStrength = _defaultLadderStrength + WingMultiplier(); }

void ClimbSteps::RestoreStrength() {
    // The tolerance treats float residue as no wear. Beyond it the strength returns to the default
    // plus wings, and the unfinished step is dropped.
    if (std::fabs(ladderStrength - _defaultLadderStrength) <= kStrengthTolerance) return;
    ladderStrength = _defaultLadderStrength + WingMultiplier();
    SetAnimatorStrength(ladderStrength);
    _distanceClimbed = 0;
}

// ---- latching -------------------------------------------------------------------------------------

void ClimbSteps::LatchAndClimb() {
    if (!_ladderEye) return;
    // Must run first: it may latch, break the latch or start the auto-climb, and the line below
    // depends on all three. The stick is skipped during an auto-climb so that the character is not
    // moved twice in a frame.
    CheckLadder();
    if (_playerState && _playerState->onLadder && !_isAutoClimbing) ClimbLadder();
}

void ClimbSteps::CheckLadder() {
    // Two separate gates: the first is shut for a set time after a jump off, the second until the
    // character lands. While either is shut nothing below runs, including the animator update.
    if (!_canCheckLadder || !_canLatchToLadder) return;
    PlayerState_Zumbrel* state = _playerState.Get();
    PlayerController_Zumbrel* controller = _controller.Get();
    engine::Transform* eye = _ladderEye.Get();
    if (!state || !controller || !eye) return;

    int n = engine::Physics::OverlapSphereNonAlloc(world(), eye->GetPosition(), LATCH_RADIUS, overlaps_, _ladderLayer,
                                                   engine::QueryTriggerInteraction::Collide);
    engine::Collider* ladder = nullptr;
    for (int i = 0; i < n && !ladder; ++i) {
        engine::Collider* c = overlaps_[size_t(i)];
        // The query also reports triggers, but only a solid collider counts as a ladder. The first
        // one in the buffer is taken, without comparing distances.
        if (c && !c->isTrigger()) ladder = c;
    }

    if (ladder) {
        if (!state->onLadder) Show(_ladderUI, true);
        state->onLadder = true;
        _jumpedFromLadder = false;
        controller->currentJumpCount = controller->defaultJumpCount;
        // Sideways speed is cancelled when the ladder becomes the target, so the approach run does
        // not carry the character past it. Later passes on the same ladder skip this.
        if (_ladderTarget.Get() != ladder->transform()) {
            controller->velocity.x = 0;
            controller->velocity.z = 0;
            _ladderTarget = ladder->transform();
        }
        if (_autoClimbEnabled && !_isAutoClimbing) StartAutoClimb();
    } else if (state->onLadder) {
        // No solid ladder is in reach any more, for example after climbing past its top.
        Show(_ladderUI, false);
        BreakLadder();
    }

    if (state->onLadder) {
        // _useLadder still holds the value from the previous pass, so the trigger fires on
        // latching and not on every pass.
        if (!_useLadder) {
            _distanceClimbed = 0;
            if (engine::Animator* a = _animator.Get()) a->SetTrigger(Ids().goLadder);
        }
        if (engine::Transform* target = _ladderTarget.Get()) {
            Vector3 offset = target->GetPosition() - transform()->GetPosition();
            // Ignoring height keeps the character upright while it turns to the ladder. An offset
            // of about 1e-5 or less (1e-10 squared) gives no usable direction, so the turn is
            // skipped.
            offset.y = 0;
            if (math::SqrMagnitude(offset) > 1e-10f)
                transform()->SetRotation(math::Slerp(transform()->GetRotation(), math::LookRotation(offset),
                                                     TURN_FACTOR * Time().deltaTime));
        }
    }
    _useLadder = state->onLadder;

    // Stepping off at the bottom: the target stays, so what was earned waits for a later break.
    if (state->isGrounded && state->onLadder && _inputs && _inputs->inputDirection.y <= -0.1f) {
        Show(_ladderUI, false);
        state->onLadder = false;
    }
    // Written last because the step-off above may just have cleared onLadder.
    if (engine::Animator* a = _animator.Get()) a->SetBool(Ids().isLadder, state->onLadder);
}

// Leaves moneyCollect untouched: clearing the target is what allows BankClimbCoins to pay it.
// Distance short of a full step is lost.
void ClimbSteps::BreakLadder() {
    StopAutoClimb();
    _ladderTarget.Reset();
    Show(_ladderUI, false);
    if (PlayerState_Zumbrel* state = _playerState.Get()) {
        state->onLadder = false;
        state->isClimbing = false;
    }
    _distanceClimbed = 0;
}

// ---- climbing -------------------------------------------------------------------------------------

void ClimbSteps::ClimbLadder() {
    PlayerState_Zumbrel* state = _playerState.Get();
    if (!state) return;
    float dt = Time().deltaTime;
    float stickY = _inputs ? _inputs->inputDirection.y : 0.0f;
    float speed = stickY * ladderStrength;  // before this frame's income step

    if (speed == 0) {
        state->isClimbing = false;
    } else {
        state->isClimbing = true;
        // With the stick at 0.5, strength 4 and a 0.02 s frame, speed is 2 and the frame adds
        // 0.04.
        _distanceClimbed += std::fabs(speed * dt);  // climbing down counts as well
        if (_distanceClimbed >= LADDER_DISTANCE_DECREMENT) IncomeStep();
    }
    // Strength 5 reaches the animator as 1. The stick's direction is not passed on; only a centred
    // stick gives 0.
    SetAnimatorStrength(stickY == 0 ? 0.0f : ladderStrength / 5.0f);
    if (engine::CharacterController* c = _character.Get(); c && speed != 0) c->Move(math::kUp * speed * dt);
}

void ClimbSteps::IncomeStep() {
    _distanceClimbed = 0;  // the excess is dropped: at most one step a frame
    // The distance per step is fixed while speed follows strength, so each step takes longer than
    // the last until the floor is reached or the strength is restored.
    ladderStrength = std::max(MIN_LADDER_STRENGTH, ladderStrength - LADDER_STRENGTH_DECREMENT);

    // Stays 0 when no real player is found, and CoinsPerStep(0) still pays 1 coin.
    float multiplier = 0;
    foundation::PlayersManager_Zumbrel* roster = foundation::PlayersManager_Zumbrel::instance.Get();
    if (const Player_Zumbrel* real = roster ? roster->realPlayer.Get() : nullptr)
        multiplier = real->multiplier;
    else
        engine::Log::Error("[ClimbSteps] No real player in the scene's registry; the climb pays without pets", this);
    moneyCollect += CoinsPerStep(multiplier);
    ShowCoins();
}

void ClimbSteps::ShowCoins() {
    if (engine::Text* view = _moneyCollectView.Get()) {
        // A view assigned after Start also switches banking on, from the first time coins are
        // shown in it.
        bankable_ = true;
        view->SetText(foundation::text::TextToSprite("\xF0\x9F\x98\x81") +
                      foundation::UTF_Zumbrel::AbbreviateNumber(moneyCollect));
    }
}

// ---- auto-climb -----------------------------------------------------------------------------------

void ClimbSteps::ToggleAutoClimb() {
    _autoClimbEnabled = !_autoClimbEnabled;
    if (!_autoClimbEnabled) {
        if (engine::Image* image = _autoClimImage.Get()) image->color = _deactiveAutoClimb;
        StopAutoClimb();
    } else {
        if (engine::Image* image = _autoClimImage.Get()) image->color = _activeAutoClim;
        // Covers a character already on a ladder; otherwise CheckLadder starts the climb when it
        // latches.
        if (_playerState && _playerState->onLadder && !_isAutoClimbing) StartAutoClimb();
    }
    engine::Log::Info(std::string("Автоподъем по лестнице: ") + (_autoClimbEnabled ? "ВКЛ" : "ВЫКЛ"), this);
}

void ClimbSteps::StartAutoClimb() {
    // A second routine alongside the first would double both the climb and the income.
    if (_autoClimbCoroutine) StopCoroutine(_autoClimbCoroutine);
    _autoClimbCoroutine = StartCoroutine(AutoClimbRoutine());
}

void ClimbSteps::StopAutoClimb() {
    if (_autoClimbCoroutine) StopCoroutine(_autoClimbCoroutine);
    // A stopped routine never reaches the EndAutoClimb at its own end, so the clean-up is done
    // here. With nothing running this is skipped, which makes repeated calls harmless.
    if (_isAutoClimbing || _autoClimbCoroutine) EndAutoClimb();
}

void ClimbSteps::EndAutoClimb() {
    _isAutoClimbing = false;
    if (PlayerState_Zumbrel* state = _playerState.Get()) state->isClimbing = false;
    SetAnimatorStrength(0);
    _autoClimbCoroutine = {};
}

engine::Routine ClimbSteps::AutoClimbRoutine() {
    _isAutoClimbing = true;
    // Read again each frame: stepping off at the bottom only clears onLadder without calling
    // StopAutoClimb, and the routine ends itself here.
    while (_autoClimbEnabled && _playerState && _playerState->onLadder) {
        float dt = Time().deltaTime;
        float speed = _autoClimbSpeed * ladderStrength;  // before this frame's income step
        _distanceClimbed += std::fabs(ladderStrength * _autoClimbSpeed * dt);
        if (_distanceClimbed >= LADDER_DISTANCE_DECREMENT) IncomeStep();
        SetAnimatorStrength(ladderStrength / 5.0f);
        _playerState->isClimbing = true;
        if (engine::CharacterController* c = _character.Get()) c->Move(math::kUp * speed * dt);
        co_await engine::NextFrame();
    }
    EndAutoClimb();
}

// ---- jump-off, fall and landing ---------------------------------------------------------------------

void ClimbSteps::JumpOff(float force) {
    PlayerController_Zumbrel* controller = _controller.Get();
    if (!controller) return;
    engine::Log::Info("Прыгаем с лестницы", this);
    // On a ladder the character faces it, so up minus forward points up and back at 45 degrees.
    Vector3 away = transform()->Up() - transform()->Forward();
    Vector3 direction = math::Magnitude(away) < 1e-5f ? Vector3{0, 0, 0} : math::Normalized(away);
    // With gravity 9.81 and force 4 the speed is sqrt(39.24), about 6.26, or about 4.43 each
    // upwards and backwards. The max keeps a negative product from giving NaN.
    controller->velocity = direction * std::sqrt(std::max(0.0f, controller->Gravity() * force));
    BreakLadder();
    _isLadderJumpFall = true;
    _ladderJumpTimer = 0;
    // Together with _canCheckLadder below, this keeps the next pass from finding the same ladder
    // still in reach and latching again at once.
    _canLatchToLadder = false;
    _jumpedFromLadder = true;
    _canCheckLadder = false;
    if (engine::Animator* a = _animator.Get()) {
        // CheckLadder returns early while its gates are shut, so it would not clear this flag
        // after the jump.
        a->SetBool(Ids().isLadder, false);
        a->SetTrigger(Ids().ladderJumpFall);
    }
    if (_ladderJumpCheckRoutine) StopCoroutine(_ladderJumpCheckRoutine);
    _ladderJumpCheckRoutine = StartCoroutine(LandingCheck());
    // A cooldown left from an earlier jump would reopen the check too soon for this one.
    if (_relatchRoutine) StopCoroutine(_relatchRoutine);
    _relatchRoutine = StartCoroutine(RelatchCooldown());
}

// Returns true while the jump owns the fall, with velocity changed in place.
bool ClimbSteps::LadderJumpFall(Vector3& velocity, float deltaTime) {
    if (!_isLadderJumpFall) return false;
    float gravity = _controller ? _controller->Gravity() : PlayerController_Zumbrel::FALLBACK_GRAVITY;
    velocity.y -= gravity * _ladderJumpFallSpeedMultiplier * deltaTime;  // no terminal speed
    _ladderJumpTimer += deltaTime;
    // The call that uses up the time still returns true: with a limit of 0.25 and frames of 0.1,
    // the third call clears the flag and the fourth returns false.
    if (_ladderJumpTimer >= _ladderJumpNoControlTime) _isLadderJumpFall = false;
    return true;
}

void ClimbSteps::OnLanded() {
    _isLadderJumpFall = false;
    if (_ladderJumpCheckRoutine) {
        // Stopping the watch keeps it from reporting a missed landing. It then skips its own last
        // lines, so the handle and flag are reset here.
        StopCoroutine(_ladderJumpCheckRoutine);
        _ladderJumpCheckRoutine = {};
        _isCheckingLadderLanding = false;
    }
    // Landings that do not follow a ladder jump end here, without reopening the latch or playing
    // the effect.
    if (!_jumpedFromLadder) return;
    _canLatchToLadder = true;
    _jumpedFromLadder = false;
    if (engine::ParticleSystem* effect = _groundEffect.Get()) effect->Play();
}

engine::Routine ClimbSteps::LandingCheck() {
    _isCheckingLadderLanding = true;
    float airborne = 0;
    while (airborne < LADDER_JUMP_CHECK_TIME) {
        // Waits before the first test because isGrounded may still hold its value from before the
        // jump.
        co_await engine::NextFrame();
        if (_playerState && _playerState->isGrounded) break;
        airborne += Time().deltaTime;
    }
    // True only on a timeout: a landing breaks out before the frame's time is added, leaving
    // airborne below the limit.
    if (airborne >= LADDER_JUMP_CHECK_TIME) {
        if (engine::Animator* a = _animator.Get()) a->SetTrigger(Ids().ladderJumpFall);
        engine::Log::Warning("Игрок не приземлился после прыжка с лестницы!", this);
    }
    _isCheckingLadderLanding = false;
    _ladderJumpCheckRoutine = {};
}

engine::Routine ClimbSteps::RelatchCooldown() {
    co_await engine::WaitForSeconds(RELATCH_COOLDOWN);
    // Reopens only the timed gate; latching still waits for OnLanded.
    _canCheckLadder = true;
    _relatchRoutine = {};
}

// ---- banking --------------------------------------------------------------------------------------

void ClimbSteps::BankClimbCoins() {
    // The target survives stepping off at the bottom, so those coins wait until a real break.
    if (!_moneyCollectView || _ladderTarget) return;
    if (moneyCollect > 0) {
        int amount = moneyCollect;
        // Cleared before paying, so a banking call made from inside AddCoins would find nothing
        // left to pay twice.
        moneyCollect = 0;
        if (services::IValueSystem_Drevik* wallet = services::FindInScene<services::IValueSystem_Drevik>(world())) {
            wallet->AddCoins(amount);
        } else {
            engine::Log::Warning("[ClimbSteps] The scene holds no tower wallet; the climb coins go to the record", this);
            YG::PlayerData& p = YG::YG2::saves.playerData;
            p.drevikBalance = foundation::AddToBalance(p.drevikBalance, amount);
            YG::YG2::SaveProgress();
        }
    }
    ShowCoins();
}

// Saves unpaid coins when the app pauses or quits or the object is destroyed. It pays even with a
// ladder still targeted, and straight into the record instead of through the wallet.
void ClimbSteps::BankWaitingCoins(bool flush) {
    if (moneyCollect <= 0 || !bankable_) return;
    YG::PlayerData& p = YG::YG2::saves.playerData;
    engine::Log::Info("[ClimbSteps] Banking " + std::to_string(moneyCollect) + " climb coins left on a ladder", this);
    p.drevikBalance = foundation::AddToBalance(p.drevikBalance, moneyCollect);
    // Pause, quit and destroy can follow one another; the zero makes the later calls return at
    // once.
    moneyCollect = 0;
    YG::YG2::SaveProgress();
    // Pause and quit ask for the pending save to go out now, while OnDestroy leaves it to
    // SaveProgress.
    if (flush) YG::YG2::FlushPendingSave();
}

void ClimbSteps::OnApplicationPause(bool paused) {
    if (paused) BankWaitingCoins(true);
}

void ClimbSteps::OnApplicationQuit() { BankWaitingCoins(true); }

void ClimbSteps::OnDestroy() { BankWaitingCoins(false); }

}  // namespace zumbrel
