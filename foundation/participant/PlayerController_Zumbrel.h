// PlayerController_Zumbrel: moves the real player's character in the creature scenes and the
// tower climb. It turns the input's stick and jump request into motion of the capsule character
// controller: walking and running relative to the camera's yaw, a smooth turn of the body towards
// the heading, gravity down to a terminal speed, a ground test that resets the jumps, single or
// multiple jumps, and a knock-back. After every frame's updates it turns the camera pivot by the
// look input. Bots share the character root but are moved by their navigation agent instead.
//
// Frame order (Update): copy the stick; gravity step; then, unless a ragdoll, dead or pushed, the
// jump step, the walking step and the ladder step; last the move by `velocity`. A dead character
// does nothing after the gravity step, not even the move.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/InputId.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Collider;
class Input;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace foundation {
class WorldCharacteristic;
}

namespace zumbrel {

class ClimbSteps;
class InputsManager_Zumbrel;
class Player_Zumbrel;
class PlayerCharacteristic_Zumbrel;
class PlayerMovement_Zumbrel;
class PlayerState_Zumbrel;

class PlayerController_Zumbrel : public engine::Behaviour {
public:
    // Pitch limits of the camera pivot, degrees (negative looks up from below).
    static constexpr float MIN_PITCH = -30.0f;
    static constexpr float MAX_PITCH = 70.0f;
    // Gravity used when the scene has no WorldCharacteristic, m/s².
    static constexpr float FALLBACK_GRAVITY = 9.81f;

    // ---- scene values -------------------------------------------------------------------------
    bool OnlyRun = false;                   // every move is a run; the run button is ignored
    engine::Ref<engine::Transform> _camera; // its yaw orients walking (the main camera)
    // Where the ground sphere sits below the object's origin, metres; negative puts it above
    // (with the origin at the feet and a 0.5 m capsule, -0.3 lets the sphere reach 0.15 m below them).
    float _grondYOffset = -0.3f;            // spelled so in the game
    float _maxGravity = -30.0f;             // terminal vertical speed, m/s (negative)
    uint32_t _groundLayer = engine::Layers::kAll;  // layers that count as ground
    int defaultJumpCount = 1;               // jumps after touching ground; above 1 gives air jumps
    engine::Ref<engine::ParticleSystem> _jumpParticle;
    engine::AudioClipPtr _jumpUpClip;
    engine::Ref<engine::AudioSource> _audioSource;

    // ---- camera orbit ---------------------------------------------------------------------------
    float _xRotation = 0;                        // pivot pitch, degrees, kept in [-30, 70]
    float _yRotation = 0;                        // pivot yaw, degrees
    engine::Ref<engine::Transform> _playerCenter;  // the pivot the follow camera hangs on

    // ---- state ----------------------------------------------------------------------------------
    // The controller's own velocity, m/s, moved by every frame on top of walking: y is the
    // vertical speed, x and z carry knock-back momentum.
    engine::Vector3 velocity{0, 0, 0};
    int currentJumpCount = 0;  // jumps left

    // The ground test: a sphere of the controller's radius less 0.05 at `_grondYOffset` below the
    // origin against `_groundLayer`, triggers and the character's own colliders ignored. On ground
    // it resets the jumps and banks the climb coins; it may run more than once a frame.
    bool IsGrounded();
    // A jump of `force` (take-off speed sqrt(gravity * force)); `minusJump` uses one jump up. On
    // a ladder it is the ladder's jump-off.
    void SetJump(float force, bool minusJump);
    void SetJumpCount(int count) { defaultJumpCount = count; }
    // A knock-back without ragdoll: up at force / 2 and along the direction's x and z at force,
    // the body turning towards `pushPoint`, until both horizontal parts have decayed to 0.
    // Ignored while one runs.
    void PushPlayer(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint);
    // Clears running and the ladder flags.
    void NullPlayerState();
    // The horizontal decay: x and z move towards 0 by half the gravity per second.
    void CorrectionVelocity();

    // The look input turns the pivot, and the pivot takes its angles (after every frame's
    // updates).
    void RotateCameraHandler();
    void CameraRotation();

    // The scene's gravity for the characters, m/s².
    float Gravity() const;

    // ---- ladders: the ClimbSteps beside the controller (each does nothing without one) ---------
    // The timed strength bonus on (+5 once) or off (the 5 taken back, the strength kept >= 0.1).
    void SetLadderX2(bool state);
    // Ladder strength = its default + the equipped wing's multiplier.
    void SetWingStrength();
    // The on-screen auto-climb button.
    void ToggleAutoClimb();
    void StartAutoClimb();
    void StopAutoClimb();
    void BreakLadder();
    void CheckLadder();
    void ClimbLadder();
    ClimbSteps* climbSteps() const;
    // The ladder side introduces itself when it is created (also after the controller started).
    void AttachClimbSteps(ClimbSteps* climb);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void GravityStep(float dt);
    void JumpStep();
    void WalkingStep(float dt);
    void PlayJumpSound(bool withParticle);
    engine::Routine PushRoutine(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint);
    bool IsOwnCollider(const engine::Collider* collider) const;

    engine::Ref<InputsManager_Zumbrel> _inputsManager;
    engine::Ref<Player_Zumbrel> _player;
    engine::Ref<PlayerMovement_Zumbrel> _playerMovement;
    engine::Ref<PlayerState_Zumbrel> _playerState;
    engine::Ref<PlayerCharacteristic_Zumbrel> _playerCharacteristic;
    engine::Ref<foundation::WorldCharacteristic> _worldCharacteristics;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<ClimbSteps> climb_;
    engine::Ref<engine::Animator> animator_;
    engine::Input* input_ = nullptr;
    bool ready_ = false;  // every part the frame needs was found

    // Room for the ground test's overlaps; nothing is allocated per frame.
    std::array<engine::Collider*, 16> overlaps_{};
};

}  // namespace zumbrel
