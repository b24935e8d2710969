// NavMeshSystem: the world's navigation. It bakes the scene's navigation mesh when a scene is
// built (from the static geometry its source collector gathers), carves the holes of enabled
// obstacles, moves the agents each frame after Update, answers nearest-point and path queries,
// and drops the mesh when the scene unloads. Reach it with World::GetSystem<NavMeshSystem>().
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

// Gathers the static geometry of the loaded scene to bake, honouring the settings (walkable
// layers). Called when a scene is built.
using NavMeshSourceCollector =
    std::function<void(World& world, const NavMeshBuildSettings& settings, std::vector<NavMeshBuildSource>& out)>;

class NavMeshSystem final : public WorldSystem {
public:
    explicit NavMeshSystem(World& world);
    ~NavMeshSystem() override;

    // ---- baking ----------------------------------------------------------------------------------
    // Read at the next bake; a scene sets them in its builder.
    NavMeshBuildSettings& settings() noexcept { return settings_; }
    // Replaces the collector used when a scene is built (by default the scene's static solid
    // colliders on walkable layers, NavMeshColliderSources::Collect).
    void SetSourceCollector(NavMeshSourceCollector collector);
    // Bakes `sources` into a new mesh, replacing the current one, and places every enabled agent
    // on it (their routes end; carving obstacles cut their holes again on the next frame). False
    // when nothing walkable came of it (the mesh is then empty).
    bool Bake(const std::vector<NavMeshBuildSource>& sources);
    // Collects the loaded scene's sources and bakes them.
    bool BakeScene();
    // Drops the mesh; agents stay enabled but off the mesh until the next bake.
    void Clear();
    bool hasNavMesh() const noexcept { return data_.built(); }
    int tileCount() const { return data_.tileCount(); }
    int polygonCount() const { return data_.polygonCount(); }
    // False while carving work is queued for the coming frames.
    bool carvingUpToDate() const noexcept { return data_.upToDate() && pendingRemovals_.empty(); }

    // ---- queries (a scene not baked yet is baked first) -------------------------------------------
    // The nearest mesh point within `maxDistance` metres of `point`.
    bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask = NavMesh::AllAreas);
    // A route between the mesh points nearest `from` and `to`; true when complete or partial.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int areaMask = NavMesh::AllAreas);

    // ---- frame hooks -----------------------------------------------------------------------------
    void OnUpdate() override;
    void OnSceneUnloading() override;
    void OnSceneBuilt(int buildIndex) override;

    // ---- engine internals (components) ---------------------------------------------------------------
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void Register(NavMeshObstacle* obstacle);
    void Unregister(NavMeshObstacle* obstacle);
    // Removes a hole whose obstacle went away; retried each frame while the queue is full.
    void RemoveCarve(uint32_t ref);
    NavMeshData& data() noexcept { return data_; }
    NavCrowd& crowd() noexcept { return crowd_; }

private:
    void EnsureBaked();
    void StartCrowd();

    NavMeshBuildSettings settings_;
    NavMeshSourceCollector collector_;
    NavMeshData data_;
    NavCrowd crowd_;
    // Registered components; each unregisters itself when disabled or destroyed.
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<uint32_t> pendingRemovals_;
    bool bakePending_ = false;  // made while a scene was loaded: bake it on first use
};

}  // namespace engine
