/*
 * Steers a bot's capsule towards a target point. Each Update runs gravity, then target handling,
 * ladder and walking, and the order matters: TargetHandler writes the direction into
 * PlayerMovement, and ClimbLadder and Movement read it from there. Walking and climbing make their
 * own Move calls, while velocity, which holds falling and pushes, is applied by the last one.
 * PlayerState flags carry ladder, death and push state between the steps and frames.
 */
#include "hub_character/bots/NPCController.h"

#include <exception>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "hub_character/CharacterMotion.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayerState.h"

namespace hub {
namespace {

namespace math = engine::math;
using engine::Vector3;

struct AnimatorIds {
    int isGrounded = engine::Animator::StringToHash("isGrounded");
    int isLadder = engine::Animator::StringToHash("isLadder");
    int isWalking = engine::Animator::StringToHash("isWalking");
    int isRunning = engine::Animator::StringToHash("isRunning");
    int velocity = engine::Animator::StringToHash("Velocity");
    int magnitude = engine::Animator::StringToHash("Magnitude");
    int goLadder = engine::Animator::StringToHash("goLadder");
};
// The parameter names are hashed once, on the first call, and shared by all bots.
const AnimatorIds& Ids() {
    static const AnimatorIds ids;
    return ids;
}

}  // namespace

void NPCController::Awake() { InitializationComponents(); }

void NPCController::InitializationComponents() {
    try {
        _player = GetComponent<Player>();
        _playerMovement = GetComponent<PlayerMovement>();
        _playerState = GetComponent<PlayerState>();
        _playerCharacteristic = GetComponent<PlayerCharacteristic>();
        _controller = GetComponent<engine::CharacterController>();
        _worldCharacteristics = world().FindObjectOfType<foundation::WorldCharacteristic>();
        animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
        // Only these three are required; the animator and the world settings are tested where they
        // are used. The exception does not leave this method: it is logged, and Update then
        // returns early every frame.
        if (!_playerMovement || !_playerState || !_controller) throw std::runtime_error("a part of the bot is missing");
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Ошибка инициализации компонентов: {}", e.what()), this);
    }
}

float NPCController::WorldGravity() const {
    const foundation::WorldCharacteristic* w = _worldCharacteristics.Get();
    return w ? w->WORLD_GRAVITY : FALLBACK_GRAVITY;
}

// An exact comparison, so a bot cannot be sent to the origin itself; a point slightly off it
// works.
bool NPCController::HasTarget() const { return target != Vector3{0, 0, 0}; }

void NPCController::Update() {
    PlayerState* state = _playerState.Get();
    PlayerMovement* movement = _playerMovement.Get();
    engine::CharacterController* controller = _controller.Get();
    if (!state || !movement || !controller) return;
    const float dt = Time().deltaTime;
    Gravity(dt);
    // Gravity has already refreshed the ground flag and fall speed, but a dead bot leaves before
    // any Move.
    if (state->isDeath) {
        NullPlayerState();
        return;
    }
    TargetHandler();
    if (engine::Animator* a = animator_.Get()) a->SetFloat(Ids().magnitude, math::Magnitude(movement->direction));
    // While pushed, the bot does not steer or climb; only velocity moves it, so walking does not
    // work against the knock.
    if (!state->isPushed) {
        CheckLadder(dt);
        ClimbLadder(dt);
        Movement(dt);
    }
    controller->Move(velocity * dt);
}

bool NPCController::IsGrounded() {
    const engine::CharacterController* controller = _controller.Get();
    if (!controller) return false;
    // Subtracting the negative offset raises the centre: with -0.3 and an origin at height 2, the
    // probe sits at 2.3.
    const Vector3 centre = transform()->GetPosition() - Vector3{0, _grondYOffset, 0};
    return motion::GroundProbe(world(), centre, controller->radius() - 0.05f, _groundLayer, *transform(), overlaps_);
}

void NPCController::Gravity(float dt) {
    PlayerState& state = *_playerState;
    if (engine::Animator* a = animator_.Get()) {
        // The animator gets the values from before this frame's ground test and gravity step.
        a->SetBool(Ids().isGrounded, state.isGrounded);
        a->SetFloat(Ids().velocity, velocity.y);
    }
    state.isGrounded = IsGrounded();
    // onLadder comes from the last CheckLadder, as Gravity runs earlier in the frame. Zero fall
    // speed leaves height on a ladder to ClimbLadder.
    if (state.onLadder) {
        velocity.y = 0;
        return;
    }
    motion::DecayHorizontal(velocity, WorldGravity(), dt);
    if (state.isGrounded) {
        // Only a falling speed is replaced, so an upward push survives on the ground. The small
        // downward speed keeps the capsule pressed to the floor.
        if (velocity.y < 0) velocity.y = GROUNDED_FALL_SPEED;
    } else if (velocity.y > _maxGravity) {
        // The limit is tested before the step, so the speed can pass it by one step: at -29.9 with
        // gravity 9.81 and dt 0.02 it becomes about -30.1.
        velocity.y -= WorldGravity() * dt;
    }
}

void NPCController::TargetHandler() {
    if (!HasTarget()) {
        StopNPC();
        return;
    }
    const Vector3 toTarget = target - transform()->GetPosition();
    distanceToTarget = math::Magnitude(toTarget);
    // Keeps the height part, which ClimbLadder needs: an offset of (0, 3, 4) is 5 long and gives
    // (0, 0.6, 0.8). The tiny threshold avoids dividing by zero if distanceToStop is set to 0.
    // Inside the stop distance the direction is left alone, and Movement clears it.
    if (distanceToTarget > distanceToStop)
        _playerMovement->direction = distanceToTarget > 1e-5f ? toTarget / distanceToTarget : Vector3{0, 0, 0};
}

void NPCController::CheckLadder(float dt) {
    PlayerState& state = *_playerState;
    engine::Collider* ladder = nullptr;
    if (engine::Transform* eye = _ladderEye.Get())
        ladder = motion::FindLadder(world(), eye->GetPosition(), LADDER_PROBE_RADIUS, _ladderLayer, overlaps_);
    if (ladder) {
        state.onLadder = true;
        // Sideways velocity is dropped only on reaching a different ladder, not on every frame
        // spent on the same one.
        if (_ladderTarget.Get() != ladder->transform()) {
            velocity.x = 0;
            velocity.z = 0;
            _ladderTarget = ladder->transform();
        }
    } else {
        _ladderTarget = nullptr;
        state.onLadder = false;
        state.isClimbing = false;
    }
    if (state.onLadder) {
        if (engine::Transform* t = _ladderTarget.Get()) motion::TurnTowards(*transform(), t->GetPosition() - transform()->GetPosition(), dt);
        // _useLadder still holds the previous frame's state here, so the trigger fires once on
        // getting on; it must be updated after this test.
        if (!_useLadder)
            if (engine::Animator* a = animator_.Get()) a->SetTrigger(Ids().goLadder);
    }
    _useLadder = state.onLadder;
    if (engine::Animator* a = animator_.Get()) a->SetBool(Ids().isLadder, state.onLadder);
}

void NPCController::ClimbLadder(float dt) {
    PlayerState& state = *_playerState;
    if (!state.onLadder) return;
    // The direction's height part sets pace and sense: 0.6 climbs at 2.4 units per second, a
    // target below gives a descent, and 0 leaves the bot hanging with isClimbing false.
    const Vector3 climb{0, _playerMovement->direction.y * LADDER_CLIMB_SPEED, 0};
    _controller->Move(climb * dt);
    state.isClimbing = climb.y != 0;
}

void NPCController::Movement(float dt) {
    PlayerState& state = *_playerState;
    if (state.onLadder) return;
    const Vector3 direction = _playerMovement->direction;
    speed = 0;
    float heading = 0;
    // Both tests are needed, since TargetHandler leaves the last direction in place once the bot
    // is within the stop distance.
    const bool moving = math::SqrMagnitude(direction) >= 1e-10f && distanceToTarget > distanceToStop;
    if (!moving) {
        StopNPC();
    } else {
        // With a move speed of 2 the bot walks at 6 and runs at 12. A target exactly
        // minDistanceToRun away is still walked to.
        const float base = _playerMovement->currentMoveSpeed;
        if (OnlyRun) {
            state.isRunning = true;
            speed = base * RUN_FACTOR;
        } else if (distanceToTarget <= minDistanceToRun) {
            speed = base * WALK_FACTOR;
            state.isWalking = true;
            state.isRunning = false;
        } else {
            // Running past minDistanceToRun shows as running (the animator follows the pace).
            speed = base * RUN_FACTOR;
            state.isWalking = false;
            state.isRunning = true;
        }
        heading = motion::YawOf(direction);
        // Turns the body part of the way each frame and keeps it upright, whatever the height of
        // the target.
        transform()->SetRotation(
            math::Slerp(transform()->GetRotation(), math::Euler(0, heading, 0), motion::kTurnFactor * dt));
    }
    if (engine::Animator* a = animator_.Get()) {
        if (OnlyRun) {
            a->SetBool(Ids().isRunning, math::SqrMagnitude(direction) >= 1e-10f);
        } else {
            a->SetBool(Ids().isWalking, state.isWalking);
            a->SetBool(Ids().isRunning, state.isRunning);
        }
    }
    // Moves along the heading, not the body's rotation, so the path does not swing out while the
    // body is still turning.
    if (speed > 0) _controller->Move(math::Euler(0, heading, 0) * math::kForward * speed * dt);
}

void NPCController::StopNPC() {
    // The target itself stays set, so a bot knocked out of the stop distance walks back to it.
    if (PlayerMovement* m = _playerMovement.Get()) m->direction = {0, 0, 0};
    if (PlayerState* s = _playerState.Get()) {
        s->isWalking = false;
        s->isRunning = false;
    }
}

void NPCController::NullPlayerState() {
    if (PlayerState* s = _playerState.Get()) {
        s->isRunning = false;
        // CheckLadder does not run while the bot is pushed or dead, so the flag has to be cleared
        // here. Otherwise Gravity would go on holding the vertical speed at zero through a push.
        s->onLadder = false;
        s->isClimbing = false;
    }
}

void NPCController::SetTarget(Vector3 point, bool withoutTimeOut, bool nullTarget, float maxTimeWait) {
    engine::Log::Info(fmt::format("Target - ({}, {}, {})", point.x, point.y, point.z), this);
    StartCoroutine(_SetTarget(point, withoutTimeOut, nullTarget, maxTimeWait));
}

engine::Routine NPCController::_SetTarget(Vector3 point, bool withoutTimeOut, bool nullTarget, float maxTimeWait) {
    // With nullTarget the bot stands still during the wait; without it, it keeps heading for the
    // old target until the new one is set.
    if (nullTarget) target = {0, 0, 0};
    // The random wait, from 0 to maxTimeWait seconds, lets bots given a target together set off at
    // different moments.
    if (!withoutTimeOut) co_await engine::WaitForSeconds(engine::Random::Shared().Range(0.0f, maxTimeWait));
    target = point;
}

void NPCController::PushPlayer(Vector3 pushDirection, float force, Vector3 pushPoint) {
    PlayerState* state = _playerState.Get();
    // A push during a push is ignored, so two push coroutines do not work on the same velocity.
    if (!state || state->isPushed) return;
    NullPlayerState();
    StartCoroutine(motion::Push(*this, velocity, *state, animator_.Get(), pushDirection, force, pushPoint));
}

}  // namespace hub
