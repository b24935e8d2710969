/*
 * Turns a list of triangles into the compressed height layers of one tile, with Recast doing the
 * voxel work and Detour's tile cache format holding the result. The constructor derives the voxel
 * configuration once; BuildTileLayers resets the caller's result, points the message context at it
 * and runs Voxelise. Each tile overwrites the shared Scratch, so calls on one baker must not
 * overlap. The result owns the layer data until someone takes it out.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "DetourTileCacheBuilder.h"
#include "Recast.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {
namespace {

// Recast reports through its context; its warnings and errors are kept with the tile's result
// and logged by the thread that runs the bake.
class MessageContext final : public rcContext {
public:
    MessageContext() : rcContext(true) { enableTimer(false); }
    // Null between tiles, when doLog drops what it gets.
    NavMeshTileLayers* out = nullptr;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS || !out) return;
        out->messages.emplace_back(category == RC_LOG_ERROR ? LogLevel::Error : LogLevel::Warning,
                                   fmt::format("Navigation bake: {}", std::string_view(msg, size_t(len))));
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

}  // namespace

NavMeshTileLayers::NavMeshTileLayers(NavMeshTileLayers&& other) noexcept
    : layers(std::move(other.layers)), messages(std::move(other.messages)), ok(other.ok) {
    // Layers hold raw pointers; if the source kept them, both destructors would free the same
    // data.
    other.layers.clear();
}

NavMeshTileLayers& NavMeshTileLayers::operator=(NavMeshTileLayers&& other) noexcept {
    if (this != &other) {
        FreeLayers();
        layers = std::move(other.layers);
        messages = std::move(other.messages);
        ok = other.ok;
        other.layers.clear();
    }
    return *this;
}

NavMeshTileLayers::~NavMeshTileLayers() { FreeLayers(); }

void NavMeshTileLayers::FreeLayers() {
    // Data taken over by the cache must be cleared or removed from the list first, or it would be
    // freed here while still in use.
    for (Layer& layer : layers) dtFree(layer.data);
    layers.clear();
}

struct NavMeshBaker::Scratch {
    MessageContext context;
    rcConfig config{};
    std::vector<int> triangles;        // the tile's triangles, three vertex indices each
    std::vector<unsigned char> areas;  // one per triangle
};

// The geometry is held by reference and must outlive the baker; the settings are copied.
NavMeshBaker::NavMeshBaker(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                           const Vector3& origin)
    : geometry_(geometry), settings_(settings), origin_(origin), scratch_(std::make_unique<Scratch>()) {
    rcConfig& c = scratch_->config;
    c.cs = settings_.cellSize;
    c.ch = settings_.cellHeight;
    c.walkableSlopeAngle = settings_.agentMaxSlope;
    // Head room and radius round up and the climb rounds down, so rounding errs towards less
    // walkable ground: a radius of 0.5 m in 0.2 m cells is 2.5, taken as 3.
    c.walkableHeight = int(std::ceil(settings_.agentHeight / c.ch));
    c.walkableClimb = int(std::floor(settings_.agentMaxClimb / c.ch));
    c.walkableRadius = int(std::ceil(settings_.agentRadius / c.cs));
    c.maxEdgeLen = int(settings_.maxEdgeLength / c.cs);
    c.maxSimplificationError = settings_.maxSimplificationError;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = 6;
    c.tileSize = settings_.tileSize;
    // ValidatedNavMeshSettings computes the same border to cap tileSize, so change both together.
    // With 3 cells of radius the border is 6, and a 64-cell tile is voxelised on a 76-cell grid.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
}

NavMeshBaker::~NavMeshBaker() = default;

int NavMeshBaker::borderCells() const noexcept { return scratch_->config.borderSize; }

void NavMeshBaker::BuildTileLayers(int tx, int tz, const std::vector<int>& triangles,
                                   dtTileCacheCompressor& compressor, NavMeshTileLayers& out) {
    // Frees layers left from an earlier tile. As ok starts true, a tile without triangles counts
    // as a success with no layers.
    out = NavMeshTileLayers{};
    if (triangles.empty()) return;
    scratch_->context.out = &out;
    out.ok = Voxelise(tx, tz, triangles, compressor, out);
    scratch_->context.out = nullptr;
}

bool NavMeshBaker::Voxelise(int tx, int tz, const std::vector<int>& triangles, dtTileCacheCompressor& compressor,
                            NavMeshTileLayers& out) {
    rcContext* ctx = &scratch_->context;
    rcConfig cfg = scratch_->config;
    const float tileWorld = float(cfg.tileSize) * cfg.cs;
    const float pad = float(cfg.borderSize) * cfg.cs;
    // With 0.2 m cells, 64-cell tiles and a border of 6, tile 1 from origin 0 spans 12.8 to 25.6 m
    // and is padded by 1.2 m to 11.6 and 26.8 m.
    cfg.bmin[0] = origin_.x + float(tx) * tileWorld - pad;
    cfg.bmin[1] = geometry_.boundsMin().y;
    cfg.bmin[2] = origin_.z + float(tz) * tileWorld - pad;
    cfg.bmax[0] = origin_.x + float(tx + 1) * tileWorld + pad;
    cfg.bmax[1] = geometry_.boundsMax().y + settings_.agentHeight;
    cfg.bmax[2] = origin_.z + float(tz + 1) * tileWorld + pad;

    // Solid voxels of the tile's triangles, then the walkable tops with enough head room.
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.messages.emplace_back(LogLevel::Error,
                                  fmt::format("Navigation bake: out of memory for the voxels of tile {},{}", tx, tz));
        return false;
    }
    auto& tris = scratch_->triangles;
    tris.clear();
    for (int t : triangles) {
        // Triangle t owns indices 3t to 3t + 2, so triangle 5 copies entries 15 to 17. They still
        // refer to the shared vertex array, which is passed whole.
        const int* src = geometry_.triangles() + size_t(t) * 3;
        tris.insert(tris.end(), src, src + 3);
    }
    const int triCount = int(triangles.size());
    // Marking only changes triangles within the slope limit, so all must start unwalkable. Steeper
    // ones are still rasterised and block the space they fill.
    scratch_->areas.assign(size_t(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(ctx, cfg.walkableSlopeAngle, geometry_.vertices(), geometry_.vertexCount(), tris.data(),
                            triCount, scratch_->areas.data());
    if (!rcRasterizeTriangles(ctx, geometry_.vertices(), geometry_.vertexCount(), tris.data(), scratch_->areas.data(),
                              triCount, *solid, cfg.walkableClimb))
        return false;
    // This filter can make spans walkable again, so it must run before the two that take
    // walkability away.
    rcFilterLowHangingWalkableObstacles(ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return false;
    // The compact field holds its own data, so the voxels can go before more is allocated.
    solid.reset();
    // Erosion needs the border cells to see walls beyond the tile, so it comes before the layers
    // are built, which crops the border off.
    if (!rcErodeWalkableArea(ctx, cfg.walkableRadius, *compact)) return false;

    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layers)) return false;

    // Each storey of the tile becomes one compressed layer of the cache.
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The cache's tile grid is flat: its y is the world's z.
        header.ty = tz;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof header.bmin);
        std::memcpy(header.bmax, layer.bmax, sizeof header.bmax);
        // The sizes fit 8 bits because the border is cropped and ValidatedNavMeshSettings caps
        // tileSize.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        // Allocates data on success. On failure the layers stored so far stay in out, which frees
        // them, and ok becomes false.
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data,
                                                 &dataSize))) {
            out.messages.emplace_back(LogLevel::Error,
                                      fmt::format("Navigation bake: could not store layer {} of tile {},{}", i, tx, tz));
            return false;
        }
        out.layers.push_back({data, dataSize});
    }
    return true;
}

}  // namespace engine
