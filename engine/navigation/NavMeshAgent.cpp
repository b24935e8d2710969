#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {
namespace {

constexpr float kArriveDistance = 0.05f;  // metres; a route with no stopping distance ends this close
constexpr float kTurnMinSpeed = 0.1f;     // metres per second below which the heading is kept
constexpr float kNudgeTolerance = 0.05f;  // metres a slide may end short of where the object was put
constexpr float kSameDestination = 0.01f; // metres within which a new destination is the current one

}  // namespace

NavMeshAgent::~NavMeshAgent() { Detach(); }

void NavMeshAgent::OnEnable() {
    system_ = &world().GetSystem<NavMeshSystem>();
    system_->Register(this);
}

void NavMeshAgent::OnDisable() { Detach(); }

void NavMeshAgent::Detach() {
    if (!system_) return;
    LeaveCrowd();
    route_ = Route::None;
    remaining_ = 0.0f;
    system_->Unregister(this);
    system_ = nullptr;
}

NavCrowdAgentParams NavMeshAgent::CrowdParams() const {
    NavCrowdAgentParams p;
    p.radius = std::max(0.0f, radius);
    p.height = std::max(0.01f, height);
    p.maxSpeed = isStopped ? 0.0f : std::max(0.0f, speed);
    p.maxAcceleration = std::max(0.0f, acceleration);
    p.avoidanceQuality = int(obstacleAvoidanceType);
    return p;
}

// ---- placement -------------------------------------------------------------------------------------

bool NavMeshAgent::FindMeshPoint(const Vector3& point, uint32_t& polyRef, Vector3& onMesh) const {
    if (!system_ || !system_->crowd().ready()) return false;
    const NavMeshData& data = system_->data();
    return data.FindNearest(point, data.settings().placementHalfExtents, NavMesh::AllAreas, polyRef, onMesh);
}

Vector3 NavMeshAgent::Foot(const Vector3& objectPosition) const {
    return objectPosition - Vector3(0.0f, baseOffset, 0.0f);
}

void NavMeshAgent::Occupy(const Vector3& onMesh) {
    NavCrowd& crowd = system_->crowd();
    LeaveCrowd();
    pushed_ = CrowdParams();
    slot_ = crowd.Add(onMesh, pushed_);
    if (slot_ < 0) {
        WarnOffMesh("the crowd is full; raise maxAgents in the navigation settings");
        return;
    }
    offMeshWarned_ = false;
    coasting_ = false;
    if (updatePosition) {
        writtenPosition_ = onMesh + Vector3(0.0f, baseOffset, 0.0f);
        transform()->SetPosition(writtenPosition_);
        writtenVersion_ = transform()->worldVersion();
    }
}

void NavMeshAgent::LeaveCrowd() {
    if (slot_ >= 0 && system_) system_->crowd().Remove(slot_);
    slot_ = -1;
    coasting_ = false;
}

void NavMeshAgent::DropFromCrowd() {
    slot_ = -1;
    coasting_ = false;
    if (route_ != Route::None) EndRoute(INFINITY);
}

bool NavMeshAgent::PlaceAt(const Vector3& position, bool keepRoute) {
    uint32_t ref = 0;
    Vector3 onMesh;
    if (!FindMeshPoint(Foot(position), ref, onMesh)) {
        LeaveCrowd();
        if (route_ != Route::None) EndRoute(INFINITY);
        WarnOffMesh("not close enough to the navigation mesh to be placed on it");
        return false;
    }
    Occupy(onMesh);
    if (slot_ < 0) return false;
    // A route that was under way is planned again from the new spot.
    if (keepRoute && route_ != Route::None && FindMeshPoint(destination_, ref, onMesh) &&
        system_->crowd().RequestMove(slot_, ref, onMesh)) {
        route_ = Route::Pending;
    } else {
        route_ = Route::None;
        remaining_ = 0.0f;
    }
    return true;
}

void NavMeshAgent::PlaceOnMesh() { PlaceAt(transform()->GetPosition(), false); }

bool NavMeshAgent::Warp(const Vector3& position) {
    uint32_t ref = 0;
    Vector3 onMesh;
    if (!isActiveAndEnabled() || !FindMeshPoint(Foot(position), ref, onMesh)) return false;
    Occupy(onMesh);
    route_ = Route::None;
    remaining_ = 0.0f;
    return slot_ >= 0;
}

bool NavMeshAgent::isOnNavMesh() const { return slot_ >= 0 && system_ && system_->crowd().OnMesh(slot_); }

Vector3 NavMeshAgent::velocity() const { return slot_ >= 0 ? system_->crowd().Velocity(slot_) : Vector3(0.0f); }

Vector3 NavMeshAgent::desiredVelocity() const {
    return slot_ >= 0 ? system_->crowd().DesiredVelocity(slot_) : Vector3(0.0f);
}

Vector3 NavMeshAgent::nextPosition() const {
    if (slot_ < 0) return transform()->GetPosition();
    return system_->crowd().Position(slot_) + Vector3(0.0f, baseOffset, 0.0f);
}

void NavMeshAgent::WarnOffMesh(const char* message) {
    if (!offMeshWarned_) Log::Warning(std::string("NavMeshAgent: ") + message, this);
    offMeshWarned_ = true;
}

// ---- routes ----------------------------------------------------------------------------------------

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) {
        WarnOffMesh("SetDestination needs an enabled agent standing on the navigation mesh");
        return false;
    }
    uint32_t ref = 0;
    Vector3 onMesh;
    if (!FindMeshPoint(target, ref, onMesh)) return false;
    // Asked again for the destination it is already heading to (every frame, say): keep the route.
    if (route_ != Route::None && glm::distance(onMesh, destination_) <= kSameDestination) return true;
    if (!system_->crowd().RequestMove(slot_, ref, onMesh)) return false;
    destination_ = onMesh;
    route_ = Route::Pending;
    coasting_ = false;
    return true;
}

void NavMeshAgent::ResetPath() { EndRoute(0.0f); }

void NavMeshAgent::EndRoute(float remaining) {
    if (slot_ >= 0) system_->crowd().ResetMove(slot_);
    route_ = Route::None;
    coasting_ = false;
    remaining_ = remaining;
    remainingKnown_ = true;
}

float NavMeshAgent::remainingDistance() const {
    if (route_ == Route::Pending) return INFINITY;
    if (route_ == Route::Active && !remainingKnown_ && slot_ >= 0) return system_->crowd().CorridorLength(slot_);
    return remaining_;
}

// ---- per frame -------------------------------------------------------------------------------------

void NavMeshAgent::BeforeCrowdStep() {
    if (slot_ < 0) return;
    NavCrowd& crowd = system_->crowd();
    // Someone else moved the object: stand where it was put, sliding there when it is near so the
    // route is kept.
    if (updatePosition && transform()->worldVersion() != writtenVersion_) {
        const Vector3 position = transform()->GetPosition();
        if (!crowd.Nudge(slot_, Foot(position), kNudgeTolerance) && !PlaceAt(position, true)) return;
    }
    NavCrowdAgentParams params = CrowdParams();
    if (autoBraking && route_ == Route::Active && remainingKnown_) {
        // No faster than what still stops at the stopping distance when slowing at `acceleration`.
        const float room = std::max(0.0f, remaining_ - stoppingDistance);
        params.maxSpeed = std::min(params.maxSpeed, std::sqrt(2.0f * params.maxAcceleration * room));
    }
    if (!(params == pushed_)) {
        crowd.SetParams(slot_, params);
        pushed_ = params;
    }
    if (coasting_) {
        Vector3 toEnd = crowd.CorridorEnd(slot_) - crowd.Position(slot_);
        toEnd.y = 0.0f;
        crowd.RequestVelocity(slot_, math::Normalized(toEnd) * params.maxSpeed);
    }
}

void NavMeshAgent::AfterCrowdStep(float dt) {
    if (slot_ < 0) return;
    if (!system_->crowd().OnMesh(slot_)) {
        // The ground under it was carved away with nothing near to stand on.
        LeaveCrowd();
        if (route_ != Route::None) EndRoute(INFINITY);
        WarnOffMesh("lost the navigation mesh under it");
        return;
    }
    UpdateRoute(dt);
    WriteTransform(dt);
}

void NavMeshAgent::UpdateRoute(float dt) {
    if (route_ == Route::None) return;
    NavCrowd& crowd = system_->crowd();
    const float arrive = std::max(stoppingDistance, kArriveDistance);
    switch (crowd.Target(slot_)) {
        case NavCrowdTarget::Pending: route_ = Route::Pending; break;
        case NavCrowdTarget::Valid: {
            route_ = Route::Active;
            const bool partial = crowd.Partial(slot_);
            status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
            const float d = crowd.VisibleDistanceToEnd(slot_);
            remainingKnown_ = d >= 0.0f;
            if (!remainingKnown_) break;
            remaining_ = d;
            // A partial route is never "arrived": the agent waits at its end while the crowd keeps
            // looking for a way through.
            if (partial) break;
            if (d <= arrive) {
                EndRoute(d);
            } else if (!autoBraking && d <= 2.0f * radius + speed * dt) {
                // The crowd eases in over the last two radii; without braking the end is driven
                // at full speed instead.
                coasting_ = true;
            }
            break;
        }
        case NavCrowdTarget::Velocity: {
            const float d = glm::distance(crowd.Position(slot_), crowd.CorridorEnd(slot_));
            remaining_ = d;
            remainingKnown_ = true;
            if (d <= arrive) EndRoute(d);
            break;
        }
        case NavCrowdTarget::Failed:
        case NavCrowdTarget::None:
            status_ = NavMeshPathStatus::PathInvalid;
            EndRoute(INFINITY);
            break;
    }
}

void NavMeshAgent::WriteTransform(float dt) {
    NavCrowd& crowd = system_->crowd();
    Transform* t = transform();
    // Every write marks the object and everything it carries (a character's dozens of parts) as
    // moved, so the pose is written once, and not at all while the agent stands still.
    // (Compared with what was written last: read back through a parent it differs in the last bits.)
    const Vector3 position = crowd.Position(slot_) + Vector3(0.0f, baseOffset, 0.0f);
    const bool moves = updatePosition && (position != writtenPosition_ || t->worldVersion() != writtenVersion_);
    bool turns = false;
    Quaternion rotation = t->GetRotation();
    if (updateRotation) {
        Vector3 v = crowd.Velocity(slot_);
        v.y = 0.0f;
        if (math::Magnitude(v) > kTurnMinSpeed) {
            const Quaternion turned = math::RotateTowards(rotation, math::LookRotation(v), angularSpeed * dt);
            turns = turned != rotation;
            rotation = turned;
        }
    }
    if (moves && turns) {
        const Transform* parent = t->GetParent();
        if (parent)
            t->SetLocalPositionAndRotation(parent->InverseTransformPoint(position),
                                           glm::inverse(parent->GetRotation()) * rotation);
        else
            t->SetLocalPositionAndRotation(position, rotation);
    } else if (moves) {
        t->SetPosition(position);
    } else if (turns) {
        t->SetRotation(rotation);
    }
    if (moves) writtenPosition_ = position;
    writtenVersion_ = t->worldVersion();
}

}  // namespace engine
