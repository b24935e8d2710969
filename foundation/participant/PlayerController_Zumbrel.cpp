/*
 * Drives the character in a fixed frame order: stick to direction, then gravity and the ground
 * test, then jump, walk and climb, and last a move by velocity. The velocity field is shared:
 * jumps, falls, knock-backs and the ladder fall write it, and Update applies it once, while
 * walking moves the controller on its own. GravityStep comes first because the later steps need
 * its fresh grounded state and jump count. The camera orbit follows in LateUpdate from its own two
 * angles.
 */
#include "foundation/participant/PlayerController_Zumbrel.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "foundation/participant/PlayerMovement_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"

namespace zumbrel {
namespace {

using engine::Vector3;
namespace math = engine::math;

struct AnimatorIds {
    int magnitude = engine::Animator::StringToHash("Magnitude");
    int velocity = engine::Animator::StringToHash("Velocity");
    int isGrounded = engine::Animator::StringToHash("isGrounded");
    int isWalking = engine::Animator::StringToHash("isWalking");
    int isRunning = engine::Animator::StringToHash("isRunning");
    int isPushed = engine::Animator::StringToHash("isPushed");
    int jumpInWalking = engine::Animator::StringToHash("JumpInWalking");
    int jumpInAir = engine::Animator::StringToHash("JumpInAir");
    int push = engine::Animator::StringToHash("Push");
};
// The names are hashed once, on the first call, and the same ids serve every controller.
const AnimatorIds& Ids() {
    static const AnimatorIds ids;
    return ids;
}

// The body turns towards its heading by this factor per second of spherical interpolation.
constexpr float TURN_FACTOR = 20.0f;
// Multiplies currentMoveSpeed: a speed of 1.5 walks at 4.5 and runs at 9 units per second.
constexpr float WALK_FACTOR = 3.0f;
constexpr float RUN_FACTOR = 6.0f;

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------------

void PlayerController_Zumbrel::Awake() {
    _inputsManager = GetComponent<InputsManager_Zumbrel>();
    _player = GetComponent<Player_Zumbrel>();
    _playerMovement = GetComponent<PlayerMovement_Zumbrel>();
    _playerState = GetComponent<PlayerState_Zumbrel>();
    _playerCharacteristic = GetComponent<PlayerCharacteristic_Zumbrel>();
    _controller = GetComponent<engine::CharacterController>();
    climb_ = GetComponent<ClimbSteps>();
    animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    _worldCharacteristics = world().FindObjectOfType<foundation::WorldCharacteristic>(true);
    input_ = &world().GetSystem<engine::Input>();

    // Only the components the frame uses without a check are required. The climb, the animator and
    // the world values may be absent, so they are tested at each use.
    ready_ = _inputsManager && _playerMovement && _playerState && _playerCharacteristic && _controller;
    if (!ready_) engine::Log::Error("Ошибка инициализации компонентов", this);
    if (!_worldCharacteristics)
        engine::Log::Error("[PlayerController_Zumbrel] The scene holds no WorldCharacteristic; gravity is 9.81", this);
}

void PlayerController_Zumbrel::Start() {
    currentJumpCount = defaultJumpCount;
}

// Covers a ClimbSteps added after Awake, whose lookup would have found none.
void PlayerController_Zumbrel::AttachClimbSteps(ClimbSteps* climb) { climb_ = climb; }

// ---- ladders --------------------------------------------------------------------------------------

ClimbSteps* PlayerController_Zumbrel::climbSteps() const { return climb_.Get(); }

void PlayerController_Zumbrel::SetLadderX2(bool state) {
    if (ClimbSteps* climb = climb_.Get()) climb->SetLadderX2(state);
}
void PlayerController_Zumbrel::SetWingStrength() {
    if (ClimbSteps* climb = climb_.Get()) climb->SetWingStrength();
}
void PlayerController_Zumbrel::ToggleAutoClimb() {
    if (ClimbSteps* climb = climb_.Get()) climb->ToggleAutoClimb();
}
void PlayerController_Zumbrel::StartAutoClimb() {
    if (ClimbSteps* climb = climb_.Get()) climb->StartAutoClimb();
}
void PlayerController_Zumbrel::StopAutoClimb() {
    if (ClimbSteps* climb = climb_.Get()) climb->StopAutoClimb();
}
void PlayerController_Zumbrel::BreakLadder() {
    if (ClimbSteps* climb = climb_.Get()) climb->BreakLadder();
}
void PlayerController_Zumbrel::CheckLadder() {
    if (ClimbSteps* climb = climb_.Get()) climb->CheckLadder();
}
void PlayerController_Zumbrel::ClimbLadder() {
    if (ClimbSteps* climb = climb_.Get()) climb->ClimbLadder();
}

// The value is positive and points down, so callers subtract it from velocity.y.
float PlayerController_Zumbrel::Gravity() const {
    const foundation::WorldCharacteristic* w = _worldCharacteristics.Get();
    return w ? w->WORLD_GRAVITY : FALLBACK_GRAVITY;
}

// ---- frame ----------------------------------------------------------------------------------------

void PlayerController_Zumbrel::Update() {
    if (!ready_) return;
    float dt = Time().deltaTime;
    PlayerState_Zumbrel& state = *_playerState;

    const engine::Vector2 stick = _inputsManager->inputDirection;
    _playerMovement->direction = {stick.x, 0, stick.y};
    if (engine::Animator* a = animator_.Get()) a->SetFloat(Ids().magnitude, math::Magnitude(_playerMovement->direction));

    GravityStep(dt);

    // A ragdoll skips the steps below but still moves by velocity. A dead character returns before
    // Move and stays where it is, although GravityStep has already run.
    if (!state.isRagdoll) {
        if (state.isDeath) {
            NullPlayerState();
            return;
        }
        // During a knock-back, input cannot steer, jump or latch; the push velocity alone carries
        // the character.
        if (!state.isPushed) {
            JumpStep();
            WalkingStep(dt);
            if (ClimbSteps* climb = climb_.Get()) climb->LatchAndClimb();
        }
    }
    _controller->Move(velocity * dt);
}

void PlayerController_Zumbrel::GravityStep(float dt) {
    PlayerState_Zumbrel& state = *_playerState;
    if (engine::Animator* a = animator_.Get()) {
        // Sent before the ground test, so the animator sees the grounded state of the previous
        // frame.
        a->SetBool(Ids().isGrounded, state.isGrounded);
        a->SetFloat(Ids().velocity, velocity.y);
    }

    // The old value is kept to find the landing frame: OnLanded runs only when the state changes
    // from air to ground, not on every grounded frame.
    bool wasGrounded = state.isGrounded;
    state.isGrounded = IsGrounded();
    ClimbSteps* climb = climb_.Get();
    if (!wasGrounded && state.isGrounded && climb) climb->OnLanded();

    // On a ladder the climb moves the character, so gravity must not build up. This return also
    // skips the sideways slow-down below.
    if (state.onLadder) {
        velocity.y = 0;
        return;
    }
    if (state.isGrounded && climb) climb->RestoreStrength();

    CorrectionVelocity();

    // Asked only while falling. When it returns true it has already changed velocity, and normal
    // gravity on top would count the fall twice.
    if (climb && !state.isGrounded && velocity.y < 0 && climb->LadderJumpFall(velocity, dt)) return;

    if (!state.isGrounded) {
        // The last step may pass the terminal speed; from then on the fall stays there.
        if (velocity.y > _maxGravity) velocity.y -= Gravity() * dt;
    } else if (velocity.y < 0) {
        // Only a downward speed is cleared. A jump's upward speed must survive the first frames,
        // when the probe may still touch the ground.
        velocity.y = 0;
    }
}

// Brakes the sideways speed by half of gravity, about 4.9 units per second each second at 9.81.
// MoveTowards ends on exactly 0, which PushRoutine waits for with ==.
void PlayerController_Zumbrel::CorrectionVelocity() {
    float step = 0.5f * Gravity() * Time().deltaTime;
    velocity.x = math::MoveTowards(velocity.x, 0.0f, step);
    velocity.z = math::MoveTowards(velocity.z, 0.0f, step);
}

// Without this test the character's own colliders, if on the ground layer, would count as ground.
bool PlayerController_Zumbrel::IsOwnCollider(const engine::Collider* collider) const {
    return collider->transform()->IsChildOf(transform());
}

// More than a query: finding ground also refills the jumps and banks climb coins. It happens on
// every grounded frame, so both actions must bear repetition.
bool PlayerController_Zumbrel::IsGrounded() {
    engine::CharacterController* controller = _controller.Get();
    if (!controller) return false;
    Vector3 center = transform()->GetPosition() - Vector3{0, _grondYOffset, 0};
    // Slightly narrower than the controller, so the probe reaches less far sideways than the body.
    float radius = controller->radius() - 0.05f;
    int n = engine::Physics::OverlapSphereNonAlloc(world(), center, radius, overlaps_, _groundLayer,
                                                   engine::QueryTriggerInteraction::Ignore);
    bool ground = false;
    for (int i = 0; i < n && !ground; ++i)
        ground = overlaps_[size_t(i)] && !overlaps_[size_t(i)]->isTrigger() && !IsOwnCollider(overlaps_[size_t(i)]);
    if (ground) {
        currentJumpCount = defaultJumpCount;
        if (ClimbSteps* climb = climb_.Get()) climb->BankClimbCoins();
    }
    return ground;
}

// ---- jumps ----------------------------------------------------------------------------------------

void PlayerController_Zumbrel::JumpStep() {
    // With two jumps, the first press finds a count of 2 and jumps without sound, the second finds
    // 1 and adds sound and particles, and a third in the air finds 0 and does nothing. With a
    // single jump the sound plays without particles.
    InputsManager_Zumbrel& input = *_inputsManager;
    if (!input.jump) return;
    float strength = _playerCharacteristic->PLAYER_JUMP_STRENGTH;
    if (defaultJumpCount >= 2) {
        if (currentJumpCount > 1) {
            engine::Log::Info("Default Jump!", this);
            SetJump(strength, true);
        } else if (currentJumpCount == 1) {
            engine::Log::Info("Last Jump!", this);
            PlayJumpSound(true);
            SetJump(strength, true);
        }
    } else if (currentJumpCount > 0) {
        SetJump(strength, true);
        PlayJumpSound(false);
    }
    // Cleared even when no jump was left, so a press in the air does not fire later on landing.
    input.jump = false;
}

void PlayerController_Zumbrel::PlayJumpSound(bool withParticle) {
    if (engine::AudioSource* source = _audioSource.Get(); source && _jumpUpClip) source->PlayOneShot(_jumpUpClip);
    if (withParticle)
        if (engine::ParticleSystem* particle = _jumpParticle.Get()) particle->Play();
}

// Pass false for minusJump to launch the character without spending one of its jumps.
void PlayerController_Zumbrel::SetJump(float force, bool minusJump) {
    if (!ready_) return;
    const PlayerState_Zumbrel& state = *_playerState;
    if (engine::Animator* a = animator_.Get()) {
        bool moving = state.isWalking || state.isRunning;
        // Reads the count before it is lowered below. With two jumps while moving, the first sees
        // 2 and takes the walking trigger, the second sees 1 and takes the air trigger.
        bool walking = defaultJumpCount < 2 || (moving && currentJumpCount > 1);
        a->SetTrigger(walking ? Ids().jumpInWalking : Ids().jumpInAir);
    }
    if (minusJump) currentJumpCount -= 1;
    if (!state.onLadder) {
        // Under plain gravity this speed rises to half of force: gravity 9.81 and force 4 give
        // about 6.26, a height near 2. The max keeps a negative product from turning into NaN.
        velocity.y = std::sqrt(std::max(0.0f, Gravity() * force));
    } else if (ClimbSteps* climb = climb_.Get()) {
        // While latched, velocity is not set here; leaving the ladder is up to ClimbSteps.
        climb->JumpOff(force);
    }
}

// ---- walking --------------------------------------------------------------------------------------

void PlayerController_Zumbrel::WalkingStep(float dt) {
    PlayerState_Zumbrel& state = *_playerState;
    if (state.onLadder) return;

    const Vector3 direction = _playerMovement->direction;
    // Below a stick length of about 0.00001 there is no usable direction for LookRotation, so it
    // counts as no input. Above that, the tilt does not change the speed.
    bool hasInput = state.canMove && math::SqrMagnitude(direction) >= 1e-10f;
    float speed = 0;
    if (!hasInput) {
        state.isWalking = false;
        state.isRunning = false;
    } else if (OnlyRun) {
        speed = _playerMovement->currentMoveSpeed * RUN_FACTOR;
        state.isRunning = true;
    } else if (_inputsManager->run) {
        speed = _playerMovement->currentMoveSpeed * RUN_FACTOR;
        state.isRunning = true;
        state.isWalking = false;
    } else {
        speed = _playerMovement->currentMoveSpeed * WALK_FACTOR;
        state.isWalking = true;
        state.isRunning = false;
    }

    float heading = 0;
    if (hasInput) {
        float cameraYaw = _camera ? math::EulerAngles(_camera->GetRotation()).y : 0.0f;
        // The stick is relative to the camera: pushed right (90 degrees) with the camera at 30,
        // the heading is 120. Without a camera it is relative to the world.
        heading = math::EulerAngles(math::LookRotation(direction)).y + cameraYaw;
        engine::Quaternion target = math::Euler(0, heading, 0);
        // At 0.01 s per frame the body closes a fifth of the remaining turn, so it eases into the
        // heading.
        transform()->SetRotation(math::Slerp(transform()->GetRotation(), target, TURN_FACTOR * dt));
    }

    if (engine::Animator* a = animator_.Get()) {
        if (!OnlyRun) {
            a->SetBool(Ids().isWalking, state.isWalking);
            a->SetBool(Ids().isRunning, state.isRunning);
        } else {
            a->SetBool(Ids().isRunning, hasInput);
        }
    }

    // Moves along the heading, not the body's facing, so a change of direction takes effect at
    // once while the body is still turning.
    if (speed > 0) _controller->Move(math::Euler(0, heading, 0) * math::kForward * speed * dt);
}

void PlayerController_Zumbrel::NullPlayerState() {
    if (PlayerState_Zumbrel* state = _playerState.Get()) {
        state->isRunning = false;
        state->onLadder = false;
        state->isClimbing = false;
    }
}

// ---- knock-back -----------------------------------------------------------------------------------

void PlayerController_Zumbrel::PushPlayer(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint) {
    // A push during a push is ignored, since a second routine would overwrite the velocity and
    // clear isPushed on its own schedule.
    if (!ready_ || _playerState->isPushed) return;
    // The ladder flag must go first: with onLadder set, GravityStep would cancel the lift and skip
    // the slow-down, and the push would never end.
    NullPlayerState();
    StartCoroutine(PushRoutine(pushDirection, force, pushPoint));
}

engine::Routine PlayerController_Zumbrel::PushRoutine(engine::Vector3 pushDirection, float force,
                                                      engine::Vector3 pushPoint) {
    _playerState->isPushed = true;
    if (engine::Animator* a = animator_.Get()) {
        a->SetBool(Ids().isPushed, true);
        a->SetTrigger(Ids().push);
    }
    // The lift is half the force. Direction (1, 0, 0) with force 10 gives (10, 5, 0); at gravity
    // 9.81 the x part takes about two seconds to brake to 0.
    velocity = {pushDirection.x * force, force * 0.5f, pushDirection.z * force};

    // Each axis is remembered once it has reached 0, so the two need not be at rest in the same
    // frame.
    bool xStopped = false;
    bool zStopped = false;
    while (true) {
        if (velocity.x == 0) xStopped = true;
        if (velocity.z == 0) zStopped = true;
        Vector3 offset = pushPoint - transform()->GetPosition();
        // Only the yaw is taken, so the body turns to face the push point without tilting, even
        // when that point is higher or lower.
        float yaw = std::atan2(offset.x, offset.z) * math::RAD2DEG;
        transform()->SetRotation(
            math::Slerp(transform()->GetRotation(), math::Euler(0, yaw, 0), TURN_FACTOR * Time().deltaTime));
        co_await engine::NextFrame();
        if (xStopped && zStopped) break;
    }

    engine::Log::Info("PushEnd", this);
    _playerState->isPushed = false;
    if (engine::Animator* a = animator_.Get()) a->SetBool(Ids().isPushed, false);
}

// ---- camera orbit ---------------------------------------------------------------------------------

void PlayerController_Zumbrel::LateUpdate() {
    // The angles are updated before they are applied, so a drag shows in the same frame.
    RotateCameraHandler();
    CameraRotation();
}

void PlayerController_Zumbrel::RotateCameraHandler() {
    if (!ready_ || !_inputsManager->screenClamped) return;
    bool desktop = input_->isDesktop;
    float lookX = input_->GetAxis(desktop ? engine::axes::MouseX : engine::axes::LookX);
    float lookY = input_->GetAxis(desktop ? engine::axes::MouseY : engine::axes::LookY);
    float step = _playerCharacteristic->CAMERA_SENSITIVITY * Time().deltaTime;
    // Subtracted because a positive pitch looks down, so a positive vertical look input raises the
    // view.
    _xRotation -= lookY * step;
    _yRotation += lookX * step;
}

void PlayerController_Zumbrel::CameraRotation() {
    // The stored angle itself is clamped, so dragging past the limit builds up no excess and the
    // reverse drag answers at once. Yaw has no limit.
    _xRotation = math::Clamp(_xRotation, MIN_PITCH, MAX_PITCH);
    if (engine::Transform* pivot = _playerCenter.Get()) pivot->SetRotation(math::Euler(_xRotation, _yRotation, 0));
}

}  // namespace zumbrel
