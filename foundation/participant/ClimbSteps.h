// ClimbSteps: the ladder side of the real player's controller. It latches the character onto
// ladders, climbs them by the stick or by itself (auto-climb), wears the climbing strength down by
// 0.1 every metre (never below 0.1) and restores it on the ground, earns coins for every metre and
// banks them into the tower wallet once the player stands on the ground off a ladder, and throws
// the player off a ladder on a jump, with a stronger fall and a short wait before the next latch.
//
// PlayerController_Zumbrel calls it at fixed points of its frame (latch and climb, landing,
// strength restore, the jump-off's fall, banking, jump-off) and offers its public operations under
// the same names; a character without this component simply never climbs.
//
// Coins earned on a ladder left by stepping off at the bottom wait for a later break of the ladder;
// when the scene ends, or the application is paused or quits first, they are banked then, so they
// are never lost with the scene.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class CharacterController;
class Collider;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace zumbrel {

class ClimbWing;
class InputsManager_Zumbrel;
class PlayerController_Zumbrel;
class PlayerState_Zumbrel;

class ClimbSteps : public engine::Behaviour {
public:
    static constexpr float LADDER_DISTANCE_DECREMENT = 1.0f;  // metres climbed per income step
    static constexpr float LADDER_STRENGTH_DECREMENT = 0.1f;  // strength lost per income step
    static constexpr float MIN_LADDER_STRENGTH = 0.1f;        // the strength never falls below it
    static constexpr float LADDER_X2_BONUS = 5.0f;            // the timed strength bonus
    static constexpr float LADDER_JUMP_CHECK_TIME = 0.5f;     // seconds before a missing landing is told
    static constexpr float LATCH_RADIUS = 0.75f;              // the ladder probe around the eye
    static constexpr float RELATCH_COOLDOWN = 1.0f;           // seconds after a jump-off
    static constexpr float TURN_FACTOR = 20.0f;               // the body turns to the ladder, per second

    // ---- scene values -------------------------------------------------------------------------
    engine::Ref<engine::Transform> _ladderEye;         // centre of the probe; none: no climbing
    uint32_t _ladderLayer = 0;                          // what counts as a ladder
    float _defaultLadderStrength = 5;                   // restored on the ground, before the wing
    engine::Ref<engine::Text> _moneyCollectView;        // the unbanked coins; banking needs it
    engine::Ref<engine::GameObject> _ladderUI;          // shown while latched
    engine::Ref<engine::Image> _autoClimImage;          // the auto-climb button's picture
    engine::Color _activeAutoClim{0.36f, 0.8f, 0.45f, 1};
    engine::Color _deactiveAutoClimb{1, 1, 1, 1};
    engine::Ref<engine::ParticleSystem> _groundEffect;  // played on landing after a jump-off
    float _autoClimbSpeed = 3;
    float _ladderJumpFallSpeedMultiplier = 1.5f;
    float _ladderJumpNoControlTime = 1;                 // the stronger fall lasts at most this long

    // ---- state ----------------------------------------------------------------------------------
    float ladderStrength = 5;     // metres per second at full stick
    int moneyCollect = 0;         // coins earned on ladders, not yet banked
    engine::Ref<engine::Transform> _ladderTarget;  // the ladder latched onto; none after a break
    bool _useLadder = false;      // latched during the previous latch test
    float _distanceClimbed = 0;   // metres since the last income step
    bool _canLatchToLadder = true;
    bool _canCheckLadder = false;  // true from the first active frame
    bool _jumpedFromLadder = false;
    bool _isLadderJumpFall = false;
    float _ladderJumpTimer = 0;
    bool _isCheckingLadderLanding = false;
    bool _x2Active = false;
    bool _autoClimbEnabled = false;
    bool _isAutoClimbing = false;

    // ---- operations (the controller offers them under the same names) -------------------------------
    // The strength bonus: on adds 5 to the strength and its default once, off takes the 5 back
    // (the strength never below 0.1).
    void SetLadderX2(bool state);
    // Strength = default + the equipped wing's multiplier (0 without wings or wing).
    void SetWingStrength();
    // The on-screen auto-climb switch.
    void ToggleAutoClimb();
    void StartAutoClimb();
    void StopAutoClimb();
    // Off the ladder: auto-climb stops, the target is forgotten.
    void BreakLadder();
    // The frame's latch test and climb step.
    void CheckLadder();
    void ClimbLadder();

    // ---- the controller's frame -----------------------------------------------------------------
    void LatchAndClimb();
    // The character touched ground after being in the air.
    void OnLanded();
    // Off a ladder and on the ground: the strength returns to its default (with the wing).
    void RestoreStrength();
    // While a jump-off's fall lasts it speeds `velocity` up itself and returns true, in place of
    // the frame's gravity.
    bool LadderJumpFall(engine::Vector3& velocity, float deltaTime);
    // The ground test found ground: bank what the climb earned (not while a ladder is targeted).
    void BankClimbCoins();
    // A jump while latched.
    void JumpOff(float force);

    // Coins for one income step with the real player's pet multiplier `m`: 1 + m/2 rounded to the
    // nearest integer, halves to even.
    static int CoinsPerStep(float m);
    // The wing's part of the strength (0 without one).
    float WingMultiplier() const;
    // The wings on the same object introduce themselves (also when added after this component).
    void AttachWings(ClimbWing* wings);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void IncomeStep();
    void ShowCoins();
    void SetAnimatorStrength(float value);
    // Moves the unbanked coins straight into the record (the scene is ending or the app leaves).
    void BankWaitingCoins(bool flush);
    engine::Routine AutoClimbRoutine();
    void EndAutoClimb();
    engine::Routine LandingCheck();
    engine::Routine RelatchCooldown();

    engine::Ref<PlayerController_Zumbrel> _controller;
    engine::Ref<PlayerState_Zumbrel> _playerState;
    engine::Ref<InputsManager_Zumbrel> _inputs;
    engine::Ref<engine::CharacterController> _character;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Component> _wings;  // the ClimbWing beside it, if any
    engine::RoutineHandle _autoClimbCoroutine;
    engine::RoutineHandle _ladderJumpCheckRoutine;
    engine::RoutineHandle _relatchRoutine;
    // The scene banks climb coins (its coin text was set), so coins left waiting are banked too.
    bool bankable_ = false;
    std::array<engine::Collider*, 8> overlaps_{};
};

}  // namespace zumbrel
