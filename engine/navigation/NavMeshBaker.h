// Voxelises the bake geometry tile by tile into the compressed height layers a tile cache keeps,
// from which the cache builds (and, around obstacles, rebuilds) the polygons of each tile. Part
// of the navigation baker; NavMeshData drives it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

class dtTileCache;
struct dtTileCacheCompressor;

namespace engine {

class NavMeshGeometry;

class NavMeshBaker {
public:
    // `settings` must be validated; `origin` is the corner of tile (0, 0).
    NavMeshBaker(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, const Vector3& origin);
    ~NavMeshBaker();
    NavMeshBaker(const NavMeshBaker&) = delete;
    NavMeshBaker& operator=(const NavMeshBaker&) = delete;

    // Voxels of padding around each tile, so walls just outside it still narrow its walkable area.
    int borderCells() const noexcept;

    // Voxelises the listed triangles for tile (tx, tz) and adds its layers to `cache`. A tile
    // without walkable ground adds nothing. False (with an error logged) when voxelising fails or
    // the cache has no room left.
    bool BuildTileLayers(int tx, int tz, const std::vector<int>& triangles, dtTileCache& cache,
                         dtTileCacheCompressor& compressor);

private:
    struct Scratch;
    const NavMeshGeometry& geometry_;
    NavMeshBuildSettings settings_;
    Vector3 origin_;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
