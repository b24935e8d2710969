// BicycleControlle: the bicycle ride on the capsule controller (the class name is the game's).
// Pushing the stick gives `staticSpeed` at once, then 10 m/s more each second up to `speedLimit`;
// letting go brakes by `braking` per second to a stop, and a fast bicycle with the stick only part
// way pushed is held back. It steers towards the camera-relative stick at a rate set by its speed;
// the rudder, pedals and wheels follow; the body model leans to the slope under it (a 1 m ray) or
// pitches down in the air; the ride sound loops between 0.1 s and 1.963 s at a volume set by the
// speed. Gravity and jumps stay with PlayerController.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class CharacterController;
class Transform;
}  // namespace engine

namespace hub {

class ControllerManager;
class InputsManager;
class PlayerState;

class BicycleControlle : public engine::Behaviour {
public:
    static constexpr float ACCELERATION = 10;        // m/s gained per second below the limit
    static constexpr float STICK_SMOOTHING = 3;      // per second
    static constexpr float HALF_STICK = 0.7f;        // smoothed stick length that holds a fast bicycle back
    static constexpr float HOLD_BACK_SPEED = 10;     // m/s from which it does
    static constexpr float RUDDER_LIMIT = 35;        // degrees beyond the rudder's yaw
    static constexpr float RUDDER_FACTOR = 10;
    static constexpr float PEDAL_DEGREES = 30;       // per metre per second
    static constexpr float WHEEL_DEGREES = 60;
    static constexpr float SLOPE_RAY = 1;            // metres
    static constexpr float SLOPE_FACTOR = 5;
    static constexpr float AIR_FACTOR = 20;
    static constexpr float AIR_PITCH = -30;          // degrees in the air

    // ---- scene values -------------------------------------------------------------------------
    float staticSpeed = 6;   // m/s given at once when riding starts
    float speedLimit = 14;   // m/s
    float braking = 8;       // m/s lost per second while braking
    engine::Ref<engine::Transform> _pedals, _rudder, _forwardWheel, _backWheel;
    engine::Ref<engine::Transform> _surfaceBody;  // the model that leans to the slope
    engine::Ref<engine::Transform> _surfceCheck;  // origin of the slope ray (spelled so)
    uint32_t _groundLayer = engine::Layers::kAll;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr rideClip;
    engine::Ref<engine::Transform> _camera;
    float startlooptime = 0.1f;  // seconds
    float endlooptime = 1.963f;

    // ---- state --------------------------------------------------------------------------------
    float currentSpeed = 0;   // m/s; kept when the rider gets off
    bool isWalking = false;   // the stick is pushed
    bool isBoost = false;     // the start speed was given
    engine::Vector3 inputDirection{0, 0, 0};
    engine::Vector3 targetDirection{0, 0, 0};  // horizontal direction of travel
    engine::Vector3 velocity{0, 0, 0};         // the smoothed stick
    float velocityMagnitude = 0;
    float velocityMagnitudeSpan = 0;
    float jumpRotation = 0;  // the body model's pitch target in the air, degrees
    engine::Quaternion rotation{1, 0, 0, 0};
    float targetRotation = 0;
    engine::Quaternion limitedTargetRotation{1, 0, 0, 0};
    bool rideClipPlay = false;
    int lastRayHit_ = -1;  // the slope ray's last answer (1 hit, 0 miss, -1 none yet), for its log line

    // The yaw the rudder aims at: `wanted`, but never more than 35° beyond `current`, the
    // difference taken the short way round.
    static float LimitedRudderYaw(float current, float wanted);
    // Where a play position past the loop end goes: back to the loop start, keeping the overshoot.
    static float WrapLoopTime(float time, float loopStart, float loopEnd);

    void StateRideSound(bool value);
    // currentSpeed -= (braking - subtractedValue) per second; at 0 it stops and the boost clears.
    void Brake(float subtractedValue);

    void Awake() override;
    void Update() override;

private:
    void RideStep(float dt);
    void SlopeStep(float dt);
    void SoundLoop();
    void AirPitch(float dt);
    void LoseSpeed(float amount);

    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<InputsManager> _inputsManager;
    engine::Ref<PlayerState> _playerState;
    engine::Ref<ControllerManager> _controllerManager;
};

}  // namespace hub
