/*
 * Wraps a Detour crowd behind slot numbers. Init binds it to a mesh, Add hands out a slot, the
 * request methods set a goal, Update moves the agents, and the getters then read the state the
 * last step left. Slot calls go through Impl::Agent, so a bad or empty slot gives a neutral answer
 * instead of a crash. The crowd keeps a pointer to the NavMeshData, which must stay alive until
 * Clear or destruction.
 */
#include "engine/navigation/NavCrowd.h"

#include "DetourCommon.h"
#include "DetourCrowd.h"
#include "DetourNavMesh.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {
namespace {

// The most corners CorridorLength can hold; a route with more is measured only as far as they
// reach.
constexpr int kMaxStraightPath = 256;

Vector3 ToVector(const float* v) { return Vector3(v[0], v[1], v[2]); }

void SetAvoidanceLevels(dtCrowd& crowd) {
    // Four qualities, from a coarse to a fine search of the velocities around the desired one.
    dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    // Each row holds divisions, rings and depth. The first tries at most (5 * 2 + 1) * 1 = 11
    // velocities per agent, the last (7 * 3 + 1) * 3 = 66, so higher quality costs more time.
    const unsigned char levels[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        p.adaptiveDivs = levels[i][0];
        p.adaptiveRings = levels[i][1];
        p.adaptiveDepth = levels[i][2];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

dtCrowdAgentParams ToDetour(const NavCrowdAgentParams& in) {
    // Zeroed first, so that fields not set here, such as the query filter index, are 0.
    dtCrowdAgentParams p{};
    p.radius = in.radius;
    p.height = in.height;
    p.maxAcceleration = in.maxAcceleration;
    p.maxSpeed = in.maxSpeed;
    // Both ranges grow with the agent: a radius of 0.5 looks 6 m around for neighbours and
    // boundaries and 15 m ahead for shortcuts.
    p.collisionQueryRange = in.radius * 12.0f;
    p.pathOptimizationRange = in.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (in.avoidanceQuality > 0) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        // Quality 1 to 4 picks row 0 to 3 of SetAvoidanceLevels; anything above 4 also gets row 3.
        p.obstacleAvoidanceType = static_cast<unsigned char>(std::min(in.avoidanceQuality, 4) - 1);
        p.separationWeight = 2.0f;
    }
    return p;
}

}  // namespace

// Owns the crowd but only borrows the mesh data. dtFreeCrowd accepts null, so an empty Impl can be
// destroyed too.
struct NavCrowd::Impl {
    dtCrowd* crowd = nullptr;
    NavMeshData* data = nullptr;
    ~Impl() { dtFreeCrowd(crowd); }

    // A removed agent's slot stays in Detour's pool marked inactive, so being in range is not
    // enough. Detour reuses such slots: an index kept after Remove may later name another agent.
    const dtCrowdAgent* Agent(int slot) const {
        if (!crowd || slot < 0 || slot >= crowd->getAgentCount()) return nullptr;
        const dtCrowdAgent* ag = crowd->getAgent(slot);
        return ag && ag->active ? ag : nullptr;
    }
};

NavCrowd::NavCrowd() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
NavCrowd::~NavCrowd() = default;

bool NavCrowd::Init(NavMeshData& data, int maxAgents, float maxAgentRadius) {
    // Happens before the mesh check, so a failed Init also discards the previous crowd and its
    // slots.
    Clear();
    if (!data.mesh()) return false;
    impl_->crowd = dtAllocCrowd();
    if (!impl_->crowd || !impl_->crowd->init(maxAgents, maxAgentRadius, data.mesh())) {
        Clear();
        return false;
    }
    impl_->data = &data;
    // Must follow init, which fills in Detour's own avoidance settings and would overwrite these.
    SetAvoidanceLevels(*impl_->crowd);
    return true;
}

void NavCrowd::Clear() {
    dtFreeCrowd(impl_->crowd);
    impl_->crowd = nullptr;
    impl_->data = nullptr;
}

bool NavCrowd::ready() const noexcept { return impl_->crowd != nullptr; }

int NavCrowd::Add(const Vector3& position, const NavCrowdAgentParams& params) {
    if (!impl_->crowd) return -1;
    const dtCrowdAgentParams p = ToDetour(params);
    // Detour reads three floats from this address, so x, y and z must lie next to each other in
    // Vector3.
    return impl_->crowd->addAgent(&position.x, &p);
}

void NavCrowd::Remove(int slot) {
    if (impl_->Agent(slot)) impl_->crowd->removeAgent(slot);
}

void NavCrowd::SetParams(int slot, const NavCrowdAgentParams& params) {
    if (!impl_->Agent(slot)) return;
    const dtCrowdAgentParams p = ToDetour(params);
    impl_->crowd->updateAgentParameters(slot, &p);
}

bool NavCrowd::RequestMove(int slot, uint32_t polyRef, const Vector3& position) {
    // True only means the request was accepted; planning happens in later Update calls, and Target
    // tells how it went.
    return impl_->Agent(slot) && impl_->crowd->requestMoveTarget(slot, polyRef, &position.x);
}

bool NavCrowd::RequestVelocity(int slot, const Vector3& velocity) {
    return impl_->Agent(slot) && impl_->crowd->requestMoveVelocity(slot, &velocity.x);
}

bool NavCrowd::Nudge(int slot, const Vector3& position, float tolerance) {
    if (!impl_->Agent(slot) || !impl_->data) return false;
    dtCrowdAgent* ag = impl_->crowd->getEditableAgent(slot);
    // In the other states the agent is off the mesh or crossing an off-mesh link, and its corridor
    // cannot be slid.
    if (ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
    const dtQueryFilter* filter = impl_->crowd->getFilter(ag->params.queryFilterType);
    if (!ag->corridor.movePosition(&position.x, impl_->data->query(), filter)) return false;
    // The crowd steers from npos, so it must match the corridor's new start, even when the slide
    // stopped short at an edge.
    dtVcopy(ag->npos, ag->corridor.getPos());
    // Height is ignored, and squares are compared to save a root. With a tolerance of 0.05, ending
    // 0.03 away passes and 0.1 fails, after which NavMeshAgent places the agent anew.
    return dtVdist2DSqr(ag->npos, &position.x) <= tolerance * tolerance;
}

void NavCrowd::ResetMove(int slot) {
    if (impl_->Agent(slot)) impl_->crowd->resetMoveTarget(slot);
}

void NavCrowd::Update(float dt) {
    // A paused frame with dt 0 leaves the agents and their pending plans as they are.
    if (impl_->crowd && dt > 0.0f) impl_->crowd->update(dt, nullptr);
}

bool NavCrowd::OnMesh(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

Vector3 NavCrowd::Position(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    return ag ? ToVector(ag->npos) : Vector3(0.0f);
}

Vector3 NavCrowd::Velocity(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    return ag ? ToVector(ag->vel) : Vector3(0.0f);
}

Vector3 NavCrowd::DesiredVelocity(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    return ag ? ToVector(ag->dvel) : Vector3(0.0f);
}

NavCrowdTarget NavCrowd::Target(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    if (!ag) return NavCrowdTarget::None;
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_FAILED: return NavCrowdTarget::Failed;
        case DT_CROWDAGENT_TARGET_VALID: return NavCrowdTarget::Valid;
        // Detour's three planning stages look the same to callers: no route yet, but no failure
        // either.
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: return NavCrowdTarget::Pending;
        case DT_CROWDAGENT_TARGET_VELOCITY: return NavCrowdTarget::Velocity;
        default: return NavCrowdTarget::None;
    }
}

bool NavCrowd::Partial(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    return ag && ag->partial;
}

Vector3 NavCrowd::CorridorEnd(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    return ag ? ToVector(ag->corridor.getTarget()) : Vector3(0.0f);
}

float NavCrowd::VisibleDistanceToEnd(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    if (!ag) return -1.0f;
    if (ag->ncorners == 0) return dtVdist(ag->npos, ag->corridor.getTarget());
    // Detour keeps only the next few corners. Unless the last one is flagged as the end, the route
    // goes on beyond them and their sum would be too short.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return -1.0f;
    float d = dtVdist(ag->npos, &ag->cornerVerts[0]);
    // Adds corner to corner: a first corner 3 m away and the end 4 m beyond it give 7.
    for (int i = 1; i < ag->ncorners; ++i) d += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    return d;
}

float NavCrowd::CorridorLength(int slot) const {
    const dtCrowdAgent* ag = impl_->Agent(slot);
    if (!ag || !impl_->data || ag->corridor.getPathCount() == 0) return 0.0f;
    float corners[kMaxStraightPath * 3];
    int count = 0;
    // Pulls a straight route through the corridor's polygons. If that fails, count stays 0 and so
    // does the length.
    impl_->data->query()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                           ag->corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                           kMaxStraightPath);
    float d = 0.0f;
    const float* prev = ag->npos;
    for (int i = 0; i < count; ++i) {
        d += dtVdist(prev, &corners[i * 3]);
        prev = &corners[i * 3];
    }
    return d;
}

}  // namespace engine
