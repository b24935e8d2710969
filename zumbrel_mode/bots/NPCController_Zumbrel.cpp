/*
 * Runs a bot through coroutines that share one task queue. The timed loops turn what they find
 * into routines not yet started and pass them to EnqueueTask; RunNextTask awaits one, clears the
 * busy state and starts the next, so one task at a time steers the agent. A chase bypasses the
 * queue: it stops the component's coroutines, resets the queue state by hand, and ends through
 * StartLoops whether it finishes or is cancelled. Walks look up their target and agent again after
 * a wait, because either may have gone meanwhile.
 */
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/combat/CombatNPC_Holder.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"

namespace zumbrel {
namespace {

// The parameter names are hashed once here, so Update passes integers every frame instead of
// strings.
const int kMagnitude = engine::Animator::StringToHash("Magnitude");
const int kIsGrounded = engine::Animator::StringToHash("isGrounded");
const int kIsRunning = engine::Animator::StringToHash("isRunning");
constexpr float kRunningSpeed = 0.1f;       // metres per second above which the bot runs
constexpr float kRetargetDistance = 0.25f;  // metres a followed target moves before a new route
constexpr float kHeadway = 1.0f;            // metres a bot walking to a creature must gain to count as getting on
// Size of the nearby search's hit buffer; colliders beyond this count are not looked at in that
// search.
constexpr size_t kMaxNearby = 64;

Player_Zumbrel* RealPlayer() {
    foundation::PlayersManager_Zumbrel* players = foundation::PlayersManager_Zumbrel::instance.Get();
    return players ? players->realPlayer.Get() : nullptr;
}

// Leaves out the square root, so results must be compared with squared limits: 0.25 m becomes
// 0.0625.
float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

// ---- life ------------------------------------------------------------------------------------------

void NPCController_Zumbrel::Awake() {
    // Parts already assigned are kept; only empty references are looked up on the object.
    if (!_player) _player = GetComponent<Player_Zumbrel>();
    if (!_playerState) _playerState = GetComponent<PlayerState_Zumbrel>();
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    if (!_combatNPC_holder) _combatNPC_holder = GetComponent<CombatNPC_Holder>();
    // Leaving the participants' layers out keeps a bot from counting its own collider, or another
    // player's, as ground.
    if (_groundLayer == 0) _groundLayer = ~Combat_Zumbrel::ParticipantsMask();
    if (Player_Zumbrel* p = _player.Get()) {
        p->npcController = this;
        if (engine::NavMeshAgent* agent = _agent.Get()) p->agent = agent;
        // The handler holds a Ref and resolves it on each call, so a push that arrives after this
        // component is gone does nothing.
        engine::Ref<NPCController_Zumbrel> self = this;
        knockedDown_ = p->knockedDown.Subscribe([self] {
            if (NPCController_Zumbrel* brain = self.Get()) brain->CancelChasePlayer();
        });
    }
}

void NPCController_Zumbrel::OnDestroy() {
    // A connection of 0 means Awake never subscribed, so there is nothing to undo.
    if (Player_Zumbrel* p = _player.Get(); p && knockedDown_) p->knockedDown.Unsubscribe(knockedDown_);
}

void NPCController_Zumbrel::Start() { StartLoops(); }

// Call this only when no earlier set of loops is running: a second set would double the searches
// and lock trips. The chase stops the old set before either of its ends comes here.
void NPCController_Zumbrel::StartLoops() {
    decisionLoop_ = StartCoroutine(DecisionLoop());
    lockLoop_ = StartCoroutine(GoToLockBaseLoop());
    wanderLoop_ = StartCoroutine(WanderScheduler());
}

void NPCController_Zumbrel::Update() {
    Player_Zumbrel* p = _player.Get();
    engine::NavMeshAgent* agent = _agent.Get();
    if (p && agent) {
        if (engine::Animator* animator = p->animator.Get()) {
            // The agent's actual velocity drives the animation, so a bot held up on its route
            // stops running on screen too.
            float speed = glm::length(agent->velocity());
            animator->SetFloat(kMagnitude, speed);
            // What the last frame's ground test found: the flag lags the test by a frame.
            animator->SetBool(kIsGrounded, _playerState && _playerState->isGrounded);
            animator->SetBool(kIsRunning, speed > kRunningSpeed);
        }
    }
    if (PlayerState_Zumbrel* state = _playerState.Get(); state && GroundTestDue()) state->isGrounded = IsGrounded();
}

bool NPCController_Zumbrel::GroundTestDue() const {
    const PlayerState_Zumbrel* state = _playerState.Get();
    // An airborne bot, or one off the mesh, is tested every frame so that landing shows at once.
    // An interval of 1 or less also returns here, which keeps a zero out of the modulo below.
    if (groundCheckEvery <= 1 || !state || !state->isGrounded || !AgentReady()) return true;
    // Bots built together spread their tests over the frames.
    uint64_t phase = gameObject()->GetObjectId().index;
    // With an interval of 6 and an object index of 4, the test falls on frames 2, 8, 14 and so on;
    // a bot with index 5 is tested on frames 1, 7, 13.
    return (world().time().frameCount + phase) % uint64_t(groundCheckEvery) == 0;
}

bool NPCController_Zumbrel::IsGrounded() const {
    const engine::NavMeshAgent* agent = _agent.Get();
    // The sphere is slightly narrower than the agent, so a wall beside the bot is less likely to
    // count as ground. The default offset of -0.25 is subtracted, which raises the centre: without
    // an agent the radius is 0.35, and the sphere reaches 0.1 m below the bot's position.
    float radius = (agent ? agent->radius : 0.4f) - 0.05f;
    engine::Vector3 centre = transform()->GetPosition() - engine::Vector3{0, _grondYOffset, 0};
    std::array<engine::Collider*, 16> found{};
    // Triggers are no ground: leaving them out of the query spares their contact tests.
    int count = engine::Physics::OverlapSphereNonAlloc(world(), centre, radius, std::span(found), _groundLayer,
                                                       engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i)
        if (found[size_t(i)] && !found[size_t(i)]->isTrigger()) return true;
    return false;
}

bool NPCController_Zumbrel::AgentReady() const {
    const engine::NavMeshAgent* agent = _agent.Get();
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

void NPCController_Zumbrel::StopAgent() {
    // The flag outlives the task that set it, so each walk calls MoveAgent before it relies on a
    // destination.
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->isStopped = true;
}

void NPCController_Zumbrel::MoveAgent() {
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->isStopped = false;
}

engine::Routine NPCController_Zumbrel::Pause() {
    // Tasks await this as their last step, so isBusy stays true and the queue holds still until
    // the pause is over.
    co_await engine::WaitForSeconds(engine::Random::Shared().Range(pauseDurationRange.x, pauseDurationRange.y));
}

// ---- the queue -------------------------------------------------------------------------------------

void NPCController_Zumbrel::EnqueueTask(engine::Routine task) {
    // The task is queued before the runner is tried: an idle bot starts it at once, a busy one
    // reaches it after the tasks already waiting.
    taskQueue.push_back(std::move(task));
    TryExecuteNextTask();
}

void NPCController_Zumbrel::TryExecuteNextTask() {
    // Either sign of a running task blocks a second runner: isBusy from the runner's first line
    // on, the handle once StartCoroutine has returned. Two runners would steer the same agent.
    if (isBusy || currentTaskCoroutine || taskQueue.empty()) return;
    currentTaskCoroutine = StartCoroutine(RunNextTask());
}

engine::Routine NPCController_Zumbrel::RunNextTask() {
    isBusy = true;
    // The routine moves into this frame before its slot is popped, so it stays alive while awaited
    // and the queue can grow or be cleared meanwhile.
    engine::Routine task = std::move(taskQueue.front());
    taskQueue.pop_front();
    co_await std::move(task);
    // Both marks must be cleared before the call below, which would otherwise return and leave the
    // queue standing. A runner that is stopped midway never gets here, so whoever stops it has to
    // reset them.
    currentTaskCoroutine = {};
    isBusy = false;
    TryExecuteNextTask();
}

// ---- the loops -------------------------------------------------------------------------------------

engine::Routine NPCController_Zumbrel::DecisionLoop() {
    // A successful search goes back to the top, so the later searches run only after the earlier
    // ones failed. With the default intervals and no finds, the searches fall 5, 35, 55 and 85 s
    // after the round begins.
    for (;;) {
        while (isBusy) co_await engine::NextFrame();
        // Each search runs after its wait, whether or not a task started meanwhile: what it finds
        // waits in the queue.
        co_await engine::WaitForSeconds(sphereCheckInterval);
        if (TryCheckNearbyZumbrel()) continue;
        co_await engine::WaitForSeconds(globalWithPointInterval);
        if (TryGoToZumbrelWithPoint()) continue;
        co_await engine::WaitForSeconds(unboughtSearchInterval);
        if (TryGoToUnboughtZumbrel()) continue;
        co_await engine::WaitForSeconds(globalSearchInterval);
        if (TryGoToRandomZumbrel()) continue;
        co_await engine::NextFrame();
    }
}

engine::Routine NPCController_Zumbrel::GoToLockBaseLoop() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Shared().Range(LOCK_TRIP_MIN, LOCK_TRIP_MAX));
        // The base and its pad are read after the wait, so the trip uses their current state;
        // without a pad this trip is skipped and a new delay is drawn.
        const Player_Zumbrel* p = _player.Get();
        const Base_Zumbrel* base = p ? p->mainBase.Get() : nullptr;
        const engine::Transform* pad = base ? base->lockBaseTrigger.Get() : nullptr;
        if (pad) EnqueueTask(MoveToLockBaseTask(pad->GetPosition()));
    }
}

engine::Routine NPCController_Zumbrel::WanderScheduler() {
    for (;;) {
        // A wander is queued only when nothing runs or waits, so wanders cannot pile up in front
        // of real tasks.
        if (!isBusy && !currentTaskCoroutine && taskQueue.empty()) EnqueueTask(WanderLoop());
        co_await engine::WaitForSeconds(1);
    }
}

// ---- the searches ----------------------------------------------------------------------------------

bool NPCController_Zumbrel::TryCheckNearbyZumbrel() { return TrySearch(Search::Nearby); }
bool NPCController_Zumbrel::TryGoToZumbrelWithPoint() { return TrySearch(Search::WithPoint); }
bool NPCController_Zumbrel::TryGoToUnboughtZumbrel() { return TrySearch(Search::Unbought); }
bool NPCController_Zumbrel::TryGoToRandomZumbrel() { return TrySearch(Search::Random); }

// The nearby search takes the first fitting hit in the order the query returns them, which need
// not be the closest. The other searches gather every fitting creature in the scene and draw one
// at random.
bool NPCController_Zumbrel::TrySearch(Search search) {
    const Player_Zumbrel* self = _player.Get();
    if (search == Search::Nearby) {
        std::array<engine::Collider*, kMaxNearby> found{};
        int count = engine::Physics::OverlapSphereNonAlloc(world(), transform()->GetPosition(), sphereRadius,
                                                           std::span(found), zumbrelLayer);
        for (int i = 0; i < count; ++i) {
            ZumbrelInWorld* creature = found[size_t(i)] ? found[size_t(i)]->GetComponent<ZumbrelInWorld>() : nullptr;
            // Creatures without an owner and those of other players pass; only the bot's own are
            // skipped.
            if (!creature || (creature->owner && creature->owner.Get() == self)) continue;
            EnqueueTask(MoveAndInteract(creature, "[BOT] Нашел Zumbrel поблизости"));
            return true;
        }
        return false;
    }

    // The scene's creatures that are in play: one on a closed floor (inactive) is out of reach.
    std::vector<ZumbrelInWorld*> candidates;
    for (ZumbrelInWorld* creature : world().FindObjectsOfType<ZumbrelInWorld>(false)) {
        // A creature without its zumbrel data is dropped first, because the lines below read
        // through that pointer.
        if (!creature->zumbrel || (creature->owner && creature->owner.Get() == self)) continue;
        ZumbrelPoint* point = creature->zumbrelPoint.Get();
        bool cantSteal = creature->zumbrel->cantSteal;
        bool fits = false;
        // WithPoint wants a stealable creature on a slot whose base is not locked, and a slot
        // without a base counts as open. Unbought wants a stealable one without a slot, while
        // Random accepts any without a slot: one with cantSteal set and no slot fits only Random.
        switch (search) {
            case Search::WithPoint: {
                const Base_Zumbrel* base = point ? point->mainBase.Get() : nullptr;
                fits = point && !(base && base->isLocked) && !cantSteal;
                break;
            }
            case Search::Unbought: fits = !point && !cantSteal; break;
            case Search::Random: fits = !point; break;
            // Nearby has already returned above; the case is here so that the switch names every
            // value.
            case Search::Nearby: break;
        }
        if (fits) candidates.push_back(creature);
    }
    // An empty list has to leave here, since the draw below indexes the vector. The draw relies on
    // Range leaving out its upper bound.
    if (candidates.empty()) return false;
    ZumbrelInWorld* chosen = candidates[size_t(engine::Random::Shared().Range(0, int(candidates.size())))];
    const char* line = search == Search::WithPoint  ? "[BOT] Иду к Zumbrel с zumbrelPoint"
                       : search == Search::Unbought ? "[BOT] Иду покупать свободный Zumbrel"
                                                    : "[BOT] Иду к случайному Zumbrel";
    EnqueueTask(MoveAndInteract(chosen, line));
    return true;
}

// ---- the chase -------------------------------------------------------------------------------------

void NPCController_Zumbrel::TryChasePlayerWithChance() {
    if (isChasingPlayer) return;
    // A draw of 0.6 still starts the chase, 0.61 does not.
    if ((chanceDraw ? chanceDraw() : engine::Random::Shared().Value()) > CHASE_CHANCE) return;
    // Checked before anything is stopped, so a bot with nobody to chase loses neither its loops
    // nor its queue.
    if (!RealPlayer()) {
        engine::Log::Error("[BOT] No real player to chase; the bot keeps its tasks", this);
        return;
    }
    // This also kills the runner in the middle of a task, so its closing lines never run. The
    // queue, handles and isBusy are therefore reset here; a leftover true isBusy would block every
    // task after the chase. The chase itself must start last, or this call would stop it too.
    StopAllCoroutines();
    taskQueue.clear();
    currentTaskCoroutine = {};
    decisionLoop_ = lockLoop_ = wanderLoop_ = {};
    isBusy = false;
    followPlayerCoroutine = StartCoroutine(FollowPlayerAndReturn());
}

engine::Routine NPCController_Zumbrel::FollowPlayerAndReturn() {
    isChasingPlayer = true;
    MoveAgent();
    engine::Ref<Player_Zumbrel> target = RealPlayer();
    // A place far outside the scene makes the first pass exceed the retarget distance, so a route
    // is requested at once.
    engine::Vector3 routedTo{1e9f, 1e9f, 1e9f};
    for (;;) {
        Player_Zumbrel* real = target.Get();
        if (!real) break;  // the player left the scene: nothing to run after
        engine::Vector3 at = real->transform()->GetPosition();
        if (glm::length(at - transform()->GetPosition()) <= CHASE_REACH) {
            StopAgent();
            engine::Log::Info("[BOT] Добежал до игрока. Выполняю действие...", this);
            PerformActionNearPlayer();
            co_await engine::WaitForSeconds(1);
            break;
        }
        // The routed position is updated only when the agent accepts the destination, so a refused
        // request is repeated on the next frame.
        if (engine::NavMeshAgent* agent = _agent.Get(); agent && SquaredDistance(at, routedTo) > kRetargetDistance * kRetargetDistance)
            if (agent->SetDestination(at)) routedTo = at;
        co_await engine::NextFrame();
    }
    // Reached both after the swing and when the player is gone, so either way the bot returns to
    // its loops.
    isChasingPlayer = false;
    followPlayerCoroutine = {};
    StartLoops();
}

void NPCController_Zumbrel::CancelChasePlayer() {
    // A push outside a chase must change nothing: the loops are still running then, and StartLoops
    // would add a second set.
    if (!isChasingPlayer) return;
    // Stopping the routine skips its closing lines, so the same reset and restart are done here.
    StopCoroutine(followPlayerCoroutine);
    followPlayerCoroutine = {};
    isChasingPlayer = false;
    StartLoops();
}

void NPCController_Zumbrel::PerformActionNearPlayer() {
    engine::Log::Info("[BOT] Выполняет действие рядом с игроком!", this);
    if (CombatNPC_Holder* holder = _combatNPC_holder.Get()) holder->StartAttack();
}

// ---- the tasks -------------------------------------------------------------------------------------

engine::Routine NPCController_Zumbrel::MoveAndInteract(engine::Ref<ZumbrelInWorld> target, std::string logLine) {
    // Logged when the task starts, which can be long after the search queued it.
    engine::Log::Info(logLine, this);
    if (!AgentReady()) co_return;
    MoveAgent();
    // Squared, 1.2 m becomes 1.44, to match the squared value kept in `distance`.
    const float reach = INTERACTION_DISTANCE * INTERACTION_DISTANCE;
    bool connected = false;
    engine::Vector3 routedTo{1e9f, 1e9f, 1e9f};
    engine::Vector3 stuckAt = transform()->GetPosition();
    float stuckSeconds = 0;  // since the bot last made kHeadway of ground
    for (;;) {
        ZumbrelInWorld* creature = target.Get();
        if (!creature) co_return;
        // A creature that left play (a floor closed over it) cannot be reached: give up, pause.
        if (!creature->gameObject()->activeInHierarchy()) {
            StopAgent();
            co_await Pause();
            co_return;
        }
        engine::Vector3 at = creature->transform()->GetPosition();
        // Height counts: a creature 1 m away and 0.5 m up gives 1.25 and is in reach, while one 1
        // m away and 1 m up gives 2 and is not.
        distance = SquaredDistance(transform()->GetPosition(), at);
        if (distance <= reach) break;
        if (AgentReady()) {
            engine::NavMeshAgent* agent = _agent.Get();
            // The route ended short of the creature (a wall, a lock, a floor above): look for a
            // way again now and then, and give up once it stays out of reach. Headway is what
            // counts, not speed: at the end of a blocked route the crowd keeps nudging the bot
            // back and forth (its neighbours, a new plan), which never looks like standing.
            engine::Vector3 here = transform()->GetPosition();
            engine::Vector3 moved = here - stuckAt;
            // Only ground covered horizontally from the last anchor counts. Being pushed 0.4 m
            // back and forth never resets the clock; getting more than 1 m away does, and sets a
            // new anchor.
            if (moved.x * moved.x + moved.z * moved.z > kHeadway * kHeadway) {
                stuckAt = here;
                stuckSeconds = 0;
            } else {
                stuckSeconds += Time().deltaTime;
            }
            if (stuckSeconds > UNREACHABLE_SECONDS) {
                StopAgent();
                co_await Pause();
                co_return;
            }
            bool routeEnded = stuckSeconds >= 1 && !agent->pathPending();
            // True on the first frame past each whole second: with 0.02 s frames, 2.01 leaves 0.01
            // and retries, 2.03 leaves 0.03 and does not.
            bool retry = routeEnded && std::fmod(stuckSeconds, 1.0f) < Time().deltaTime;
            // A retry asks for a route even though the creature has not moved, since the way may
            // have opened meanwhile.
            if (retry || SquaredDistance(at, routedTo) > kRetargetDistance * kRetargetDistance)
                if (agent->SetDestination(at)) routedTo = at;
        }
        co_await engine::NextFrame();
    }

    // Still valid without a test: the loop checked it in this same pass, and nothing has been
    // awaited since.
    ZumbrelInWorld* creature = target.Get();
    // Read before acting: a steal lifts the creature off, clearing the flag.
    if (ZumbrelPoint* point = creature->zumbrelPoint.Get()) connected = point->zumbrelConnected;
    creature->Action(_player.Get());
    StopAgent();
    co_await Pause();

    // After acting on a creature that sat on a slot the bot walks home, whether it took it or not.
    creature = target.Get();
    Player_Zumbrel* self = _player.Get();
    Base_Zumbrel* home = self ? self->mainBase.Get() : nullptr;
    engine::Transform* entrance = home ? home->zumbrelEnterArea.Get() : nullptr;
    // The walk home is queued, not awaited, so it starts after this task ends and behind tasks
    // already waiting. A creature destroyed during the pause, or no longer tied to a slot, brings
    // no walk.
    if (creature && creature->zumbrelPoint && connected && entrance)
        EnqueueTask(MoveToPlayerBaseAfterZumbrel(entrance->GetPosition()));
}

engine::Routine NPCController_Zumbrel::MoveToLockBaseTask(engine::Vector3 destination) {
    // The destination was copied when the trip was queued; a pad that moves afterwards is not
    // followed.
    co_await WalkToPoint(destination, "[NPC] Agent not ready for MoveToLockBaseTask!");
}

engine::Routine NPCController_Zumbrel::MoveToPlayerBaseAfterZumbrel(engine::Vector3 destination) {
    co_await WalkToPoint(destination, "[NPC] Agent not ready for MoveToPlayerBaseAfterZumbrel!");
}

engine::Routine NPCController_Zumbrel::WalkToPoint(engine::Vector3 destination, const char* warning) {
    if (!AgentReady()) {
        engine::Log::Warning(warning, this);
        co_return;
    }
    engine::NavMeshAgent* agent = _agent.Get();
    MoveAgent();
    agent->SetDestination(destination);
    float timer = 0;
    for (;;) {
        // Checked on every pass, because the agent may have been disabled or left the mesh during
        // the last frame's wait.
        if (!AgentReady()) co_return;
        agent = _agent.Get();
        // Time spent planning the route does not count.
        if (agent->pathPending()) {
            co_await engine::NextFrame();
            continue;
        }
        // Both must hold: within the stopping distance, a bot whose agent still has a path goes on
        // walking.
        bool arrived = agent->remainingDistance() <= agent->stoppingDistance && !agent->hasPath();
        if (arrived) break;
        timer += Time().deltaTime;
        // Running out of time leaves through the same exit as arriving, so the bot stops, pauses
        // and frees the queue.
        if (timer > WALK_TIMEOUT) break;
        co_await engine::NextFrame();
    }
    if (AgentReady()) StopAgent();
    co_await Pause();
}

engine::Routine NPCController_Zumbrel::WanderLoop() {
    if (!AgentReady()) co_return;
    // The point lies in a ball of wanderRadius around the bot and is then moved onto the mesh by
    // up to the same distance, so with 10 m the goal can be up to 20 m away.
    engine::Vector3 point = transform()->GetPosition() + engine::Random::Shared().InsideUnitSphere() * wanderRadius;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(point, wanderRadius, hit, engine::NavMesh::AllAreas)) {
        MoveAgent();
        _agent->SetDestination(hit.position);
        // The walk: until arrival, wanderDuration seconds, or another task waiting in the queue.
        float elapsed = 0;
        for (;;) {
            co_await engine::NextFrame();
            // The runner has already taken this wander off the queue, so any entry found here is
            // another task, and the wander gives way to it.
            if (!AgentReady() || !taskQueue.empty()) break;
            elapsed += Time().deltaTime;
            if (elapsed >= wanderDuration) break;
            const engine::NavMeshAgent* agent = _agent.Get();
            if (agent->pathPending()) break;
            if (!agent->hasPath() || agent->remainingDistance() <= agent->stoppingDistance) break;
        }
    }
    // Also reached when no mesh point was found, so a failed sample still costs a pause before the
    // next wander.
    if (!AgentReady()) co_return;
    StopAgent();
    co_await Pause();
}

}  // namespace zumbrel
