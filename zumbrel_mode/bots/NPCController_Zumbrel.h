// NPCController_Zumbrel: the brain of a bot player. It plays the real player's loop with the same
// operations: it looks for creatures to buy or steal, walks to them and acts on them, carries
// stolen ones home, locks its base now and then, wanders when idle, and chases the real player
// who stole from it.
//
// Three timed routines decide (a search cascade with waits of 5, 30, 20 and 30 s, lock trips every
// 50 to 120 s, a wander whenever idle); none moves the bot. Each queues a task, itself a routine
// created with its arguments and not yet started, and the runner plays the queue one task at a
// time in order, keeping `isBusy` true meanwhile. The tasks drive the navigation agent. A chase
// stops all of that, follows the real player until within 1.5 m, swings once, waits 1 s and starts
// the three loops afresh; a push ends it the same way. Nothing of the brain is saved.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class NavMeshAgent;
}

namespace zumbrel {

class CombatNPC_Holder;
class Player_Zumbrel;
class PlayerState_Zumbrel;
class ZumbrelInWorld;

class NPCController_Zumbrel : public engine::Behaviour {
public:
    static constexpr float CHASE_CHANCE = 0.6f;
    static constexpr float CHASE_REACH = 1.5f;         // metres from the real player
    static constexpr float INTERACTION_DISTANCE = 1.2f;  // metres from a target creature
    static constexpr float WALK_TIMEOUT = 20;            // seconds of a walk to a point once routed
    static constexpr float UNREACHABLE_SECONDS = 5;      // seconds without headway short of the target
    static constexpr float LOCK_TRIP_MIN = 50, LOCK_TRIP_MAX = 120;  // seconds between lock trips

    // ---- tuning (the editor's values) -------------------------------------------------------------
    float wanderDuration = 5;           // seconds, upper bound of a wander walk
    float sphereCheckInterval = 5;      // seconds before the nearby search
    float globalSearchInterval = 30;    // seconds before the search among all free creatures
    float globalWithPointInterval = 30; // seconds before the search among slotted creatures
    float unboughtSearchInterval = 20;  // seconds before the search among free stealable creatures
    engine::Vector2 pauseDurationRange{0.5f, 2};  // seconds a task stands still at its end
    float wanderRadius = 10;            // metres
    float sphereRadius = 3;             // metres of the nearby search
    uint32_t zumbrelLayer = 0xFFFFFFFFu;  // layers of the nearby search
    float _grondYOffset = -0.25f;       // metres below the bot's position of the ground sphere
    uint32_t _groundLayer = 0;          // ground layers; 0: every layer but the participants'
    int groundCheckEvery = 6;           // frames between ground tests of a grounded bot walked by its agent on the mesh

    // ---- parts (found on the object when it is created) --------------------------------------------
    engine::Ref<Player_Zumbrel> _player;
    engine::Ref<PlayerState_Zumbrel> _playerState;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<CombatNPC_Holder> _combatNPC_holder;

    // ---- state ------------------------------------------------------------------------------------
    bool isBusy = false;  // a task runs
    std::deque<engine::Routine> taskQueue;  // tasks waiting, not started
    engine::RoutineHandle currentTaskCoroutine;
    bool isChasingPlayer = false;
    engine::RoutineHandle followPlayerCoroutine;
    float distance = 0;  // squared metres to the current creature target
    // The chase's draw in [0, 1]; unset: the world's random numbers.
    std::function<float()> chanceDraw;

    // ---- the queue --------------------------------------------------------------------------------
    void EnqueueTask(engine::Routine task);
    void TryExecuteNextTask();
    engine::Routine RunNextTask();

    // ---- the loops --------------------------------------------------------------------------------
    engine::Routine DecisionLoop();
    engine::Routine GoToLockBaseLoop();
    engine::Routine WanderScheduler();

    // ---- the searches: true when a target was found and a task queued --------------------------------
    bool TryCheckNearbyZumbrel();
    bool TryGoToZumbrelWithPoint();
    bool TryGoToUnboughtZumbrel();
    bool TryGoToRandomZumbrel();

    // ---- the chase --------------------------------------------------------------------------------
    // The real player steals from this bot's slot: a chase with probability 0.6, never twice.
    void TryChasePlayerWithChance();
    engine::Routine FollowPlayerAndReturn();
    // The bot was pushed: a running chase ends and the loops start afresh.
    void CancelChasePlayer();
    void PerformActionNearPlayer();

    // ---- the tasks --------------------------------------------------------------------------------
    engine::Routine MoveAndInteract(engine::Ref<ZumbrelInWorld> target, std::string logLine);
    engine::Routine MoveToLockBaseTask(engine::Vector3 destination);
    engine::Routine MoveToPlayerBaseAfterZumbrel(engine::Vector3 destination);
    engine::Routine WanderLoop();
    // The ground sphere below the bot touches a solid collider.
    bool IsGrounded() const;
    // Whether this frame tests the ground: every frame, except for a grounded bot that its agent
    // keeps on the navigation mesh (walkable ground already), tested every groundCheckEvery frames.
    bool GroundTestDue() const;

    // The agent exists, is active and enabled, and stands on the mesh.
    bool AgentReady() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Search { Nearby, WithPoint, Unbought, Random };
    bool TrySearch(Search search);
    void StartLoops();
    engine::Routine WalkToPoint(engine::Vector3 destination, const char* warning);
    engine::Routine Pause();
    void StopAgent();
    void MoveAgent();

    engine::RoutineHandle decisionLoop_, lockLoop_, wanderLoop_;
    engine::EventConnection knockedDown_ = 0;
};

}  // namespace zumbrel
