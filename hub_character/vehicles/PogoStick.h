// PogoStick: the ride on the pogo stick. While riding, the real player is a dynamic physics body
// instead of a capsule controller (Player::ControllerState): it bounces while the jump is held,
// is steered only in the air, slides on the ground when fast and falls faster than the scene's
// gravity. The component owns the toggle (key H or the on-screen button), the ground test with its
// dust, the body model's facing and tilt, air control and the slide, the bounce with its squash,
// and the fall shaping of every physics step.
//
// Forces go to the body through engine::Rigidbody, which gathers them until the next 0.02 s step.
// The tuning below is set for that step.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/InputId.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class Collider;
class GameObject;
class Input;
class ParticleSystem;
class Rigidbody;
class Text;
class Transform;
}  // namespace engine

namespace hub {

class ControllerManager;
class InputsManager;
class Parachute;
class PlayerMovement;
class PlayerState;

class PogoStick : public engine::Behaviour {
public:
    // Name of the on-screen pogo button's virtual button (the key H holds it on a desktop).
    static constexpr const char* kPogoButton = "PogoStick";
    static constexpr float GROUND_PROBE_RADIUS = 0.45f;    // metres
    static constexpr float TILT_DEGREES = 65.0f;           // body tilt at full stick
    static constexpr float TURN_FACTOR = 5.0f;             // slerp factor per second of the body
    static constexpr float SQUASH_HALF_SECONDS = 0.075f;   // down, then as long back
    static constexpr float SLIDE_DAMPING = 0.1f;           // linear damping while sliding
    static constexpr float RIDE_DAMPING = 1.0f;            // otherwise
    static constexpr float AIR_CONTROL_SCALE = 100.0f;     // air steering per unit of airControlForce
    inline static const engine::Vector3 SQUASH_SCALE{1.2f, 0.8f, 1.2f};

    // ---- scene values -------------------------------------------------------------------------
    bool notUse = false;            // no pogo stick in this scene: no toggle, no riding, no button
    bool notDisplayAndUse = false;  // no button and no key; code may still switch to it
    engine::Ref<engine::Transform> _playerBody;  // the model that tilts and squashes
    engine::Ref<engine::GameObject> _pogoStickInterface;  // the on-screen button
    engine::Ref<engine::Text> _pogoStickActionText;       // its caption
    foundation::LanguageDirectory _equipText;             // "get on"
    foundation::LanguageDirectory _takeOffText;           // "get off"
    float _grondYOffset = -0.3f;  // depth of the ground probe below the origin, metres (spelled so)
    uint32_t _groundLayer = engine::Layers::kAll;
    engine::Ref<engine::ParticleSystem> _groundParticle;  // dust on the ground, optional

    // ---- tuning -------------------------------------------------------------------------------
    float airControlForce = 25;
    float maxAirSpeed = 15;          // m/s at which air steering fades out
    float airDrag = 0.2f;            // horizontal drag in the air, per second
    float jumpVelocity = 15;         // m/s of a bounce along the body's up
    float minJumpInterval = 0.05f;   // seconds between two bounces
    float jumpForwardForce = 3;      // N·s forward impulse of a bounce
    float slideSpeedThreshold = 3;   // m/s above which the stick slides on the ground
    float slideAcceleration = 10;    // m/s² push of the slide in the physics step
    float groundStickForce = 20;     // brake when a slide ends, per second
    float slideForce = 8;            // m/s² push of the slide in the frame step
    float slideDrag = 0.5f;          // slide drag in the frame step, per second
    float fallGravityMultiplier = 3; // gravity factor in the air
    float maxFallSpeed = 30;         // m/s
    float fastFallMultiplier = 1.5f; // extra factor while falling fast
    float fastFallThreshold = -5;    // m/s below which the fall is fast

    // ---- state --------------------------------------------------------------------------------
    engine::Vector3 originalScale{1, 1, 1};  // this object's local scale at scene start
    bool _particleWasPlaying = false;
    bool _wasGrounded = false;
    float _lastJumpTime = 0;  // game time of the last bounce, seconds
    bool _isSliding = false;

    // The toggle: with the saved unlock, on (caption "get off") or off ("get on"); the caption
    // changes even when the switch is refused.
    void ChangePogoStickState();
    // Shows the button with its "get on" caption.
    void UnlockPogoStick();
    void ResetScale();
    // One bounce: vertical speed zeroed, `velocity` along the body's up, the forward impulse, the
    // squash.
    void SetJump(float velocity);
    // The bounce request of the frame: grounded and not too soon after the last, a bounce.
    void Jump();
    bool GroundTest();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool Riding() const;
    void FaceCamera(float dt);
    void Tilt(float dt);
    void Move(float dt);
    engine::Vector3 FlatCameraForward() const;
    engine::Routine Squash();
    void SetCaption(const foundation::LanguageDirectory& text);

    engine::Ref<ControllerManager> _controllerManager;
    engine::Ref<PlayerState> _playerState;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<InputsManager> _inputsManager;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<Parachute> _parachute;
    engine::Ref<engine::Transform> _camera;
    engine::Input* input_ = nullptr;
    engine::ButtonId pogoButton_;
    engine::RoutineHandle squash_;
    std::array<engine::Collider*, 16> overlaps_{};
};

}  // namespace hub
