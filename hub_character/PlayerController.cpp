/*
 * Turns stick, jump and look input into motion of a capsule controller. Update runs a fixed chain
 * of steps that pass results on through `velocity`, the PlayerState flags and the jump counter.
 * Gravity, jumps, pushes and the glide gather in `velocity`, which one Move applies at the end,
 * while walking and climbing call Move themselves. Pushes and pauses run as coroutines beside this
 * chain. Awake has to find the required components first, or Update does nothing.
 */
#include "hub_character/PlayerController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "hub_character/CharacterMotion.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayerState.h"
#include "hub_character/vehicles/Parachute.h"
#include "hub_character/vehicles/TorzanSlide.h"

namespace hub {
namespace {

using engine::Vector3;
namespace math = engine::math;

// Parameter names are hashed once here, so the per-frame animator calls pass integers instead of
// strings.
struct AnimatorIds {
    int magnitude = engine::Animator::StringToHash("Magnitude");
    int velocity = engine::Animator::StringToHash("Velocity");
    int isGrounded = engine::Animator::StringToHash("isGrounded");
    int isWalking = engine::Animator::StringToHash("isWalking");
    int isRunning = engine::Animator::StringToHash("isRunning");
    int isLadder = engine::Animator::StringToHash("isLadder");
    int isPushed = engine::Animator::StringToHash("isPushed");
    int jumpInWalking = engine::Animator::StringToHash("JumpInWalking");
    int jumpInAir = engine::Animator::StringToHash("JumpInAir");
    int goLadder = engine::Animator::StringToHash("goLadder");
    int push = engine::Animator::StringToHash("Push");
};
const AnimatorIds& Ids() {
    // Built on the first call, so no hashing depends on the order in which static objects are
    // initialised.
    static const AnimatorIds ids;
    return ids;
}

using motion::YawOf;

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------------

void PlayerController::Awake() {
    _inputsManager = GetComponent<InputsManager>();
    _player = GetComponent<Player>();
    _playerMovement = GetComponent<PlayerMovement>();
    _playerState = GetComponent<PlayerState>();
    _playerCharacteristic = GetComponent<PlayerCharacteristic>();
    _controller = GetComponent<engine::CharacterController>();
    _parachute = GetComponent<Parachute>();
    _controllerManager = GetComponent<ControllerManager>();
    _torzanSlide = GetComponent<TorzanSlide>();
    animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    _worldCharacteristics = world().FindObjectOfType<foundation::WorldCharacteristic>(true);
    input_ = &world().GetSystem<engine::Input>();
    // Only these five are required. The parachute, controller manager, slide and animator may be
    // missing and are tested wherever they are used.
    ready_ = _inputsManager && _playerMovement && _playerState && _playerCharacteristic && _controller;
    if (!ready_)
        engine::Log::Error("[PlayerController] The character lacks its input, movement, state, characteristics or "
                           "capsule controller; it will not move",
                           this);
}

void PlayerController::Start() {
    currentJumpCount = defaultJumpCount;
    // Taking over the pivot's yaw keeps the first LateUpdate from snapping the camera round to yaw
    // 0.
    if (engine::Transform* pivot = _playerCenter.Get()) _yRotation = math::EulerAngles(pivot->GetRotation()).y;
}

float PlayerController::Gravity() const {
    const foundation::WorldCharacteristic* w = _worldCharacteristics.Get();
    return w ? w->WORLD_GRAVITY : FALLBACK_GRAVITY;
}

bool PlayerController::sliding() const {
    const TorzanSlide* slide = _torzanSlide.Get();
    return slide && slide->isSliding;
}

// ---- frame ----------------------------------------------------------------------------------------

void PlayerController::Update() {
    if (!ready_) return;
    const float dt = Time().deltaTime;
    PlayerState& state = *_playerState;
    // A character without a ControllerManager counts as being on foot.
    const ControllerType type = _controllerManager ? _controllerManager->controllerType : ControllerType::Default;
    const bool onLine = sliding();

    const engine::Vector2 stick = _inputsManager->inputDirection;
    _playerMovement->direction = {stick.x, 0, stick.y};
    if (!onLine && type == ControllerType::Default)
        if (engine::Animator* a = animator_.Get()) {
            a->SetFloat(Ids().magnitude, math::Magnitude(_playerMovement->direction));
            a->SetBool(Ids().isGrounded, state.isGrounded);
        }

    if (type == ControllerType::PogoStick) {
        // The stick moves the character; a push taken meanwhile still runs out as on foot and
        // leaves nothing to replay when the rider gets off.
        velocity.y = 0;
        DecayHorizontal(dt);
        return;
    }

    GravityStep(dt);
    // Ground state and velocity are already updated here, but returning skips jumps, walking, the
    // spin and the final Move.
    if (state.isDeath) {
        NullPlayerState();
        return;
    }
    // A push shuts out the player's input only; the Move at the end still applies the velocity
    // that carries the character.
    if (!state.isPushed) {
        JumpStep();
        // The slide is asked for again instead of reusing `onLine`, because a jump in JumpStep may
        // have just ended it. The order below matters too: the check sets onLadder, the climb
        // needs it, and walking gives way to it.
        if (!sliding() && type == ControllerType::Default) {
            LadderCheck(dt);
            LadderClimb(dt);
            WalkingStep(dt);
        }
    }
    SpinStep(dt);
    if (!sliding()) _controller->Move(velocity * dt);
}

// Updates the grounded flag and `velocity` without moving anything. It runs before JumpStep, so a
// jump overwrites the vertical speed chosen here.
void PlayerController::GravityStep(float dt) {
    PlayerState& state = *_playerState;
    if (sliding()) {
        // The line carries the character: no gravity, and a push taken on it runs out as on foot
        // instead of waiting to be replayed at the end of the line.
        velocity.y = 0;
        DecayHorizontal(dt);
        return;
    }
    const ControllerType type = _controllerManager ? _controllerManager->controllerType : ControllerType::Default;
    if (type == ControllerType::Default)
        if (engine::Animator* a = animator_.Get()) {
            a->SetBool(Ids().isGrounded, state.onPlatform || state.isGrounded);
            a->SetFloat(Ids().velocity, velocity.y);
        }

    const bool wasGrounded = state.isGrounded;
    state.isGrounded = GroundTest();
    // Jumps are refilled only on the change from air to ground. Just after take-off the sphere can
    // still touch the ground, and a refill on every grounded frame would hand back the jump just
    // spent.
    if (state.isGrounded && !wasGrounded) {
        currentJumpCount = defaultJumpCount;
        if (Parachute* umbrella = _parachute.Get()) umbrella->OffParachute();
    }

    // Returning before the decay leaves horizontal speed as it is, which lets a leap off the
    // ladder keep its sideways part.
    if (state.onLadder) {
        velocity.y = 0;
        return;
    }
    DecayHorizontal(dt);
    if (state.isGrounded) {
        // Only a falling speed is replaced; a rising one is kept, or a jump would be cancelled
        // while the sphere still touches the ground.
        if (velocity.y < 0) velocity.y = GROUNDED_FALL_SPEED;
    } else if (isParachute) {
        velocity.y = GLIDE_FALL_SPEED;
        // The forward vector is flattened and then normalised, so a tilted body glides as fast as
        // an upright one.
        Vector3 forward = transform()->Forward();
        forward.y = 0;
        forward = math::Normalized(forward);
        velocity.x = forward.x * GLIDE_SPEED;
        velocity.z = forward.z * GLIDE_SPEED;
    } else if (velocity.y > _maxGravity) {
        velocity.y -= Gravity() * dt;
    }
}

void PlayerController::DecayHorizontal(float dt) { motion::DecayHorizontal(velocity, Gravity(), dt); }

bool PlayerController::GroundTest() {
    const engine::CharacterController* controller = _controller.Get();
    if (!controller) return false;
    // Subtracting the negative default raises the centre: an origin at height 1 gives 1 - (-0.3) =
    // 1.3.
    const Vector3 center = transform()->GetPosition() - Vector3{0, _grondYOffset, 0};
    // The reduced radius keeps a wall that the capsule's side rests against from counting as
    // ground. The ladder probe uses the same `overlaps_` buffer, so its contents must not be
    // relied on between calls.
    return motion::GroundProbe(world(), center, controller->radius() - 0.05f, _groundLayer, *transform(), overlaps_);
}

// ---- jumps ----------------------------------------------------------------------------------------

void PlayerController::JumpStep() {
    InputsManager& input = *_inputsManager;
    if (!input.jump) return;
    const float strength = _playerCharacteristic->PLAYER_JUMP_STRENGTH;
    // With two jumps, the first press takes this plain branch (2 to 1) and the second gets the
    // sound, spin and particles (1 to 0). With a single jump there is sound and particles but no
    // spin. At 0 nothing happens.
    if (currentJumpCount > 1) {
        SetJump(strength, true);
    } else if (currentJumpCount == 1) {
        if (engine::AudioSource* source = _audioSource.Get(); source && _jumpUpClip) source->PlayOneShot(_jumpUpClip);
        if (defaultJumpCount > 1 && !isRotating) StartRotation(LAST_JUMP_SPIN_SPEED);
        if (engine::ParticleSystem* particle = _jumpParticle.Get()) particle->Play();
        SetJump(strength, true);
    }
    // The press is used up even when no jump was left, so it cannot fire later on landing.
    input.jump = false;
}

// Does not check the jump counter, which is JumpStep's task, so other callers can launch the
// character with no jumps left.
void PlayerController::SetJump(float force, bool minusJump) {
    if (!ready_ || isParachute) return;
    if (TorzanSlide* slide = _torzanSlide.Get(); slide && slide->isSliding) slide->StopSliding();
    if (IQuestionManager* quests = FindNeighbour<IQuestionManager>(world())) quests->AddQuestionScore(QuestionType::Jump, 1, true);

    const PlayerState& state = *_playerState;
    if (engine::Animator* a = animator_.Get()) {
        const bool moving = state.isWalking || state.isRunning;
        // Reads the counter before it is lowered below. With two jumps while walking, the first
        // sees 2 and uses the walking trigger, the second sees 1 and uses the air trigger.
        const bool walking = (moving && currentJumpCount > 1) || defaultJumpCount == 1;
        a->SetTrigger(walking ? Ids().jumpInWalking : Ids().jumpInAir);
    }
    if (minusJump) currentJumpCount -= 1;
    // Clamping at 0 keeps a negative product out of the square root, which would give NaN. Gravity
    // 9.81 and force 4 give about 6.26 m/s, a rise of 2 m.
    const float speed = std::sqrt(std::max(0.0f, Gravity() * force));
    if (!state.onLadder) {
        // The speed is set, not added, so a jump made while falling still gets its full height.
        velocity.y = speed;
    } else {
        velocity = math::Normalized(transform()->Up() - transform()->Forward()) * speed;
    }
}

void PlayerController::StartRotation(float speed) {
    if (isRotating) return;
    rotationSpeed = speed;
    targetAngle = 360;
    isRotating = true;
}

void PlayerController::SpinStep(float dt) {
    engine::Transform* body = _body.Get();
    if (!isRotating || !body) return;
    const float angle = rotationSpeed * dt;
    body->Rotate({0, angle, 0}, true);
    targetAngle -= angle;
    // Turns back whatever the last step overshot, so the model ends exactly where it began. At
    // 1000 degrees per second and dt 0.016 each step is 16 degrees; the 23rd reaches 368, leaving
    // -8 to undo.
    if (targetAngle <= 0) {
        body->Rotate({0, targetAngle, 0}, true);
        isRotating = false;
        targetAngle = 360;
    }
}

// ---- ladders --------------------------------------------------------------------------------------

void PlayerController::LadderCheck(float dt) {
    PlayerState& state = *_playerState;
    engine::Collider* ladder = nullptr;
    if (engine::Transform* eye = _ladderEye.Get())
        ladder = motion::FindLadder(world(), eye->GetPosition(), LADDER_PROBE_RADIUS, _ladderLayer, overlaps_);
    if (ladder) {
        state.onLadder = true;
        // Only a newly found ladder stops horizontal speed. Clearing it every frame would also
        // kill a leap before it carried the character out of the probe's reach.
        if (_ladderTarget.Get() != ladder->transform()) {
            velocity.x = 0;
            velocity.z = 0;
            _ladderTarget = ladder->transform();
        }
    } else {
        // Forgetting the ladder makes a later grab of the same one count as new, so leftover speed
        // is stopped again.
        _ladderTarget = nullptr;
        state.onLadder = false;
        state.isClimbing = false;
    }

    if (state.onLadder) {
        if (engine::Transform* target = _ladderTarget.Get())
            motion::TurnTowards(*transform(), target->GetPosition() - transform()->GetPosition(), dt);
        if (!_useLadder)
            if (engine::Animator* a = animator_.Get()) a->SetTrigger(Ids().goLadder);
    }
    // Stored before the exit below, so standing at the foot with the ladder still in reach does
    // not fire goLadder every frame.
    _useLadder = state.onLadder;

    // Clearing the flag here lets WalkingStep take over in this same frame, since it runs after
    // this check.
    if (state.isGrounded && state.onLadder && _inputsManager->inputDirection.y <= LADDER_EXIT_STICK) {
        engine::Log::Info("[PlayerController] Off the ladder at its foot", this);
        state.onLadder = false;
    }
    if (engine::Animator* a = animator_.Get()) a->SetBool(Ids().isLadder, state.onLadder);
}

void PlayerController::LadderClimb(float dt) {
    PlayerState& state = *_playerState;
    if (!state.onLadder) return;
    const Vector3 climb{0, _inputsManager->inputDirection.y * LADDER_CLIMB_SPEED, 0};
    // Climbing moves the capsule directly because GravityStep holds velocity.y at 0 on a ladder.
    // Half stick gives 2 m/s.
    _controller->Move(climb * dt);
    state.isClimbing = climb.y != 0;
}

// ---- walking --------------------------------------------------------------------------------------

void PlayerController::WalkingStep(float dt) {
    PlayerState& state = *_playerState;
    if (state.onLadder || pauseControl) return;
    const Vector3 direction = _playerMovement->direction;
    // The squared length is compared, so 1e-10 means a stick length of 0.00001. Below that there
    // is no usable heading.
    const bool hasInput = math::SqrMagnitude(direction) >= 1e-10f;
    float speed = 0;
    float heading = 0;
    if (!hasInput) {
        state.isWalking = false;
        state.isRunning = false;
    } else {
        state.isSit = false;
        const bool run = _inputsManager->run;
        if (OnlyRun) {
            state.isRunning = true;
            speed = _playerMovement->currentMoveSpeed * ONLY_RUN_FACTOR;
        } else {
            // The stick's length does not enter the speed, so a half-tilted stick walks as fast as
            // a full one.
            speed = _playerMovement->currentMoveSpeed * (run ? RUN_FACTOR : WALK_FACTOR);
            state.isWalking = !run;
            state.isRunning = run;
        }
        const float cameraYaw = _camera ? math::EulerAngles(_camera->GetRotation()).y : 0.0f;
        // Adding the camera's yaw makes the stick relative to the view; without a camera it
        // follows the world axes.
        heading = YawOf(direction) + cameraYaw;
        // At dt 0.02 the factor is 0.4, so the body covers 40% of the remaining turn in that
        // frame.
        transform()->SetRotation(math::Slerp(transform()->GetRotation(), math::Euler(0, heading, 0), TURN_FACTOR * dt));
    }
    if (engine::Animator* a = animator_.Get()) {
        if (OnlyRun) {
            a->SetBool(Ids().isRunning, hasInput);
        } else {
            a->SetBool(Ids().isWalking, state.isWalking);
            a->SetBool(Ids().isRunning, state.isRunning);
        }
    }
    // Moves along the heading itself, not the body's facing, so a change of direction takes effect
    // at once while the model is still turning.
    if (speed > 0) _controller->Move(math::Euler(0, heading, 0) * math::kForward * speed * dt);
}

void PlayerController::NullPlayerState() {
    if (PlayerState* state = _playerState.Get()) {
        state->isRunning = false;
        state->onLadder = false;
        state->isClimbing = false;
    }
}

// ---- push and pause -------------------------------------------------------------------------------

void PlayerController::PushPlayer(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint) {
    if (!ready_ || _playerState->isPushed) return;
    // Letting go of the ladder first matters: GravityStep would otherwise zero the push's upward
    // speed every frame.
    NullPlayerState();
    StartCoroutine(PushRoutine(pushDirection, force, pushPoint));
}

engine::Routine PlayerController::PushRoutine(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint) {
    // Without a co_await of its own this is an ordinary function that passes on the routine made
    // by motion::Push.
    return motion::Push(*this, velocity, *_playerState, animator_.Get(), pushDirection, force, pushPoint);
}

void PlayerController::StopControllerAwait() {
    // An older pause would otherwise end the new one early: with calls at 0 and 0.3 s, walking
    // would resume at 0.5 instead of 0.8.
    if (pauseRoutine_) StopCoroutine(pauseRoutine_);
    pauseRoutine_ = StartCoroutine(PauseRoutine());
}

engine::Routine PlayerController::PauseRoutine() {
    // Only WalkingStep reads this flag, so gravity, jumps and ladders carry on during the pause.
    pauseControl = true;
    co_await engine::WaitForSeconds(PAUSE_SECONDS);
    pauseControl = false;
}

// ---- camera ---------------------------------------------------------------------------------------

void PlayerController::LateUpdate() { CameraStep(Time().deltaTime); }

void PlayerController::CameraStep(float dt) {
    if (ready_ && _inputsManager->screenClamped) {
        const float step = _playerCharacteristic->CAMERA_SENSITIVITY * dt;
        _xRotation -= input_->GetAxis(engine::axes::LookY) * step;
        _yRotation += input_->GetAxis(engine::axes::LookX) * step;
    }
    // The stored angle itself is limited, so input past the end does not pile up and reversing the
    // look axis acts at once.
    _xRotation = math::Clamp(_xRotation, MIN_PITCH, MAX_PITCH);
    if (engine::Transform* pivot = _playerCenter.Get()) pivot->SetRotation(math::Euler(_xRotation, _yRotation, 0));
}

}  // namespace hub
