/*
 * Drives a bot each frame along one of two paths, chosen by its Player's isSeeker. HidingStep runs
 * two alternating countdowns and sends the agent to random mesh points; SeekingStep finds, chases
 * and catches a target and decides when to jump. Both roles share one jump: JumpTo records the arc
 * and turns the agent off, JumpStep moves the transform along it and turns the agent back on at
 * landing. Start must find the agent first, or Update does nothing but warn.
 */
#include "minigames/hide_and_seek/NPC_HS.h"

#include <array>
#include <numbers>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"

namespace minigames {

namespace {
// Parameter names are hashed once here, so the animator calls in each frame need no string lookup.
const int kIsGrounded = engine::Animator::StringToHash("isGrounded");
const int kMagnitude = engine::Animator::StringToHash("Magnitude");
const int kIsWalking = engine::Animator::StringToHash("isWalking");
const int kJumpInAir = engine::Animator::StringToHash("JumpInAir");
constexpr const char* kNoMeshPoint = "Точка прыжка не на навмеше.";
}  // namespace

void NPC_HS::Awake() {
    _player = GetComponent<hub::Player>();
    if (!_player) _player = gameObject()->GetComponentInChildren<hub::Player>();
    if (!_player) engine::Log::Error("Player component not found on NPC_HS: " + name(), this);
}

void NPC_HS::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        engine::Log::Error("NavMeshAgent not found on NPC_HS: " + name(), this);
        return;
    }
    // Keeps the configured interval before HidingStep starts to overwrite moveInterval with random
    // values.
    defaultMoveInterval = moveInterval;
    GenerateRandomHideTime();
    GenerateRandomStayTime();
    currentHideTimer = hideTime;
    currentStayTimer = stayTime;
    isInitialized = true;
}

void NPC_HS::GenerateRandomHideTime() { hideTime = engine::Random::Shared().Range(minHideTime, maxHideTime); }
void NPC_HS::GenerateRandomStayTime() { stayTime = engine::Random::Shared().Range(minStayTime, maxStayTime); }

void NPC_HS::Update() {
    hub::Player* self = _player.Get();
    if (!isInitialized || !self) {
        engine::Log::Warning("NPC_HS not properly initialized or Player component is null: " + name(), this);
        return;
    }
    // Each step checks what it needs in place, so a frame never stops halfway through.
    const float dt = Time().deltaTime;
    advancedThisFrame_ = false;
    if (self->isSeeker) {
        // Drops a target that is caught or has got away before the step runs, so SeekingStep can
        // look for another in the same frame.
        if (hub::Player* t = target.Get()) {
            if (t->isCaptured ||
                glm::distance(transform()->GetPosition(), t->transform()->GetPosition()) > detectionRadius)
                target = {};
        }
        SeekingStep(dt);
    } else {
        HidingStep(dt);
    }
    // Carries the jump for hiders and for a seeker that lost or caught its target in mid-air,
    // where SeekingStep returns before its own JumpStep. The flag prevents a second call in one
    // frame.
    if (isJumping && !advancedThisFrame_) JumpStep();
    // Gets an idle bot down from a roof or ledge; a seeker with a target leaves height differences
    // to SeekingStep.
    if (!target && !isJumping && IsHighAboveGround()) JumpDownFromHeight();

    engine::NavMeshAgent* a = agent.Get();
    if (engine::Animator* animator = _animator.Get(); animator && a) {
        const float speed = glm::length(a->velocity());
        animator->SetBool(kIsGrounded, true);
        animator->SetFloat(kMagnitude, speed);
        animator->SetBool(kIsWalking, speed > 0);
    }
}

// ---- hiding ---------------------------------------------------------------------------------------------

void NPC_HS::HidingStep(float dt) {
    engine::Random& random = engine::Random::Shared();
    // In the moving phase two clocks run: timer spaces out the destinations and currentHideTimer
    // ends the phase. In the still phase no new destination is given, though the agent may still
    // finish its last walk.
    if (isHiding) {
        timer += dt;
        if (timer >= moveInterval) {
            ChooseHidingPoint();
            // Drawn from the stored default, not from the last value, so the range stays put: a
            // default of 3 gives 1.5 to 3 s each time, where halving the previous draw would creep
            // towards zero.
            moveInterval = random.Range(defaultMoveInterval * 0.5f, defaultMoveInterval);
            timer = 0;
        }
        currentHideTimer -= dt;
        if (currentHideTimer <= 0) {
            isHiding = false;
            GenerateRandomStayTime();
            currentStayTimer = stayTime;
        }
    } else {
        currentStayTimer -= dt;
        if (currentStayTimer <= 0) {
            isHiding = true;
            GenerateRandomHideTime();
            currentHideTimer = hideTime;
        }
    }
}

// Picks a random point in the area's axis-aligned box, or in a ball around the bot, and snaps it
// to the mesh. A centre of 4 with an extent of 10 gives x from -6 to 14. The bounds are read on
// each call, so a changed area counts from the next choice. Snapping may move the point by up to
// radius, even out of the box. If no mesh is near, the old destination stays and the next try
// comes an interval later.
void NPC_HS::ChooseHidingPoint() {
    engine::Random& random = engine::Random::Shared();
    engine::Vector3 candidate;
    if (const engine::Renderer* area = sphereRenderer.Get()) {
        const engine::Bounds b = area->bounds();
        candidate = {random.Range(b.center.x - b.extents.x, b.center.x + b.extents.x),
                     random.Range(b.center.y - b.extents.y, b.center.y + b.extents.y),
                     random.Range(b.center.z - b.extents.z, b.center.z + b.extents.z)};
    } else {
        candidate = transform()->GetPosition() + random.InsideUnitSphere() * radius;
    }
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(candidate, radius, hit)) {
        engine::Log::Warning("Не найдена точка на навмеше в радиусе", this);
        return;
    }
    // A jump keeps the agent off, so a point chosen in mid-air is dropped.
    if (engine::NavMeshAgent* a = agent.Get(); a && a->enabled()) a->SetDestination(hit.position);
}

// ---- seeking --------------------------------------------------------------------------------------------

void NPC_HS::FindNearestTarget() {
    // The buffer holds 32 colliders; in a denser crowd the rest are not considered. A character
    // with several colliders is merely measured more than once.
    std::array<engine::Collider*, 32> found{};
    const engine::Vector3 at = transform()->GetPosition();
    const int n = engine::Physics::OverlapSphereNonAlloc(world(), at, detectionRadius, found);
    hub::Player* best = nullptr;
    float bestDistance = 0;
    for (int i = 0; i < n; ++i) {
        hub::Player* p = found[size_t(i)]->gameObject()->GetComponentInParent<hub::Player>();
        // The sphere also finds the bot's own collider, which at distance zero would otherwise win
        // every search.
        if (!p || p == _player.Get() || p->isCaptured) continue;
        const float d = glm::distance(at, p->transform()->GetPosition());
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    target = best;
}

// Ignores detectionRadius, so a seeker with nobody in range drifts towards hiders anywhere on the
// map.
void NPC_HS::WanderNearHider() {
    if (!hub::PlayersManager::instance) {
        engine::Log::Warning("PlayersManager instance is null", this);
        return;
    }
    std::vector<hub::Player*> hiders = hub::PlayersManager::GetAllHiddingPlayers();
    std::erase_if(hiders, [](const hub::Player* p) { return p->isCaptured; });
    // Must come before the random pick, which needs at least one entry to index.
    if (hiders.empty()) return;
    engine::Random& random = engine::Random::Shared();
    const hub::Player* chosen = hiders[size_t(random.Range(0, int(hiders.size())))];
    const engine::Vector3 candidate = chosen->transform()->GetPosition() + random.InsideUnitSphere() * wanderRadius;
    engine::NavMeshHit hit;
    engine::NavMeshAgent* a = agent.Get();
    if (a && a->enabled() && engine::NavMesh::SamplePosition(candidate, wanderRadius, hit)) a->SetDestination(hit.position);
}

// A partial path, one that ends short of the target, counts as unreachable.
bool NPC_HS::TargetReachable() const {
    const hub::Player* t = target.Get();
    if (!t) return false;
    engine::NavMeshPath path;
    return engine::NavMesh::CalculatePath(transform()->GetPosition(), t->transform()->GetPosition(), path) &&
           path.status == engine::NavMeshPathStatus::PathComplete;
}

void NPC_HS::SeekingStep(float dt) {
    if (!target) FindNearestTarget();
    if (!target) {
        wanderTimer += dt;
        if (wanderTimer >= wanderInterval) {
            WanderNearHider();
            wanderTimer = 0;
        }
        return;
    }
    hub::Player* t = target.Get();
    const engine::Vector3 at = transform()->GetPosition();
    const engine::Vector3 there = t->transform()->GetPosition();
    const float d = glm::distance(at, there);
    // Tested before the jump branch, so a seeker can catch in mid-air; Update then carries the
    // jump on to its landing.
    if (d <= CATCH_DISTANCE) {
        // Cleared before Caught runs, so nothing it triggers sees the bot still holding this
        // target.
        target = {};
        engine::Log::Info(fmt::format("[HS] {} caught {}", name(), t->name()), this);
        t->Caught();
        return;
    }
    if (isJumping) {
        JumpStep();
        advancedThisFrame_ = true;
        return;
    }
    if (engine::NavMeshAgent* a = agent.Get(); a && a->enabled()) a->SetDestination(there);
    // A target 3 m higher and 6 m away passes (3 > 2, 6 <= 10) and is jumped to directly; one
    // exactly 2 m higher does not pass.
    if (there.y - at.y > TARGET_ABOVE && d <= maxJumpDistance) {
        JumpTo(there);
    } else if (d >= minJumpDistance && d <= maxJumpDistance && !TargetReachable()) {
        TryJumpTowardTarget();
    }
    // If a jump has just begun above, JumpTo ignores this second request.
    if (at.y - there.y > BOT_ABOVE) TryJumpDownToTarget();
}

// ---- jumps ----------------------------------------------------------------------------------------------

void NPC_HS::TryJumpTowardTarget() {
    const hub::Player* t = target.Get();
    if (!t) return;
    const engine::Vector3 at = transform()->GetPosition();
    engine::Vector3 direction = t->transform()->GetPosition() - at;
    const float length = glm::length(direction);
    // Guards the division: two characters at the same spot give a zero direction instead of NaN.
    direction = length > 0.00001f ? direction / length : engine::Vector3{0};
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(at + direction * maxJumpDistance, maxJumpDistance, hit)) {
        engine::Log::Info(kNoMeshPoint, this);
        return;
    }
    engine::RaycastHit ground;
    // The ray starts 0.5 m above the landing point so that it doesn't begin inside the ground.
    // With a length of 5 it reaches 4.5 m below the point.
    if (engine::Physics::Raycast(world(), hit.position + engine::Vector3{0, 0.5f, 0}, {0, -1, 0}, ground, maxJumpHeight,
                                 groundLayer, engine::QueryTriggerInteraction::Ignore))
        JumpTo(hit.position);
    else
        engine::Log::Info("Нет земли под точкой прыжка.", this);
}

void NPC_HS::TryJumpDownToTarget() {
    const hub::Player* t = target.Get();
    if (!t) return;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(t->transform()->GetPosition(), maxJumpDistance, hit))
        JumpTo(hit.position);
    else
        engine::Log::Info(kNoMeshPoint, this);
}

// No ground below counts as not high, so a bot over a void doesn't start a jump. With the default
// limit, 1.8 m above ground is false and 2.3 m is true.
bool NPC_HS::IsHighAboveGround() const {
    engine::RaycastHit ground;
    const engine::Vector3 at = transform()->GetPosition();
    if (!engine::Physics::Raycast(world(), at, {0, -1, 0}, ground, engine::Physics::kInfinity, groundLayer,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    return at.y - ground.point.y >= minHeightToJumpDown;
}

void NPC_HS::JumpDownFromHeight() {
    const engine::Vector3 r = engine::Random::Shared().InsideUnitSphere();
    const engine::Vector3 at = transform()->GetPosition();
    // Only x and z are random; the height stays the bot's own, and the mesh search finds the lower
    // floor if it lies within jumpDownDistance. If nothing is found, Update tries again on the
    // next frame.
    const engine::Vector3 candidate{at.x + r.x * jumpDownDistance, at.y, at.z + r.z * jumpDownDistance};
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(candidate, jumpDownDistance, hit))
        JumpTo(hit.position);
    else
        engine::Log::Info(kNoMeshPoint, this);
}

void NPC_HS::JumpTo(engine::Vector3 point) {
    // A second request would overwrite the start and end of the running arc and make the bot leap
    // sideways.
    if (isJumping) return;
    jumpStartPosition = transform()->GetPosition();
    jumpEndPosition = point;
    jumpStartTime = Time().time;
    isJumping = true;
    // An enabled agent would move the same transform and work against the arc.
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kJumpInAir);
}

void NPC_HS::JumpStep() {
    if (!isJumping) return;
    // Progress comes from the clock, not from summed frame times, so an extra call in a frame
    // lands on the same point.
    const float t = jumpDuration > 0 ? float((Time().time - jumpStartTime) / jumpDuration) : 1.0f;
    if (t < 1) {
        engine::Vector3 p = jumpStartPosition + (jumpEndPosition - jumpStartPosition) * std::clamp(t, 0.0f, 1.0f);
        // The sine lifts the straight line and is zero at both ends. With height 2, a jump from y
        // 0 to y 3 stands at 1.5 + 2 = 3.5 halfway.
        p.y += std::sin(t * std::numbers::pi_v<float>) * jumpHeight;
        transform()->SetPosition(p);
        return;
    }
    // Sets the exact end point, as the last frame usually overshoots t = 1, and does so before the
    // agent is switched on there.
    transform()->SetPosition(jumpEndPosition);
    isJumping = false;
    if (engine::NavMeshAgent* a = agent.Get()) {
        a->SetEnabled(true);  // placed back on the mesh where it landed
        if (const hub::Player* tp = target.Get();
            tp && glm::distance(jumpEndPosition, tp->transform()->GetPosition()) <= a->stoppingDistance)
            engine::Log::Info("NPC достиг цели после прыжка!", this);
    }
}

}  // namespace minigames
