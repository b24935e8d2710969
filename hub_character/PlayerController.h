// PlayerController: moves the hub's real player on foot with its capsule character controller:
// walking and running relative to the camera, gravity, multi-jumps with a spin on the last one,
// ladders, the umbrella's glide, knock-back pushes, a short movement pause, and, after every
// frame's updates, the third-person camera pivot turned by the look axes.
//
// It defers to the other controllers: on the pogo stick it only turns the camera; on the bicycle
// it keeps gravity, jumps and the velocity move (the bicycle steers); on the zip line it keeps
// only the jumps.
//
// Frame order (Update): the stick into PlayerMovement; the animator (on foot); on the pogo stick
// stop; gravity; dead: stop; unless pushed, the jump step and, on foot off the line, the ladder
// check, the ladder climb and walking; the jump spin; off the line, the move by `velocity`.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hub_character/Neighbours.h"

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

namespace hub {

class ControllerManager;
class InputsManager;
class Parachute;
class Player;
class PlayerCharacteristic;
class PlayerMovement;
class PlayerState;
class TorzanSlide;

class PlayerController : public engine::Behaviour {
public:
    static constexpr float MIN_PITCH = -30.0f;  // camera pivot pitch limits, degrees
    static constexpr float MAX_PITCH = 70.0f;
    static constexpr float GROUNDED_FALL_SPEED = -2.0f;  // keeps the capsule pressed to the ground, m/s
    static constexpr float GLIDE_FALL_SPEED = -4.0f;     // under the open umbrella, m/s
    static constexpr float GLIDE_SPEED = 10.0f;          // forward under the umbrella, m/s
    static constexpr float LADDER_PROBE_RADIUS = 0.75f;  // metres
    static constexpr float LADDER_CLIMB_SPEED = 4.0f;    // m/s per unit of stick
    static constexpr float LADDER_EXIT_STICK = -0.1f;    // stick y at or below which the foot leaves
    static constexpr float TURN_FACTOR = 20.0f;          // slerp factor per second of the body's turn
    static constexpr float WALK_FACTOR = 3.0f;           // walking speed per unit of move speed
    static constexpr float RUN_FACTOR = 5.0f;
    static constexpr float ONLY_RUN_FACTOR = 6.0f;
    static constexpr float PAUSE_SECONDS = 0.5f;         // StopControllerAwait
    static constexpr float LAST_JUMP_SPIN_SPEED = 1000.0f;  // degrees per second
    static constexpr float FALLBACK_GRAVITY = 9.81f;     // without a WorldCharacteristic, m/s²

    // ---- scene values -------------------------------------------------------------------------
    bool OnlyRun = false;                    // every move is a run at 6 times the move speed
    engine::Ref<engine::Transform> _camera;  // its yaw turns the stick direction
    engine::Ref<engine::Transform> _playerCenter;  // the camera pivot
    engine::Ref<engine::Transform> _body;          // the model the jump spin turns
    // Depth of the ground sphere's centre below the origin, metres (negative lifts it).
    float _grondYOffset = -0.3f;  // spelled so in the game
    float _maxGravity = -30.0f;   // gravity acts only while the vertical speed is above it, m/s
    uint32_t _groundLayer = engine::Layers::kAll;
    engine::Ref<engine::Transform> _ladderEye;  // centre of the ladder probe
    uint32_t _ladderLayer = 0;
    engine::Ref<engine::ParticleSystem> _jumpParticle;
    engine::AudioClipPtr _jumpUpClip;
    engine::Ref<engine::AudioSource> _audioSource;

    // ---- state --------------------------------------------------------------------------------
    float _xRotation = 0;  // camera pitch, degrees
    float _yRotation = 0;  // camera yaw, degrees (the pivot's yaw at start)
    // The controller's own velocity, m/s: vertical speed from gravity and jumps, horizontal speed
    // from pushes and the glide.
    engine::Vector3 velocity{0, 0, 0};
    int defaultJumpCount = 1;  // jumps from the ground; the double-jump bonus sets 2
    int currentJumpCount = 0;  // jumps left
    bool isParachute = false;  // the umbrella is open (set by Parachute)
    bool pauseControl = false; // walking is paused
    bool isRotating = false;   // the jump spin runs
    float targetAngle = 360;   // spin angle still to turn, degrees
    float rotationSpeed = 720; // spin speed, degrees per second
    bool _useLadder = false;   // on a ladder last frame
    engine::Ref<engine::Transform> _ladderTarget;  // the ladder held

    // A jump of `force` (take-off speed sqrt(g * force), so it rises about force / 2); `minusJump`
    // spends one jump. Ignored entirely under the open umbrella; on the zip line it first ends the
    // slide; on a ladder it leaps up and back off it.
    void SetJump(float force, bool minusJump);
    void SetJumpCount(int count) { defaultJumpCount = count; }
    // Starts a spin of one turn at `speed` degrees per second unless one runs.
    void StartRotation(float speed);
    // A knock-back: up at force / 2, along the direction's x and z at force, turning towards
    // `pushPoint`, until the horizontal decay has brought both parts to 0. Ignored while one runs.
    void PushPlayer(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint);
    // Clears running and the ladder flags.
    void NullPlayerState();
    // (Re)starts the 0.5 s movement pause.
    void StopControllerAwait();

    // The ground test: a sphere of the controller's radius less 0.05, `_grondYOffset` below the
    // origin, on `_groundLayer`; triggers and the character's own colliders do not count.
    bool GroundTest();
    // The scene's character gravity, m/s².
    float Gravity() const;
    bool sliding() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void GravityStep(float dt);
    void DecayHorizontal(float dt);
    void JumpStep();
    void LadderCheck(float dt);
    void LadderClimb(float dt);
    void WalkingStep(float dt);
    void SpinStep(float dt);
    void CameraStep(float dt);
    engine::Routine PushRoutine(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint);
    engine::Routine PauseRoutine();

    engine::Ref<InputsManager> _inputsManager;
    engine::Ref<Player> _player;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<PlayerState> _playerState;
    engine::Ref<PlayerCharacteristic> _playerCharacteristic;
    engine::Ref<foundation::WorldCharacteristic> _worldCharacteristics;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<Parachute> _parachute;
    engine::Ref<ControllerManager> _controllerManager;
    engine::Ref<TorzanSlide> _torzanSlide;
    engine::Ref<engine::Animator> animator_;
    engine::Input* input_ = nullptr;
    engine::RoutineHandle pauseRoutine_;
    bool ready_ = false;

    std::array<engine::Collider*, 16> overlaps_{};
};

}  // namespace hub
