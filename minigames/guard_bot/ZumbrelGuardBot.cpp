/*
 * Drives a guard through patrol, chase and attack with a navigation agent and an animator. The
 * trigger's calls switch between patrol and chase, Update moves the guard and starts an attack in
 * range, and the attack animation's events bring it back out. `_isAggro` remembers whether the
 * player is still wanted, so the end of an attack knows which state to return to. Awake must find
 * the components before Start picks the first patrol point.
 */
#include "minigames/guard_bot/ZumbrelGuardBot.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/PlayersManager.h"

namespace minigames {

namespace {
// The parameter names are hashed once, so Update does not repeat it each frame.
const int kSpeed = engine::Animator::StringToHash("Speed");
const int kAttackTrigger = engine::Animator::StringToHash("Attack");
}  // namespace

void ZumbrelGuardBot::Awake() {
    // References set in the scene win; only empty ones are looked up on this object.
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!patrolZoneCollider) patrolZoneCollider = GetComponent<engine::Collider>();
    if (engine::NavMeshAgent* a = agent.Get()) {
        // No stopping distance and no braking: arrival is judged by patrolArriveDistance in
        // Update, and the guard need not slow down before each point.
        a->stoppingDistance = 0;
        a->autoBraking = false;
    }
    if (engine::Animator* anim = animator.Get()) {
        // The handlers capture `this` and are registered under it as owner, so OnDestroy can
        // remove them before the pointer goes stale.
        anim->AddEventHandler("Attack", [this](const engine::AnimationEvent&) { Attack(); }, this);
        anim->AddEventHandler("EndAttack", [this](const engine::AnimationEvent&) { EndAttack(); }, this);
    }
    _state = State::Patrol;
}

void ZumbrelGuardBot::Start() { PickPatrolPoint(); }

void ZumbrelGuardBot::OnDestroy() {
    if (engine::Animator* anim = animator.Get()) anim->RemoveEventHandlers(this);
}

// The player is looked up on first need and then kept; the result is null while neither the scene
// nor the registry has one.
hub::Player* ZumbrelGuardBot::Target() {
    // The registry has its real player only once the scene has started.
    if (!targetPlayer)
        if (hub::PlayersManager* registry = hub::PlayersManager::instance.Get()) targetPlayer = registry->realPlayer;
    return targetPlayer.Get();
}

void ZumbrelGuardBot::PickPatrolPoint() {
    const engine::Collider* zone = patrolZoneCollider.Get();
    engine::NavMeshAgent* a = agent.Get();
    if (!zone) return;
    const engine::Bounds b = zone->bounds();
    engine::Random& random = engine::Random::Shared();
    const engine::Vector3 at = transform()->GetPosition();
    // The centre is the fallback when all 20 tries fail, for example in a zone so small that no
    // point lies 3 metres away. It is used as it is, without being moved onto the mesh.
    _currentPatrolTarget = b.center;
    for (int i = 0; i < PATROL_TRIES; ++i) {
        const engine::Vector3 candidate{random.Range(b.center.x - b.extents.x, b.center.x + b.extents.x), b.center.y,
                                        random.Range(b.center.z - b.extents.z, b.center.z + b.extents.z)};
        // Points too close to the guard are passed over, so that it does not shuffle on the spot.
        // A rejected candidate still uses up a try.
        if (glm::distance(candidate, at) < wanderPointMinDistance) continue;
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(candidate, PATROL_MESH_DISTANCE, hit)) continue;
        // The point on the mesh is stored, not the raw candidate, because arrival is measured
        // against it and the candidate may lie off the walkable surface.
        _currentPatrolTarget = hit.position;
        break;
    }
    if (a && a->enabled()) a->SetDestination(_currentPatrolTarget);
}

void ZumbrelGuardBot::Update() {
    engine::NavMeshAgent* a = agent.Get();
    // The animator gets the share of full speed from 0 to 1: moving at 2 with a top speed of 4
    // gives 0.5. A top speed of 0 gives 0 and avoids the division.
    if (engine::Animator* anim = animator.Get(); anim && a)
        anim->SetFloat(kSpeed, a->speed > 0 ? std::clamp(glm::length(a->velocity()) / a->speed, 0.0f, 1.0f) : 0.0f);
    hub::Player* player = Target();
    const engine::Collider* zone = patrolZoneCollider.Get();
    // Patrol needs a player too: without one no new points are picked here, though the animation
    // speed above is still updated.
    if (!a || !player || !zone) return;

    const engine::Vector3 at = transform()->GetPosition();
    switch (_state) {
        case State::Patrol:
            if (!a->hasPath() && !a->pathPending()) {
                PickPatrolPoint();
            } else if (a->pathStatus() == engine::NavMeshPathStatus::PathInvalid) {
                PickPatrolPoint();
            } else if (glm::distance(at, _currentPatrolTarget) <= patrolArriveDistance ||
                       (!a->pathPending() && glm::length(a->velocity()) < STUCK_SPEED)) {
                PickPatrolPoint();
            }
            break;
        case State::Chase: {
            if (_isAttacking) break;
            const engine::Bounds b = zone->bounds();
            const engine::Vector3 there = player->transform()->GetPosition();
            // Each axis is limited to the zone's box: with a zone ending at x 10 and the player at
            // x 14, the guard heads for x 10.
            a->SetDestination(glm::clamp(there, b.min(), b.max()));
            // The reach is measured to the player's true position, not the clamped one, so a
            // player just outside the box can still be attacked.
            if (glm::distance(at, there) <= attackDistance) {
                _isAttacking = true;
                _state = State::Attack;
                // The path is dropped so that the guard does not keep following it during the
                // attack.
                a->ResetPath();
                if (engine::Animator* anim = animator.Get()) anim->SetTrigger(kAttackTrigger);
            }
            break;
        }
        // Attack has no work here: it ends through the animation's events, PlayerLeft or SetAggro.
        case State::Idle:
        case State::Attack: break;
    }
}

void ZumbrelGuardBot::PlayerEntered() {
    _state = State::Chase;
    _isAggro = true;
    engine::Log::Info("Игрок вошёл в зону — бот агрится!", this);
}

void ZumbrelGuardBot::PlayerLeft() {
    _isAggro = false;
    // Only a chase or an attack is broken off; a guard already on patrol keeps its current point.
    if (_state == State::Chase || _state == State::Attack) StopAttackAndPatrol();
    engine::Log::Info("Игрок вышел из зоны — бот деагрится!", this);
}

void ZumbrelGuardBot::SetAggro(bool aggro) {
    _isAggro = aggro;
    if (aggro) {
        // Clearing the flag matters because Chase does nothing while it is set, so a forced aggro
        // would otherwise leave the guard standing.
        _isAttacking = false;
        _state = State::Chase;
    } else if (_state == State::Chase || _state == State::Attack) {
        StopAttackAndPatrol();
    }
}

void ZumbrelGuardBot::StopAttackAndPatrol() {
    _isAttacking = false;
    _state = State::Patrol;
    PickPatrolPoint();
}

// Called from both animation events. While the player is still wanted the chase resumes, and
// Update may start the next attack at once if the player is in reach.
void ZumbrelGuardBot::FinishAttack() {
    _isAttacking = false;
    if (_isAggro) {
        _state = State::Chase;
    } else {
        _state = State::Patrol;
        PickPatrolPoint();
    }
}

void ZumbrelGuardBot::Attack() {
    if (!Target()) return;
    FinishAttack();
}

void ZumbrelGuardBot::EndAttack() {
    hub::Player* player = Target();
    if (!player) return;
    // The attack ends before the distance is checked, so a miss also returns the guard to chase or
    // patrol.
    FinishAttack();
    const engine::Vector3 at = transform()->GetPosition();
    const engine::Vector3 there = player->transform()->GetPosition();
    // With attackDistance 2 the push reaches 2.4 metres, so a player who stepped back slightly
    // during the swing is still hit.
    if (glm::distance(at, there) > PUSH_REACH * attackDistance) return;
    hub::PlayersManager* registry = hub::PlayersManager::instance.Get();
    // The registry's real player gets the push when a registry exists; the guard's own target is
    // used only without one.
    hub::Player* real = registry ? registry->realPlayer.Get() : player;
    // The direction runs from the guard to the player, so the push leads away from the guard.
    if (hub::PlayerController* controller = real ? real->playerController.Get() : nullptr)
        controller->PushPlayer(there - at, PUSH_FORCE, at);
}

}  // namespace minigames
