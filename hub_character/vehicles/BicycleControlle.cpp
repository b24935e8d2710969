/*
 * Moves the player as a bicycle while ControllerManager holds the bicycle type, in four steps
 * whose order matters. RideStep() turns and moves the player, SlopeStep() leans the model using
 * the yaw just set, and SoundLoop() keeps the clip inside its loop. AirPitch() comes last: it
 * reads the model's new pitch and leaves in `jumpRotation` the target that SlopeStep() uses in the
 * next frame without ground. `currentSpeed` links the steps of the ride, setting travel, turning
 * rate, wheel spin and volume.
 */
#include "hub_character/vehicles/BicycleControlle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/InputsManager.h"
#include "hub_character/PlayerState.h"

namespace hub {
namespace {

using engine::Vector3;
namespace math = engine::math;

// Degrees with 0 along +z and 90 along +x, which is why x comes first in atan2. The y part is
// ignored.
float YawOf(const Vector3& v) { return std::atan2(v.x, v.z) * math::RAD2DEG; }

}  // namespace

float BicycleControlle::LimitedRudderYaw(float current, float wanted) {
    const float d = math::DeltaAngle(current, wanted);
    // From 350 to 60 the short way is +70, so the result is 385. It is left unwrapped, since 385
    // and 25 are the same angle to Euler().
    if (std::fabs(d) > RUDDER_LIMIT) return current + (d >= 0 ? RUDDER_LIMIT : -RUDDER_LIMIT);
    return wanted;
}

float BicycleControlle::WrapLoopTime(float time, float loopStart, float loopEnd) {
    // With the loop from 0.1 to 1.963, a time of 2.0 becomes 0.137, so the rhythm does not slip by
    // the part of a frame played too far.
    return time >= loopEnd ? loopStart + (time - loopEnd) : time;
}

void BicycleControlle::Awake() {
    _controller = GetComponent<engine::CharacterController>();
    _inputsManager = GetComponent<InputsManager>();
    _playerState = GetComponent<PlayerState>();
    _controllerManager = GetComponent<ControllerManager>();
    if (engine::AudioSource* source = _audioSource.Get(); source && rideClip) source->SetClip(rideClip);
}

void BicycleControlle::StateRideSound(bool value) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    if (value)
        source->Play();
    else
        source->Stop();
}

void BicycleControlle::LoseSpeed(float amount) {
    currentSpeed -= amount;
    if (currentSpeed <= 0) {
        currentSpeed = 0;
        // Clearing the boost only at a full stop means that a push during coasting goes on from
        // the speed left, while a push from rest gets `staticSpeed` again.
        isBoost = false;
    }
}

// With `braking` at 8, a value of 3 takes off 5 m/s per second. The value must stay below
// `braking`, as a larger one makes the amount negative and adds speed.
void BicycleControlle::Brake(float subtractedValue) { LoseSpeed((braking - subtractedValue) * Time().deltaTime); }

void BicycleControlle::Update() {
    const bool riding = _controllerManager && _controllerManager->controllerType == ControllerType::Bicycle;
    if (!riding) {
        if (rideClipPlay) {
            StateRideSound(false);
            rideClipPlay = false;
        }
        // Forgetting the last answer makes the next ride log its first ray result again.
        lastRayHit_ = -1;
        return;
    }
    if (!_controller || !_inputsManager) return;
    const float dt = Time().deltaTime;
    RideStep(dt);
    SlopeStep(dt);
    SoundLoop();
    AirPitch(dt);
}

void BicycleControlle::RideStep(float dt) {
    targetRotation = 0;
    const engine::Vector2 stick = _inputsManager->inputDirection;
    engine::AudioSource* source = _audioSource.Get();
    if (stick.x * stick.x + stick.y * stick.y < 1e-10f) {
        // The volume follows the speed, so the sound fades while the bicycle coasts and is stopped
        // only once silent. A missing source counts as silent, so the flag still clears.
        if (rideClipPlay && (!source || source->volume() <= 0)) {
            StateRideSound(false);
            rideClipPlay = false;
        }
        isWalking = false;
        if (currentSpeed > 0) LoseSpeed(braking * dt);
    } else {
        inputDirection = {stick.x, 0, stick.y};
        // The clamp keeps a long frame from overshooting the stick: 0.5 s would otherwise give a
        // factor of 1.5.
        const float k = math::Clamp01(STICK_SMOOTHING * dt);
        velocity = {velocity.x + (inputDirection.x - velocity.x) * k, 0, velocity.z + (inputDirection.z - velocity.z) * k};
        velocityMagnitudeSpan = math::Magnitude(velocity);
        if (currentSpeed >= HOLD_BACK_SPEED) {
            if (velocityMagnitudeSpan > HALF_STICK) {
                velocityMagnitude = 1;
            } else {
                velocityMagnitude = velocityMagnitudeSpan;
                // The gain further down still applies in this frame, so with `braking` at 8
                // against 10 of acceleration the speed climbs by about 2 m/s per second instead of
                // 10.
                LoseSpeed(braking * dt);
            }
        }
        if (!isBoost) {
            currentSpeed = staticSpeed;
            isBoost = true;
        }
        if (currentSpeed > speedLimit)
            currentSpeed = speedLimit;
        else
            currentSpeed += ACCELERATION * dt;
        if (!rideClipPlay) {
            rideClipPlay = true;
            StateRideSound(true);
        }
        isWalking = true;
        const float cameraYaw = _camera ? math::EulerAngles(_camera->GetRotation()).y : 0.0f;
        // The stick's yaw is relative to the camera: pushed right (90) with the camera at 30, the
        // bicycle heads for 120. Using the smoothed stick softens sudden changes of direction.
        targetRotation = YawOf(velocity) + cameraYaw;
        const Vector3 euler = math::EulerAngles(transform()->GetRotation());
        rotation = math::Euler(euler.x, targetRotation, euler.z);
        targetDirection = math::Euler(0, targetRotation, 0) * math::kForward;
    }

    // The speed is part of the factor, so a standing bicycle does not turn, while 6 m/s at 0.02 s
    // covers 12% of the remaining angle. `rotation` keeps its last value without input, so a
    // coasting bicycle finishes its turn.
    transform()->SetRotation(math::Slerp(transform()->GetRotation(), rotation, currentSpeed * dt));

    // Before the first push `targetDirection` is zero and has no yaw to aim at.
    if (engine::Transform* rudder = _rudder.Get(); rudder && math::SqrMagnitude(targetDirection) > 0) {
        const float rudderYaw = math::EulerAngles(rudder->GetRotation()).y;
        const float wanted = LimitedRudderYaw(rudderYaw, YawOf(targetDirection));
        const Vector3 surface = _surfaceBody ? math::EulerAngles(_surfaceBody->GetRotation()) : Vector3{0, 0, 0};
        limitedTargetRotation = math::Euler(surface.x, wanted, surface.z);
        rudder->SetRotation(math::Slerp(rudder->GetRotation(), limitedTargetRotation, RUDDER_FACTOR * dt));
    }
    if (engine::Transform* pedals = _pedals.Get()) pedals->Rotate({currentSpeed * PEDAL_DEGREES * dt, 0, 0});
    for (engine::Transform* wheel : {_forwardWheel.Get(), _backWheel.Get()})
        if (wheel) wheel->Rotate({currentSpeed * WHEEL_DEGREES * dt, 0, 0});
    if (source && speedLimit > 0) source->SetVolume(currentSpeed / speedLimit);
    // Travel follows `targetDirection`, not the model's facing, and the direction outlives the
    // push, which is what lets the bicycle coast.
    _controller->Move(targetDirection * currentSpeed * dt);
}

void BicycleControlle::SlopeStep(float dt) {
    engine::Transform* body = _surfaceBody.Get();
    const engine::Transform* origin = _surfceCheck.Get();
    if (!body || !origin) return;
    engine::RaycastHit hit;
    const bool hitGround = engine::Physics::Raycast(world(), origin->GetPosition(), {0, -1, 0}, hit, SLOPE_RAY,
                                                    _groundLayer, engine::QueryTriggerInteraction::Ignore);
    // One line when the answer changes, not one a frame.
    if (int(hitGround) != lastRayHit_) {
        engine::Log::Info(hitGround ? "Луч велосипеда попал" : "Луч велосипеда не попал", this);
        lastRayHit_ = int(hitGround);
    }
    const float yaw = math::EulerAngles(transform()->GetRotation()).y;
    if (hitGround) {
        // The yaw is applied first and the tilt from straight up to the ground normal second, so
        // the model leans with the slope but keeps the heading.
        const engine::Quaternion target = math::FromToRotation({0, 1, 0}, hit.normal) * math::Euler(0, yaw, 0);
        body->SetRotation(math::Slerp(body->GetRotation(), target, SLOPE_FACTOR * dt));
    } else {
        body->SetRotation(math::Slerp(body->GetRotation(), math::Euler(jumpRotation, yaw, 0), AIR_FACTOR * dt));
    }
}

void BicycleControlle::SoundLoop() {
    engine::AudioSource* source = _audioSource.Get();
    if (!rideClipPlay || !source) return;
    const float time = source->time();
    if (time >= endlooptime) {
        engine::Log::Info("Восстанавливаем цикличность", this);
        source->SetTime(WrapLoopTime(time, startlooptime, endlooptime));
    }
}

void BicycleControlle::AirPitch(float dt) {
    const engine::Transform* body = _surfaceBody.Get();
    if (!body) return;
    const float pitch = math::EulerAngles(body->GetRotation()).x;
    const bool grounded = _playerState && _playerState->isGrounded;
    // The target moves only part of the way from the present pitch: at 0.02 s the factor is 0.4,
    // so from level it becomes -12 and not -30. LerpAngle takes the short way round, so a pitch
    // read as 350 counts as -10.
    jumpRotation = math::LerpAngle(pitch, grounded ? 0.0f : AIR_PITCH, math::Clamp01(AIR_FACTOR * dt));
}

}  // namespace hub
