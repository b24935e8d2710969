/*
 * Decides what a bot fighter does, switching between wandering and attacking on a random timer.
 * Update runs the timers, changes state when due, lets Wander or Attack act in the same frame and
 * then feeds the agent's speed to the animator. Attack finds and chases a target, and once in
 * range turns to it and asks CombatNPC for a swing. Movement goes through the navigation agent,
 * and reloads stay with CombatNPC.
 */
#include "minigames/killer/KillerNPC.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hub_character/Player.h"
#include "minigames/killer/CombatNPC.h"

namespace minigames {

void KillerNPC::Awake() {
    if (!_player) _player = GetComponent<hub::Player>();
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    if (!_combatNPC) _combatNPC = GetComponent<CombatNPC>();
    _currentState = NPCState::Wandering;
    // The length of the first wander is drawn at random, so bots created together need not change
    // state together.
    _stateTimer = engine::Random::Shared().Range(_wanderDurationRange.x, _wanderDurationRange.y);
}

// Picks at random, not by distance, among the colliders on the enemy layer. An object with two
// colliders in the sphere is listed twice and so is twice as likely to be chosen. The bot's own
// colliders are left out, or it could chase itself.
engine::Transform* KillerNPC::FindTarget() {
    std::vector<engine::Transform*> found;
    for (engine::Collider* c : engine::Physics::OverlapSphere(world(), transform()->GetPosition(), _searchRadius,
                                                              _enemyLayer, engine::QueryTriggerInteraction::Collide)) {
        engine::Transform* t = c->transform();
        if (t == transform() || t->IsChildOf(transform())) continue;
        found.push_back(t);
    }
    if (found.empty()) return nullptr;
    return found[size_t(engine::Random::Shared().Range(0, int(found.size())))];
}

void KillerNPC::Update() {
    const float dt = Time().deltaTime;
    _stateTimer -= dt;
    _attackCheckTimer -= dt;
    engine::Random& random = engine::Random::Shared();
    if (_stateTimer <= 0) {
        if (_currentState == NPCState::Attacking) {
            _currentState = NPCState::Wandering;
            _stateTimer = random.Range(_wanderDurationRange.x, _wanderDurationRange.y);
            // Forgetting the target makes the next attack phase search afresh instead of returning
            // to the old one.
            _currentTarget = nullptr;
            PickWanderDestination();
        } else {
            _currentState = NPCState::Attacking;
            _stateTimer = random.Range(_attackDurationRange.x, _attackDurationRange.y);
        }
    }
    if (_currentState == NPCState::Wandering) Wander();
    else Attack();

    // The speed comes from the agent's real velocity, not from the state, so a bot standing still
    // in attack range does not play the walk.
    engine::NavMeshAgent* agent = _agent.Get();
    const float speed = agent ? glm::length(agent->velocity()) : 0;
    if (hub::Player* p = _player.Get())
        if (engine::Animator* animator = p->animator.Get()) {
            animator->SetBool("isGrounded", true);
            animator->SetFloat("Magnitude", speed);
            animator->SetBool("isWalking", speed > 0.1f);
        }
}

void KillerNPC::Wander() {
    engine::NavMeshAgent* agent = _agent.Get();
    // A new point is picked only on arrival, so a wander phase can hold several walks or end in
    // the middle of one.
    if (agent && agent->enabled() && agent->remainingDistance() <= agent->stoppingDistance) PickWanderDestination();
}

void KillerNPC::PickWanderDestination() {
    engine::NavMeshAgent* agent = _agent.Get();
    if (!agent || !agent->enabled()) return;
    // The random point may lie above or below the ground, so it is moved to the navigation mesh
    // within the same radius. If no mesh is near, the old destination stays.
    const engine::Vector3 point = transform()->GetPosition() + engine::Random::Shared().InsideUnitSphere() * kWanderRadius;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(point, kWanderRadius, hit)) agent->SetDestination(hit.position);
}

// Runs each frame of the attack phase, but the range test and the swing wait for the check timer.
// Between checks the agent keeps walking to the position it was last given.
void KillerNPC::Attack() {
    engine::NavMeshAgent* agent = _agent.Get();
    if (!_currentTarget) {
        _currentTarget = FindTarget();
        if (!_currentTarget) {
            // With nobody in reach the attack phase ends early and a new wander time is drawn, so
            // the bot does not search again on each frame.
            _currentState = NPCState::Wandering;
            _stateTimer = engine::Random::Shared().Range(_wanderDurationRange.x, _wanderDurationRange.y);
            return;
        }
        if (agent && agent->enabled()) agent->SetDestination(_currentTarget->GetPosition());
    }
    if (_attackCheckTimer > 0) return;
    const engine::Vector3 target = _currentTarget->GetPosition();
    if (glm::distance(transform()->GetPosition(), target) <= _attackRange) {
        TurnTo(target);
        TryAttack(engine::Random::Shared().Value() < 0.5f);
    } else if (agent && agent->enabled()) {
        agent->SetDestination(target);
    }
    // Set after a check whether the bot attacked or only renewed its path.
    _attackCheckTimer = _attackCheckInterval;
}

// Turns around the vertical axis only, by dropping the height from the direction. The length is
// tested twice: first for a point at the bot's own position, which cannot be normalized, then for
// one straight above or below, which leaves no direction once y is zero. Each call covers just a
// part of the angle, in proportion to the frame time.
void KillerNPC::TurnTo(const engine::Vector3& point) {
    engine::Vector3 d = point - transform()->GetPosition();
    if (glm::length(d) < 1e-5f) return;
    d = glm::normalize(d);
    d.y = 0;
    if (glm::length(d) < 1e-5f) return;
    const engine::Quaternion look = engine::math::LookRotation(d);
    transform()->SetRotation(engine::math::Slerp(transform()->GetRotation(), look, kTurnRate * Time().deltaTime));
}

// Heads prefers the first attack and falls back to the second while the first reloads. Tails tries
// only the second, so with that one reloading no swing is made until a later check.
void KillerNPC::TryAttack(bool heads) {
    CombatNPC* combat = _combatNPC.Get();
    if (!combat || !combat->currentWeapon || !(combat->FirstReady() || combat->SecondReady())) return;
    if (heads && combat->FirstReady()) combat->FirstAttack();
    else if (combat->SecondReady()) combat->SecondAttack();
}

}  // namespace minigames
