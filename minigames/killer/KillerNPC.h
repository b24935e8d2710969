// KillerNPC: a bot fighter of the killer locations. It wanders the navigation mesh for 9 to 11 s,
// then attacks for 4 to 5 s whatever it finds within 20 m on its enemy layers (a mob, another bot
// or the real player, picked at random, never itself), and starts wandering again at once when it
// finds nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

class CombatNPC;

class KillerNPC : public engine::Behaviour {
public:
    enum class NPCState { Attacking = 0, Wandering = 1 };
    static constexpr float kWanderRadius = 15;
    static constexpr float kTurnRate = 5;

    engine::Ref<hub::Player> _player;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<CombatNPC> _combatNPC;
    engine::Ref<engine::Transform> _currentTarget;
    float _searchRadius = 20;
    float _attackRange = 2;
    uint32_t _enemyLayer = 0;
    engine::Vector2 _attackDurationRange{4, 5};
    engine::Vector2 _wanderDurationRange{9, 11};
    float _attackCheckInterval = 0.5f;
    NPCState _currentState = NPCState::Wandering;
    float _stateTimer = 0;
    float _attackCheckTimer = 0;

    // A target within the search radius on the enemy layers, never the bot itself; none when
    // nothing is there.
    engine::Transform* FindTarget();
    // A fair coin: heads the first attack when ready, else the second; tails the second alone.
    void TryAttack(bool heads);

    void Awake() override;
    void Update() override;

private:
    void Wander();
    void Attack();
    void PickWanderDestination();
    void TurnTo(const engine::Vector3& point);
};

}  // namespace minigames
