// Voxelises the bake geometry tile by tile into the height layers a tile cache keeps, from which
// the cache builds (and, around obstacles, rebuilds) the polygons of each tile. Part of the
// navigation baker; NavMeshData drives it. One baker serves one thread: tiles are independent, so
// a bake may run several bakers side by side.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

struct dtTileCacheCompressor;

namespace engine {

class NavMeshGeometry;

// The layers of one tile, ready for the tile cache, and what the voxeliser had to say. Layer data
// not handed to the cache is freed with the result.
struct NavMeshTileLayers {
    struct Layer {
        unsigned char* data = nullptr;  // Detour-allocated; the cache takes it over when added
        int size = 0;
    };
    std::vector<Layer> layers;
    std::vector<std::pair<LogLevel, std::string>> messages;
    bool ok = true;

    NavMeshTileLayers() = default;
    NavMeshTileLayers(NavMeshTileLayers&& other) noexcept;
    NavMeshTileLayers& operator=(NavMeshTileLayers&& other) noexcept;
    ~NavMeshTileLayers();
    void FreeLayers();
};

class NavMeshBaker {
public:
    // `settings` must be validated; `origin` is the corner of tile (0, 0).
    NavMeshBaker(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, const Vector3& origin);
    ~NavMeshBaker();
    NavMeshBaker(const NavMeshBaker&) = delete;
    NavMeshBaker& operator=(const NavMeshBaker&) = delete;

    // Voxels of padding around each tile, so walls just outside it still narrow its walkable area.
    int borderCells() const noexcept;

    // Voxelises the listed triangles for tile (tx, tz) into `out` (one layer per storey; none for
    // a tile without walkable ground). `out.ok` is false when voxelising failed.
    void BuildTileLayers(int tx, int tz, const std::vector<int>& triangles, dtTileCacheCompressor& compressor,
                         NavMeshTileLayers& out);

private:
    bool Voxelise(int tx, int tz, const std::vector<int>& triangles, dtTileCacheCompressor& compressor,
                  NavMeshTileLayers& out);

    struct Scratch;
    const NavMeshGeometry& geometry_;
    NavMeshBuildSettings settings_;
    Vector3 origin_;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
