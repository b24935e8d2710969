/*
 * Gathers build sources into one world-space triangle list and sorts its triangles into the tiles
 * of the bake grid. Add checks each source and passes it to the box or mesh path, and both append
 * through AddVertex, which keeps the bounds in step with the vertices. Those bounds define the
 * tile grid, so non-finite input is refused before it can reach them. TrianglesPerTile only reads,
 * and is meant to run once all sources are in.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsFinite(const Matrix4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

}  // namespace

void NavMeshGeometry::Add(const std::vector<NavMeshBuildSource>& sources) {
    for (size_t i = 0; i < sources.size(); ++i) {
        const NavMeshBuildSource& s = sources[i];
        if (!IsFinite(s.transform)) {
            Log::Warning(fmt::format("Navigation bake: source {} has a non-finite transform and is skipped", i));
            continue;
        }
        if (s.shape == NavMeshBuildSource::Shape::Box)
            AddBox(s);
        else
            AddMesh(s, int(i));
    }
}

int NavMeshGeometry::AddVertex(const Vector3& v) {
    // The first vertex sets both bounds; merging it with their initial zeros would pull the world
    // origin into every scene.
    if (vertices_.empty()) {
        boundsMin_ = boundsMax_ = v;
    } else {
        boundsMin_ = glm::min(boundsMin_, v);
        boundsMax_ = glm::max(boundsMax_, v);
    }
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return int(vertices_.size() / 3) - 1;
}

void NavMeshGeometry::AddBox(const NavMeshBuildSource& source) {
    // The absolute value lets a negative size describe the same box as a positive one.
    const Vector3 half = glm::abs(source.size) * 0.5f;
    if (!std::isfinite(half.x + half.y + half.z)) {
        Log::Warning("Navigation bake: a box with a non-finite size is skipped");
        return;
    }
    // Taken before the corners are added, since the face indices count from the first of them.
    const int base = vertexCount();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 (binary 101) is +x,
        // -y, +z.
        const Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        corners[i] = Vector3(source.transform * Vector4(local, 1.0f));
        AddVertex(corners[i]);
    }
    const Vector3 centre = Vector3(source.transform * Vector4(0, 0, 0, 1));
    // Each face as a loop of corners; the winding is chosen so the face looks outwards, whatever
    // handedness the matrix has.
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        const Vector3& a = corners[f[0]];
        const Vector3& b = corners[f[1]];
        const Vector3& c = corners[f[2]];
        const Vector3 faceCentre = (a + c) * 0.5f;
        // Compares the normal of the loop with the direction from the box centre to the face. Face
        // {0, 2, 3, 1} has its normal along -z, and so does its direction, so it is kept; a
        // mirroring matrix turns the normal round, and the order is swapped. `>=` also keeps flat
        // boxes, where the product is 0.
        const bool outward = glm::dot(glm::cross(b - a, c - a), faceCentre - centre) >= 0.0f;
        const int i0 = base + f[0], i1 = base + f[1], i2 = base + f[2], i3 = base + f[3];
        if (outward)
            triangles_.insert(triangles_.end(), {i0, i1, i2, i0, i2, i3});
        else
            triangles_.insert(triangles_.end(), {i0, i2, i1, i0, i3, i2});
    }
}

void NavMeshGeometry::AddMesh(const NavMeshBuildSource& source, int sourceIndex) {
    // One vertex off at infinity would stretch the bounds, and with them the tile grid, of the
    // whole bake.
    for (const Vector3& v : source.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Log::Warning(
                fmt::format("Navigation bake: mesh source {} has a non-finite vertex and is skipped", sourceIndex));
            // Leaves before anything is appended, so a refused mesh adds neither vertices nor
            // bounds.
            return;
        }
    const int base = vertexCount();
    const int count = int(source.vertices.size());
    // Every vertex is added, used by a triangle or not, so that `base + a` stays a plain offset.
    // Unused ones widen the bounds too.
    for (const Vector3& v : source.vertices) AddVertex(Vector3(source.transform * Vector4(v, 1.0f)));
    // Starts with the leftover of an incomplete last triangle: 7 indices leave 1, and one bad
    // triangle among them makes it 4.
    int skipped = int(source.indices.size() % 3);
    for (size_t t = 0; t + 2 < source.indices.size(); t += 3) {
        const int a = source.indices[t], b = source.indices[t + 1], c = source.indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            skipped += 3;
            continue;
        }
        triangles_.insert(triangles_.end(), {base + a, base + b, base + c});
    }
    if (skipped > 0)
        Log::Warning(fmt::format("Navigation bake: mesh source {} has {} indices that form no valid triangle; "
                                 "they are skipped",
                                 sourceIndex, skipped));
}

std::vector<std::vector<int>> NavMeshGeometry::TrianglesPerTile(const Vector3& origin, float tileWorldSize,
                                                                float margin, int tilesX, int tilesZ) const {
    std::vector<std::vector<int>> tiles(size_t(tilesX) * size_t(tilesZ));
    for (int t = 0; t < triangleCount(); ++t) {
        float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const float* v = &vertices_[size_t(triangles_[size_t(t * 3 + k)]) * 3];
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
            minZ = std::min(minZ, v[2]);
            maxZ = std::max(maxZ, v[2]);
        }
        // Divides the grown bounds by the tile size and clamps to the grid. With 12 m tiles and a
        // margin of 1.5, a triangle from x = 10 to 11 spans 8.5 to 12.5 and lands in tiles 0 and
        // 1. If it lies wholly off the grid, the first index exceeds the last and the loops do
        // nothing.
        const int x0 = std::max(0, int(std::floor((minX - margin - origin.x) / tileWorldSize)));
        const int x1 = std::min(tilesX - 1, int(std::floor((maxX + margin - origin.x) / tileWorldSize)));
        const int z0 = std::max(0, int(std::floor((minZ - margin - origin.z) / tileWorldSize)));
        const int z1 = std::min(tilesZ - 1, int(std::floor((maxZ + margin - origin.z) / tileWorldSize)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) tiles[size_t(z * tilesX + x)].push_back(t);
    }
    return tiles;
}

}  // namespace engine
