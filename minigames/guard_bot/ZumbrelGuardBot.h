// ZumbrelGuardBot: a guard that patrols a box-shaped zone on the navigation mesh. When the real
// player walks into its aggro trigger it chases (never leaving its zone: the target is the
// player's position clamped into the zone's box), attacks within `attackDistance`, and the end of
// its attack animation throws a player within 1.2 × that distance away from it. When the player
// leaves the trigger it goes back to patrolling.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

class ZumbrelGuardBot : public engine::Behaviour {
public:
    enum class State { Idle = 0, Patrol = 1, Chase = 2, Attack = 3 };

    static constexpr int PATROL_TRIES = 20;
    static constexpr float PATROL_MESH_DISTANCE = 3;  // metres from a candidate to the mesh
    static constexpr float STUCK_SPEED = 0.05f;       // m/s: slower while patrolling picks anew
    static constexpr float PUSH_FORCE = 25;
    static constexpr float PUSH_REACH = 1.2f;         // × attackDistance

    engine::Ref<hub::Player> targetPlayer;  // the scene sets it; else the registry's real player
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> patrolZoneCollider;  // its bounds hold patrol and chase
    float wanderPointMinDistance = 3;
    float patrolArriveDistance = 0.3f;
    float attackDistance = 2;
    bool _isAggro = false;
    bool _isAttacking = false;
    engine::Vector3 _currentPatrolTarget{0};
    State _state = State::Idle;

    void SetAggro(bool aggro);
    // Events of the attack animation: both end the attack; EndAttack also pushes.
    void Attack();
    void EndAttack();
    // The trigger's enter and exit.
    void PlayerEntered();
    void PlayerLeft();
    // Draws a new patrol point and heads for it.
    void PickPatrolPoint();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    hub::Player* Target();
    void StopAttackAndPatrol();
    void FinishAttack();
};

}  // namespace minigames
