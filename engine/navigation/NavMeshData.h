// The baked navigation mesh of a scene: the tiled polygon mesh, the tile cache that rebuilds tiles
// around carving obstacles, and the query object for nearest points and paths. NavMeshSystem owns
// one; game code reaches it through the system.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMeshGeometry;

// A hole carved into the mesh: a box turned about the vertical axis, or an upright cylinder.
struct NavMeshCarveShape {
    enum class Kind { Box, Cylinder };
    Kind kind = Kind::Box;
    Vector3 center{0.0f};       // Box: the centre; Cylinder: the centre of the base
    Vector3 halfExtents{0.5f};  // Box: metres along its own axes
    float yawRadians = 0.0f;    // Box: turn about +y (+z towards +x)
    float radius = 0.5f;        // Cylinder: metres
    float height = 1.0f;        // Cylinder: metres
};

class NavMeshData {
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Replaces the mesh with one baked from `geometry`. False when there is nothing walkable or the
    // bake fails (the reason is logged); the mesh is then empty.
    bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
    void Clear();
    bool built() const noexcept;
    // The validated settings of the current mesh.
    const NavMeshBuildSettings& settings() const noexcept;
    int tileCount() const;
    int polygonCount() const;

    // ---- carving ---------------------------------------------------------------------------------
    enum class CarveResult { Added, RetryLater, Failed };
    // Queues a hole, grown by the agent radius; `ref` receives its handle when Added. RetryLater when this frame's request
    // queue is full; Failed when the obstacle pool is exhausted or there is no mesh.
    CarveResult AddObstacle(const NavMeshCarveShape& shape, uint32_t& ref);
    // Queues the removal of a hole; false when the request queue is full (try again next frame).
    bool RemoveObstacle(uint32_t ref);
    // Applies queued holes and rebuilds at most `maxRebuilds` tiles; true when all is up to date.
    bool UpdateTiles(int maxRebuilds);
    bool upToDate() const noexcept;

    // ---- queries ---------------------------------------------------------------------------------
    // The nearest mesh point (straight-line distance) to `point` inside the box of `halfExtents`.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask, uint32_t& polyRef,
                     Vector3& nearest) const;
    // The nearest mesh point within `maxDistance` metres of `point`.
    bool SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) const;
    // A route between the mesh points nearest to `from` and `to` (searched within the placement
    // extents). True for a complete or partial route.
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const;

    dtNavMesh* mesh() const noexcept;
    dtNavMeshQuery* query() const noexcept;

private:
    // Voxelises every tile of the grid and adds its layers to the tile cache.
    bool VoxeliseTiles(const NavMeshGeometry& geometry, int tilesX, int tilesZ);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
