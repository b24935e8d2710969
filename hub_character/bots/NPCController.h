// NPCController: moves a bot player with the capsule controller, state flags and animator of the
// real player's controller, steered towards `target` instead of by input: it runs when the target
// is far, walks when it is near and stops at `distanceToStop`; it falls under the scene's gravity,
// climbs a ladder towards a target above it and can be knocked away. The zero point means "no
// target". The coloured-platforms game sets its targets; the debug window can too.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class CharacterController;
class Collider;
class Transform;
}  // namespace engine

namespace foundation {
class WorldCharacteristic;
}

namespace hub {

class Player;
class PlayerCharacteristic;
class PlayerMovement;
class PlayerState;

class NPCController : public engine::Behaviour {
public:
    static constexpr float WALK_FACTOR = 3;    // walking speed per unit of move speed
    static constexpr float RUN_FACTOR = 6;
    static constexpr float GROUNDED_FALL_SPEED = -2;
    static constexpr float LADDER_PROBE_RADIUS = 0.75f;
    static constexpr float LADDER_CLIMB_SPEED = 4;
    static constexpr float FALLBACK_GRAVITY = 9.81f;

    bool OnlyRun = false;
    engine::Vector3 velocity{0, 0, 0};  // gravity, landing and pushes
    float speed = 0;                    // planar speed of this frame
    engine::Vector3 target{0, 0, 0};    // the zero point: no target
    float distanceToTarget = 0;
    float minDistanceToRun = 10;
    float distanceToStop = 1.25f;
    float _grondYOffset = -0.3f;  // depth of the ground probe's centre below the origin (spelled so)
    float _maxGravity = -30;
    engine::Ref<engine::Transform> _groundCheck;  // kept for the scenes; nothing reads it
    uint32_t _groundLayer = ~0u;
    engine::Ref<engine::Transform> _ladderEye;
    uint32_t _ladderLayer = 0;
    bool _useLadder = false;
    engine::Ref<engine::Transform> _ladderTarget;

    // Logs "Target - " and the point, then starts the timed change (see _SetTarget).
    void SetTarget(engine::Vector3 point, bool withoutTimeOut, bool nullTarget, float maxTimeWait);
    void PushPlayer(engine::Vector3 pushDirection, float force, engine::Vector3 pushPoint);
    void StopNPC();
    void NullPlayerState();
    void InitializationComponents();
    bool IsGrounded();
    void Jump() {}

    void Awake() override;
    void Update() override;

private:
    engine::Routine _SetTarget(engine::Vector3 point, bool withoutTimeOut, bool nullTarget, float maxTimeWait);
    void Gravity(float dt);
    void TargetHandler();
    void CheckLadder(float dt);
    void ClimbLadder(float dt);
    void Movement(float dt);
    float WorldGravity() const;
    bool HasTarget() const;

    engine::Ref<Player> _player;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<PlayerState> _playerState;
    engine::Ref<PlayerCharacteristic> _playerCharacteristic;
    engine::Ref<foundation::WorldCharacteristic> _worldCharacteristics;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::Animator> animator_;
    std::array<engine::Collider*, 16> overlaps_{};
};

}  // namespace hub
