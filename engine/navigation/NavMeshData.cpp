/*
 * Turns a triangle soup into a tiled Detour navigation mesh, cuts obstacle holes into it and
 * answers nearest-point and path queries. Build voxelises the tiles on several threads, adds their
 * layers to the tile cache in tile order and lets the cache make the polygons. Obstacle calls only
 * queue requests; UpdateTiles must run afterwards before the mesh shows them. Mesh, cache and
 * query live together in Impl and are freed together, so a failed Build leaves nothing half made.
 * Both path and sample queries start from FindNearest, which ties a world point to a polygon.
 */
#include "engine/navigation/NavMeshData.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "DetourCommon.h"
#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "DetourNavMeshQuery.h"
#include "DetourTileCache.h"
#include "DetourTileCacheBuilder.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshGeometry.h"

// FindNearest and CalculatePath pass uint32_t handles where Detour uses dtPolyRef, and Build
// splits 32 bits between tiles and polygons. A Detour built with 64-bit handles would break both.
static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "navigation keeps polygon handles in 32 bits");

namespace engine {
namespace {

constexpr int kLayersPerTile = 4;  // storeys a tile is expected to hold, for sizing the pools
// Tiles and polygons share 22 bits because Detour wants at least 10 of the 32 for the salt that
// tells stale handles apart. With 14 bits for 16384 tiles, 8 are left, or 256 polygons in a tile.
constexpr int kMaxTileBits = 14;   // of the 22 bits a 32-bit polygon handle gives tiles and polygons
constexpr int kMaxPathPolygons = 256;
constexpr int kQueryNodes = 2048;
constexpr int kMaxBakeThreads = 8;
// The flag bit has the same position as the area number, so an area mask given to a query can
// serve directly as Detour's include flags.
constexpr unsigned short kWalkFlag = 1u << NavMesh::WalkableArea;

// Tiles are kept as they are: the cache is rebuilt with every bake, so memory is not worth the
// time of a compressor.
class CopyCompressor final : public dtTileCacheCompressor {
public:
    // A copy never grows, so the input size is already the upper bound. The class holds no state,
    // which lets VoxeliseTiles hand one instance to its workers at once.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }

private:
    static dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) {
        // Checked before the copy, so a buffer that is too small is left untouched and `written`
        // is not set.
        if (size > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(to, from, size_t(size));
        *written = size;
        return DT_SUCCESS;
    }
};

// Every polygon the cache builds is plain walkable ground.
class WalkableProcess final : public dtTileCacheMeshProcess {
public:
    // Detour calls this for each tile it builds, also when a carved hole forces a rebuild. Without
    // a flag a polygon would match no include mask and be invisible to the queries.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyAreas[i] = NavMesh::WalkableArea;
            polyFlags[i] = kWalkFlag;
        }
    }
};

// Keeps the polygon whose closest point is nearest in straight-line distance (Detour's own
// nearest search favours polygons straight below the point).
class NearestQuery final : public dtPolyQuery {
public:
    // Keeps a reference and a bare pointer, so the query and the point must outlive this object.
    NearestQuery(const dtNavMeshQuery& query, const float* center) : query_(query), center_(center) {}

    // Detour delivers the polygons in batches and may call this several times in one search; the
    // best result is therefore kept in members across calls.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, nullptr))) continue;
            const float d = dtVdistSqr(center_, closest);
            // The strict comparison keeps the first of two equally near polygons, and a NaN
            // distance never wins.
            if (d < bestDistSqr) {
                bestDistSqr = d;
                bestRef = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }

    dtPolyRef bestRef = 0;
    float bestPoint[3] = {0, 0, 0};
    float bestDistSqr = INFINITY;

private:
    const dtNavMeshQuery& query_;
    const float* center_;
};

// Detour's polygon flags are 16 bits wide, so higher bits of the mask are dropped. A mask of -1
// becomes 0xffff and accepts a polygon with any flag set; a mask of 0 accepts none.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// The smallest number of bits whose power of two is at least `v`: 400 gives 9 (512), 512 also
// gives 9, and 513 gives 10.
int NextPow2Bits(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

}  // namespace

// Keeps the Detour objects out of the header. The cache holds pointers to `alloc`, `compressor`
// and `process`, so these must outlive it; they do, since the destructor's body frees the cache
// before any member is destroyed.
struct NavMeshData::Impl {
    NavMeshBuildSettings settings;
    CopyCompressor compressor;
    dtTileCacheAlloc alloc;
    WalkableProcess process;
    dtNavMesh* mesh = nullptr;
    dtTileCache* cache = nullptr;
    dtNavMeshQuery* query = nullptr;
    // False from the moment a request is queued until UpdateTiles has worked it off. Without a
    // mesh nothing can be pending, so it starts true.
    bool upToDate = true;

    ~Impl() { Free(); }
    // Can run at any stage of a Build, as Detour's free functions accept null. The pointers are
    // cleared so that a second call, or the destructor, frees nothing twice. The settings are
    // kept.
    void Free() {
        dtFreeNavMeshQuery(query);
        dtFreeTileCache(cache);
        dtFreeNavMesh(mesh);
        query = nullptr;
        cache = nullptr;
        mesh = nullptr;
        upToDate = true;
    }
};

NavMeshData::NavMeshData() : impl_(std::make_unique<Impl>()) {}
NavMeshData::~NavMeshData() = default;

void NavMeshData::Clear() { impl_->Free(); }
// The mesh pointer alone is enough to tell, because every failing path of Build goes through Free.
bool NavMeshData::built() const noexcept { return impl_->mesh != nullptr; }
const NavMeshBuildSettings& NavMeshData::settings() const noexcept { return impl_->settings; }
dtNavMesh* NavMeshData::mesh() const noexcept { return impl_->mesh; }
dtNavMeshQuery* NavMeshData::query() const noexcept { return impl_->query; }
bool NavMeshData::upToDate() const noexcept { return impl_->upToDate; }

bool NavMeshData::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    Impl& m = *impl_;
    // The old mesh goes first, so polygon and obstacle handles from it mean nothing after this
    // call, even if the bake fails.
    m.Free();
    m.settings = ValidatedNavMeshSettings(settings);
    const NavMeshBuildSettings& s = m.settings;
    if (geometry.empty()) return false;

    // Tile grid over the geometry's bounds.
    const Vector3 bmin = geometry.boundsMin();
    const Vector3 bmax = geometry.boundsMax();
    const float tileWorld = float(s.tileSize) * s.cellSize;
    // Rounded up so the last tile covers the remainder: with 48 cells of 0.25 m a tile is 12 m
    // wide, and a scene 30 m wide needs ceil(2.5) = 3. At least one tile is kept for geometry with
    // no extent along an axis, such as a single upright wall.
    const int tilesX = std::max(1, int(std::ceil((bmax.x - bmin.x) / tileWorld)));
    const int tilesZ = std::max(1, int(std::ceil((bmax.z - bmin.z) / tileWorld)));
    if (tilesX * tilesZ > (1 << kMaxTileBits)) {
        Log::Error(fmt::format("Navigation bake: the scene needs {} x {} tiles, more than {}; raise tileSize or "
                               "cellSize",
                               tilesX, tilesZ, 1 << kMaxTileBits));
        return false;
    }
    // The pool has to hold layers, not just grid cells. A 10 x 10 grid gives 100 * 4 = 400, hence
    // 9 bits and 512 tiles. Near the limit the cap wins, and fewer than four layers per cell fit
    // on average.
    const int tileBits = std::min(NextPow2Bits(tilesX * tilesZ * kLayersPerTile), kMaxTileBits);
    const int maxTiles = 1 << tileBits;

    dtTileCacheParams cacheParams{};
    // Cache, mesh and the bakers must share this origin, otherwise tile coordinates would point to
    // different ground in each of them.
    dtVcopy(cacheParams.orig, &bmin.x);
    cacheParams.cs = s.cellSize;
    cacheParams.ch = s.cellHeight;
    // The cache measures a tile in cells, while the mesh parameters below take the same tile in
    // world units.
    cacheParams.width = s.tileSize;
    cacheParams.height = s.tileSize;
    cacheParams.walkableHeight = s.agentHeight;
    cacheParams.walkableRadius = s.agentRadius;
    cacheParams.walkableClimb = s.agentMaxClimb;
    cacheParams.maxSimplificationError = s.maxSimplificationError;
    cacheParams.maxTiles = maxTiles;
    cacheParams.maxObstacles = s.maxObstacles;
    m.cache = dtAllocTileCache();
    if (!m.cache || dtStatusFailed(m.cache->init(&cacheParams, &m.alloc, &m.compressor, &m.process))) {
        Log::Error("Navigation bake: could not create the tile cache");
        m.Free();
        return false;
    }

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, &bmin.x);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = maxTiles;
    // The polygons get the bits the tiles leave over: with 9 tile bits, 1 << 13 = 8192 polygons
    // per tile.
    meshParams.maxPolys = 1 << (22 - tileBits);
    m.mesh = dtAllocNavMesh();
    m.query = dtAllocNavMeshQuery();
    if (!m.mesh || !m.query || dtStatusFailed(m.mesh->init(&meshParams)) ||
        dtStatusFailed(m.query->init(m.mesh, kQueryNodes))) {
        Log::Error("Navigation bake: could not create the navigation mesh");
        m.Free();
        return false;
    }

    // Voxelise every tile into the cache, then let the cache build the polygons.
    if (!VoxeliseTiles(geometry, tilesX, tilesZ)) {
        m.Free();
        return false;
    }
    // Builds all layers stored at a grid position. This needs the complete cache from
    // VoxeliseTiles; a position without layers simply adds nothing.
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (dtStatusFailed(m.cache->buildNavMeshTilesAt(tx, tz, m.mesh))) {
                Log::Error(fmt::format("Navigation bake: could not build the polygons of tile {},{}", tx, tz));
                m.Free();
                return false;
            }
    // Every step can succeed and still find no walkable ground. The empty mesh is dropped so that
    // built() does not report one.
    if (polygonCount() == 0) {
        m.Free();
        return false;
    }
    return true;
}

bool NavMeshData::VoxeliseTiles(const NavMeshGeometry& geometry, int tilesX, int tilesZ) {
    Impl& m = *impl_;
    const NavMeshBuildSettings& s = m.settings;
    const Vector3 origin = geometry.boundsMin();
    const float tileWorld = float(s.tileSize) * s.cellSize;
    const int tiles = tilesX * tilesZ;
    // Sized before the threads start and never resized while they run, so each worker writes only
    // to the elements of its own tiles and needs no lock.
    std::vector<NavMeshTileLayers> results(static_cast<size_t>(tiles));
    std::vector<std::vector<int>> perTile;
    {
        const NavMeshBaker probe(geometry, s, origin);
        // A tile is voxelised with a border, so it also needs triangles from just outside. One
        // extra cell covers rounding at the edge: a border of 5 cells of 0.25 m gives (5 + 1) *
        // 0.25 = 1.5 m.
        const float margin = float(probe.borderCells() + 1) * s.cellSize;
        perTile = geometry.TrianglesPerTile(origin, tileWorld, margin, tilesX, tilesZ);
    }

    // Tiles are independent: workers take them in turn, each with a baker of its own. Their
    // results are added to the cache below in tile order, so the mesh does not depend on timing.
    std::atomic<int> nextTile{0};
    auto work = [&] {
        NavMeshBaker baker(geometry, s, origin);
        // The atomic increment gives each index to exactly one worker. Indices run along x first:
        // with 3 tiles in x, index 7 is tile 1,2.
        for (int i = nextTile++; i < tiles; i = nextTile++) {
            try {
                baker.BuildTileLayers(i % tilesX, i / tilesX, perTile[size_t(i)], m.compressor, results[size_t(i)]);
            } catch (const std::exception& e) {
                // An exception that left a thread function would end the process, so it is turned
                // into a failed result here, and its text is logged later by the calling thread.
                results[size_t(i)].ok = false;
                results[size_t(i)].messages.emplace_back(LogLevel::Error, fmt::format("Navigation bake: {}", e.what()));
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp raises to 1. There is at least one tile,
    // so the upper limit never falls below the lower: 16 hardware threads and 3 tiles give 3
    // workers.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(kMaxBakeThreads, tiles));
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i) threads.emplace_back(work);
    // The calling thread is one of the workers, which is why the loop above starts at 1. The joins
    // must come before any result is read.
    work();
    for (std::thread& t : threads) t.join();

    for (int i = 0; i < tiles; ++i) {
        NavMeshTileLayers& r = results[size_t(i)];
        for (const auto& [level, text] : r.messages) Log::Write(level, text);
        // The messages of a tile are written before its failure ends the bake, so the reason
        // reaches the log.
        if (!r.ok) return false;
        for (NavMeshTileLayers::Layer& layer : r.layers) {
            // With this flag the cache takes over the buffer and frees it itself, but only if the
            // call succeeds.
            if (dtStatusFailed(m.cache->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                Log::Error(fmt::format("Navigation bake: no room for the layers of tile {},{}; the scene has too "
                                       "many storeys or tiles for the tile size",
                                       i % tilesX, i / tilesX));
                return false;
            }
            layer.data = nullptr;  // the cache owns it now
        }
    }
    return true;
}

namespace {
// Tiles in the mesh and the polygons they hold.
std::pair<int, int> CountTiles(const dtNavMesh* mesh) {
    std::pair<int, int> counts{0, 0};
    // getMaxTiles is the size of the pool, not the number in use; a slot without a header is
    // empty. A null mesh ends the loop at once and gives zeros.
    for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) {
            ++counts.first;
            counts.second += tile->header->polyCount;
        }
    return counts;
}
}  // namespace

int NavMeshData::tileCount() const { return CountTiles(impl_->mesh).first; }
int NavMeshData::polygonCount() const { return CountTiles(impl_->mesh).second; }

// ---- carving ---------------------------------------------------------------------------------------

NavMeshData::CarveResult NavMeshData::AddObstacle(const NavMeshCarveShape& shape, uint32_t& ref) {
    dtTileCache* cache = impl_->cache;
    if (!cache) return CarveResult::Failed;
    // The hole is grown by the agent radius, so agents' bodies, not just their centres, stay out.
    const float grow = impl_->settings.agentRadius;
    dtObstacleRef added = 0;
    dtStatus status;
    if (shape.kind == NavMeshCarveShape::Kind::Box) {
        // Grown sideways only, the height stays as given: half extents of (1, 1, 1) and a radius
        // of 0.5 give (1.5, 1, 1.5).
        const Vector3 half = shape.halfExtents + Vector3(grow, 0.0f, grow);
        status = cache->addBoxObstacle(&shape.center.x, &half.x, shape.yawRadians, &added);
    } else {
        status = cache->addObstacle(&shape.center.x, shape.radius + grow, shape.height, &added);
    }
    if (dtStatusSucceed(status)) {
        ref = added;
        impl_->upToDate = false;
        return CarveResult::Added;
    }
    // A full request queue drains with later updates, so the caller may try again. In either case
    // `ref` is left as it was.
    return dtStatusDetail(status, DT_BUFFER_TOO_SMALL) ? CarveResult::RetryLater : CarveResult::Failed;
}

bool NavMeshData::RemoveObstacle(uint32_t ref) {
    dtTileCache* cache = impl_->cache;
    // With nothing to remove the caller can forget its handle, so this counts as success. On false
    // it must keep the handle and ask again, or the hole would stay.
    if (!cache || ref == 0) return true;
    if (dtStatusFailed(cache->removeObstacle(ref))) return false;
    impl_->upToDate = false;
    return true;
}

bool NavMeshData::UpdateTiles(int maxRebuilds) {
    Impl& m = *impl_;
    if (!m.cache || m.upToDate) return true;
    bool upToDate = false;
    // One update call of the tile cache rebuilds at most one tile, so the loop count limits the
    // work per call. What is left over stays queued for the next call.
    for (int i = 0; i < maxRebuilds && !upToDate; ++i)
        if (dtStatusFailed(m.cache->update(0.0f, m.mesh, &upToDate))) {
            Log::Error("Navigation: could not rebuild a tile around an obstacle");
            break;
        }
    m.upToDate = upToDate;
    return upToDate;
}

// ---- queries ---------------------------------------------------------------------------------------

bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask, uint32_t& polyRef,
                              Vector3& nearest) const {
    const dtNavMeshQuery* query = impl_->query;
    if (!query) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    NearestQuery search(*query, &point.x);
    // A search that finds no polygon still succeeds, so bestRef is tested too. The outputs are
    // written only on success.
    if (dtStatusFailed(query->queryPolygons(&point.x, &halfExtents.x, &filter, &search)) || !search.bestRef)
        return false;
    polyRef = search.bestRef;
    nearest = Vector3(search.bestPoint[0], search.bestPoint[1], search.bestPoint[2]);
    return true;
}

bool NavMeshData::SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    uint32_t ref = 0;
    Vector3 nearest;
    if (!FindNearest(point, Vector3(maxDistance), areaMask, ref, nearest)) return false;
    const float distance = glm::distance(point, nearest);
    // The search box is a cube around the sphere, and a polygon that touches it may have its
    // closest point outside. For a maximum of 2, a point offset by (1.5, 0, 1.5) is 2.12 away and
    // is refused. As it is the nearest one, no other could pass.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = 1 << NavMesh::WalkableArea;
    hit.hit = true;
    return true;
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const {
    path.Clear();
    const dtNavMeshQuery* query = impl_->query;
    if (!query) return false;
    const Vector3& extents = impl_->settings.placementHalfExtents;
    uint32_t startRef = 0, endRef = 0;
    Vector3 start, end;
    // Both ends must lie near the mesh; if either finds no polygon there is no route, not even a
    // partial one.
    if (!FindNearest(from, extents, areaMask, startRef, start) || !FindNearest(to, extents, areaMask, endRef, end))
        return false;

    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef polys[kMaxPathPolygons];
    int polyCount = 0;
    // The status is not needed: the polygon count is 0 on failure, and a goal out of reach or a
    // full buffer shows in the last polygon not being the goal's.
    query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &polyCount, kMaxPathPolygons);
    if (polyCount <= 0) return false;
    // A route that stops short ends at the point of its last polygon closest to the goal.
    const bool partial = polys[polyCount - 1] != endRef;
    // Uses the requested goal rather than its snapped point, and replaces `end` so that the
    // corners below stop on the last polygon reached.
    if (partial) query->closestPointOnPoly(polys[polyCount - 1], &to.x, &end.x, nullptr);

    float corners[kMaxPathPolygons * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corner points, stored as x, y, z triples. The null
    // arguments are the corner flags and polygons, which nobody here reads.
    query->findStraightPath(&start.x, &end.x, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                            kMaxPathPolygons);
    path.corners.reserve(size_t(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
