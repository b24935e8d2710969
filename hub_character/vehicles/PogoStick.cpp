/*
 * Drives the player's rigidbody as a pogo stick while ControllerManager holds that type. Update()
 * tests the ground, stores the answer in PlayerState, turns and leans the body model, pushes the
 * rigidbody and handles the jump request; FixedUpdate() reads the same `isGrounded` to choose
 * between ground damping and extra gravity. The lean matters beyond looks, because SetJump()
 * pushes along the model's up direction. The ground test must therefore come before Move() and
 * Jump(), and the leaning before Jump().
 */
#include "hub_character/vehicles/PogoStick.h"

#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/InputsManager.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayerState.h"
#include "hub_character/vehicles/Parachute.h"

namespace hub {
namespace {

using engine::Vector3;
namespace math = engine::math;

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

}  // namespace

void PogoStick::Awake() {
    _controllerManager = GetComponent<ControllerManager>();
    _playerState = GetComponent<PlayerState>();
    _inputsManager = GetComponent<InputsManager>();
    _rigidbody = GetComponent<engine::Rigidbody>();
    _playerMovement = GetComponent<PlayerMovement>();
    _parachute = GetComponent<Parachute>();
    if (engine::GameObject* camera = world().FindWithTag("MainCamera")) _camera = camera->transform();
    input_ = &world().GetSystem<engine::Input>();
    pogoButton_ = engine::Input::Button(kPogoButton);
}

void PogoStick::Start() {
    originalScale = transform()->GetLocalScale();
    if (!notUse && !notDisplayAndUse) UnlockPogoStick();
}

bool PogoStick::Riding() const {
    const ControllerManager* manager = _controllerManager.Get();
    return manager && manager->controllerType == ControllerType::PogoStick;
}

void PogoStick::SetCaption(const foundation::LanguageDirectory& text) {
    if (engine::Text* caption = _pogoStickActionText.Get()) caption->SetText(foundation::UTF::ReadLanguageDirectory(text));
}

void PogoStick::UnlockPogoStick() {
    if (engine::GameObject* button = _pogoStickInterface.Get()) button->SetActive(true);
    SetCaption(_equipText);
}

void PogoStick::ChangePogoStickState() {
    if (!YG::YG2::saves.playerData.pogoStickEquiped) return;
    ControllerManager* manager = _controllerManager.Get();
    if (!manager) return;
    if (Riding()) {
        manager->SetControllerType(ControllerType::Default);
        SetCaption(_equipText);
    } else {
        manager->SetControllerType(ControllerType::PogoStick);
        SetCaption(_takeOffText);
    }
}

void PogoStick::ResetScale() {
    if (engine::Transform* body = _playerBody.Get()) body->SetLocalScale({1, 1, 1});
}

// ---- frame ----------------------------------------------------------------------------------------

void PogoStick::Update() {
    if (notUse) return;
    // The key holds the on-screen button on a desktop: one press, one toggle.
    const bool pressed = input_->GetKeyDown(engine::KeyCode::H) || input_->GetButtonDown(pogoButton_);
    if (pressed && !notDisplayAndUse) ChangePogoStickState();
    // The ground test writes `isGrounded` only while riding; in the other modes this class leaves
    // the flag to others.
    if (!Riding() || !_rigidbody || !_playerState) return;
    const float dt = Time().deltaTime;
    _playerState->isGrounded = GroundTest();
    FaceCamera(dt);
    Tilt(dt);
    Move(dt);
    Jump();
}

bool PogoStick::GroundTest() {
    const Vector3 center = transform()->GetPosition() - Vector3{0, _grondYOffset, 0};
    const int n = engine::Physics::OverlapSphereNonAlloc(world(), center, GROUND_PROBE_RADIUS, overlaps_, _groundLayer,
                                                         engine::QueryTriggerInteraction::Ignore);
    bool grounded = false;
    for (int i = 0; i < n && !grounded; ++i) {
        const engine::Collider* c = overlaps_[size_t(i)];
        // Colliders below this object in the hierarchy do not count as ground, otherwise the
        // rider's own body could keep the player grounded in mid-air.
        grounded = c && !c->isTrigger() && !c->transform()->IsChildOf(transform());
    }
    // This runs only on the frame of landing. Comparing with the previous answer keeps the dust
    // from restarting every frame on the ground, so `_wasGrounded` is updated after both branches.
    if (grounded && !_wasGrounded) {
        if (Parachute* umbrella = _parachute.Get()) umbrella->OffParachute();
        if (engine::ParticleSystem* dust = _groundParticle.Get()) {
            engine::Log::Info("Игрок коснулся земли - включаем партикл", this);
            dust->Clear();
            dust->Play();
            _particleWasPlaying = true;
        }
    } else if (!grounded && _wasGrounded) {
        engine::Log::Info("Игрок оторвался от земли - выключаем партикл", this);
        if (engine::ParticleSystem* dust = _groundParticle.Get(); dust && _particleWasPlaying) {
            dust->Stop();
            _particleWasPlaying = false;
        }
    }
    _wasGrounded = grounded;
    return grounded;
}

Vector3 PogoStick::FlatCameraForward() const {
    const engine::Transform* camera = _camera.Get();
    // Without a camera the world's +z serves as forward, so steering still works.
    return camera ? math::Normalized(Flat(camera->Forward())) : Vector3{0, 0, 1};
}

void PogoStick::FaceCamera(float dt) {
    engine::Transform* body = _playerBody.Get();
    const Vector3 forward = FlatCameraForward();
    // A camera that looks straight down has no horizontal forward; the body then keeps its
    // heading.
    if (!body || math::SqrMagnitude(forward) < 1e-8f) return;
    body->SetRotation(math::Slerp(body->GetRotation(), math::LookRotation(forward), TURN_FACTOR * dt));
}

// Adds the lean to the heading FaceCamera() has just set. FaceCamera() aims at an upright pose
// each frame, so it rights the body once the stick is released. While the stick is held the two
// pull against each other at the same rate, and the lean settles at roughly half of TILT_DEGREES
// when TURN_FACTOR * dt is small.
void PogoStick::Tilt(float dt) {
    engine::Transform* body = _playerBody.Get();
    const engine::Vector2 stick = _inputsManager ? _inputsManager->inputDirection : engine::Vector2{0, 0};
    if (!body || (stick.x == 0 && stick.y == 0)) return;
    const float yaw = math::EulerAngles(body->GetRotation()).y;
    const engine::Quaternion target = math::Euler(stick.y * TILT_DEGREES, yaw, -stick.x * TILT_DEGREES);
    body->SetRotation(math::Slerp(body->GetRotation(), target, TURN_FACTOR * dt));
}

void PogoStick::Move(float dt) {
    engine::Rigidbody& body = *_rigidbody;
    const Vector3 v = body.velocity();
    const Vector3 horizontal = Flat(v);
    if (_playerState->isGrounded) {
        if (math::Magnitude(horizontal) <= slideSpeedThreshold) return;
        // The push along the travel is constant while the drag below grows with speed, so these
        // two alone balance at slideForce / slideDrag.
        body.AddForce(math::Normalized(horizontal) * slideForce * dt, engine::ForceMode::VelocityChange);
        body.AddForce(-horizontal * slideDrag * dt, engine::ForceMode::VelocityChange);
        return;
    }
    const engine::Vector2 stick = _inputsManager ? _inputsManager->inputDirection : engine::Vector2{0, 0};
    if (std::sqrt(stick.x * stick.x + stick.y * stick.y) > 0.1f) {
        const engine::Transform* camera = _camera.Get();
        const Vector3 forward = FlatCameraForward();
        const Vector3 right = camera ? math::Normalized(Flat(camera->Right())) : Vector3{1, 0, 0};
        const Vector3 wish = math::Normalized(forward * stick.y + right * stick.x);
        // Air control fades as the speed nears `maxAirSpeed`: at half of it half the push is left,
        // at or above it none. The vertical speed counts too, so a fast fall also weakens
        // steering. `maxAirSpeed` must not be zero.
        const float factor = math::Clamp01(1 - math::Magnitude(v) / maxAirSpeed);
        body.AddForce(wish * airControlForce * factor * dt * AIR_CONTROL_SCALE, engine::ForceMode::Acceleration);
    }
    // Applied with or without stick input, so sideways drift dies down after the stick is
    // released.
    body.AddForce(-horizontal * airDrag, engine::ForceMode::Acceleration);
}

// ---- bounce ---------------------------------------------------------------------------------------

void PogoStick::Jump() {
    InputsManager* input = _inputsManager.Get();
    if (!input || !input->jump) return;
    const float now = float(Time().time);
    // Returning here leaves `input->jump` set, so a request made too soon is tried again once the
    // interval has passed. After that it is used up, even in the air.
    if (now - _lastJumpTime < minJumpInterval) return;
    if (_playerState->isGrounded) {
        SetJump(jumpVelocity);
        if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayBattot(false);
        _lastJumpTime = now;
    }
    input->jump = false;
}

void PogoStick::SetJump(float velocity) {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    const Vector3 v = body->velocity();
    // Clearing the vertical speed gives each bounce the same height: when falling at 9, a push of
    // 12 would otherwise leave only 3.
    body->SetVelocity({v.x, 0, v.z});
    const engine::Transform* model = _playerBody.Get();
    const Vector3 up = model ? model->Up() : Vector3{0, 1, 0};
    const Vector3 forward = model ? math::Normalized(Flat(model->Forward())) : Vector3{0, 0, 1};
    // A leaning model turns part of the push sideways: at 20 degrees about 94% goes up and 34% to
    // the side. This push ignores the mass, while the forward impulse below is divided by it.
    body->AddForce(up * velocity, engine::ForceMode::VelocityChange);
    body->AddForce(forward * jumpForwardForce, engine::ForceMode::Impulse);
    // Cleared at once so that a physics step before the next ground test already treats the player
    // as airborne.
    if (PlayerState* state = _playerState.Get()) state->isGrounded = false;
    // Two squashes at once would both write the model's scale, so the earlier one is stopped.
    if (squash_) StopCoroutine(squash_);
    squash_ = StartCoroutine(Squash());
}

engine::Routine PogoStick::Squash() {
    const Vector3 from = originalScale;
    const Vector3 to = originalScale * SQUASH_SCALE;
    // The first leg goes from the original scale to the squashed one, the second back again. `t`
    // is clamped, so each leg ends exactly on its target even after a long frame.
    for (int leg = 0; leg < 2; ++leg) {
        float elapsed = 0;
        while (elapsed < SQUASH_HALF_SECONDS) {
            elapsed += Time().deltaTime;
            const float t = math::Clamp01(elapsed / SQUASH_HALF_SECONDS);
            if (engine::Transform* body = _playerBody.Get())
                body->SetLocalScale(leg == 0 ? math::Lerp(from, to, t) : math::Lerp(to, from, t));
            co_await engine::NextFrame();
        }
    }
    if (engine::Transform* body = _playerBody.Get()) body->SetLocalScale(originalScale);
    // Dropping the handle tells SetJump() that there is no squash left to stop.
    squash_ = {};
}

// ---- physics step ---------------------------------------------------------------------------------

void PogoStick::FixedUpdate() {
    if (notUse || !Riding() || !_rigidbody || !_playerState) return;
    engine::Rigidbody& body = *_rigidbody;
    const float h = Time().fixedDeltaTime;
    const bool grounded = _playerState->isGrounded;
    const Vector3 v = body.velocity();
    const Vector3 horizontal = Flat(v);
    if (!grounded) {
        _isSliding = false;
    } else if (math::Magnitude(horizontal) > slideSpeedThreshold) {
        _isSliding = true;
        // Only the grounded branches set the drag, so the body flies with the damping it had when
        // it left the ground.
        body.SetDrag(SLIDE_DAMPING);
        body.AddForce(math::Normalized(horizontal) * slideAcceleration * h, engine::ForceMode::VelocityChange);
    } else {
        // `_isSliding` is still set only in the first step after a slide, so this brake acts once.
        // With groundStickForce * h at 0.2 it takes off a fifth of the remaining speed.
        if (_isSliding) body.AddForce(-horizontal * groundStickForce * h, engine::ForceMode::VelocityChange);
        _isSliding = false;
        body.SetDrag(RIDE_DAMPING);
    }
    if (!grounded) {
        // The physics engine already applies gravity once, hence the `factor - 1` below:
        // multipliers of 2 and 1.5 give 3, of which 2 are added here. The plain multiplier also
        // works on the way up, since only `grounded` is tested. `fastFallThreshold` is compared
        // with a signed speed, so it must be negative to pick out falls.
        const float factor = v.y < fastFallThreshold ? fallGravityMultiplier * fastFallMultiplier : fallGravityMultiplier;
        body.AddForce(engine::Physics::gravity(world()) * (factor - 1), engine::ForceMode::Acceleration);
        // `maxFallSpeed` is a positive number: at 20, a vertical speed of -23 is set to -20 and
        // the horizontal speed stays.
        if (v.y < -maxFallSpeed) body.SetVelocity({v.x, -maxFallSpeed, v.z});
    }
}

}  // namespace hub
