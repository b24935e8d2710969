/*
 * Keeps one navigation mesh with the crowd and the holes that live on it, and brings them up to
 * date once a frame. A bake first drops what belonged to the old mesh, then builds the new one,
 * starts the crowd and places the registered agents. While a bake is pending, the first query,
 * registration or frame runs it. The agent and obstacle lists hold plain pointers that survive a
 * bake, so a component must unregister before it is destroyed.
 */
#include "engine/navigation/NavMeshSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshColliderSources.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace engine {

NavMeshSystem::NavMeshSystem(World& world) : WorldSystem(world), collector_(&NavMeshColliderSources::Collect) {
    // Made after the scene was built (by its first agent or query): that scene still needs its mesh.
    bakePending_ = world.activeSceneIndex() >= 0;
}

NavMeshSystem::~NavMeshSystem() = default;

void NavMeshSystem::SetSourceCollector(NavMeshSourceCollector collector) { collector_ = std::move(collector); }

// ---- baking ----------------------------------------------------------------------------------------

bool NavMeshSystem::Bake(const std::vector<NavMeshBuildSource>& sources) {
    // Cleared before the work starts, so a bake that fails is not tried again by every later query
    // and frame.
    bakePending_ = false;
    Clear();
    NavMeshGeometry geometry;
    geometry.Add(sources);
    if (!data_.Build(geometry, settings_)) {
        if (!sources.empty())
            Log::Warning(fmt::format("Navigation bake: {} sources gave no walkable surface", sources.size()));
        return false;
    }
    StartCrowd();
    return true;
}

bool NavMeshSystem::BakeScene() {
    std::vector<NavMeshBuildSource> sources;
    if (collector_) collector_(world(), settings_, sources);
    return Bake(sources);
}

void NavMeshSystem::StartCrowd() {
    const NavMeshBuildSettings& s = data_.settings();
    // If this fails the mesh stays and Bake still returns true: queries go on working, while
    // OnUpdate skips the agents as long as the crowd is not ready.
    if (!crowd_.Init(data_, s.maxAgents, s.maxAgentRadius)) {
        Log::Error("Navigation: could not create the crowd of agents");
        return;
    }
    for (NavMeshAgent* agent : agents_) agent->PlaceOnMesh();
}

void NavMeshSystem::Clear() {
    crowd_.Clear();
    // Agents and obstacles have to let go of their places and holes along with the mesh; queued
    // removals go too, since their refs mean nothing to the next one.
    for (NavMeshAgent* agent : agents_) agent->DropFromCrowd();
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->DropCarve();
    pendingRemovals_.clear();
    data_.Clear();
}

void NavMeshSystem::EnsureBaked() {
    if (bakePending_) BakeScene();
}

// ---- queries ---------------------------------------------------------------------------------------

bool NavMeshSystem::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask) {
    EnsureBaked();
    return data_.SamplePosition(point, maxDistance, areaMask, hit);
}

bool NavMeshSystem::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int areaMask) {
    EnsureBaked();
    return data_.CalculatePath(from, to, areaMask, path);
}

// ---- frame hooks -----------------------------------------------------------------------------------

void NavMeshSystem::OnUpdate() {
    EnsureBaked();
    if (!data_.built()) return;

    // Holes first, so this frame's routes already plan around them.
    std::erase_if(pendingRemovals_, [this](uint32_t ref) { return data_.RemoveObstacle(ref); });
    // Runs before UpdateTiles, so a hole queued here can be cut in the same frame, within the
    // rebuild limit.
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->SyncCarve(data_);
    data_.UpdateTiles(data_.settings().maxTileRebuildsPerFrame);

    const float dt = world().time().deltaTime;
    if (!crowd_.ready() || dt <= 0.0f) return;
    // The crowd steps once for all agents, so the two loops cannot be merged. The hooks must not
    // register or unregister agents, which would change the list being walked.
    for (NavMeshAgent* agent : agents_) agent->BeforeCrowdStep();
    crowd_.Update(dt);
    for (NavMeshAgent* agent : agents_) agent->AfterCrowdStep(dt);
}

void NavMeshSystem::OnSceneUnloading() {
    // A bake still pending was meant for the scene now going away.
    bakePending_ = false;
    Clear();
}

void NavMeshSystem::OnSceneBuilt(int) { BakeScene(); }

// ---- registration ----------------------------------------------------------------------------------

void NavMeshSystem::Register(NavMeshAgent* agent) {
    // Added before the bake, because StartCrowd places just the agents already in the list.
    agents_.push_back(agent);
    if (bakePending_)
        EnsureBaked();  // places every registered agent
    else if (crowd_.ready())
        agent->PlaceOnMesh();
}

void NavMeshSystem::Unregister(NavMeshAgent* agent) { std::erase(agents_, agent); }

void NavMeshSystem::Register(NavMeshObstacle* obstacle) {
    obstacles_.push_back(obstacle);
    EnsureBaked();
}

void NavMeshSystem::Unregister(NavMeshObstacle* obstacle) { std::erase(obstacles_, obstacle); }

void NavMeshSystem::RemoveCarve(uint32_t ref) {
    if (!data_.RemoveObstacle(ref)) pendingRemovals_.push_back(ref);
}

}  // namespace engine
