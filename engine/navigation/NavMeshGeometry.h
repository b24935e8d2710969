// The world-space triangles of one bake, gathered from the build sources: a flat vertex array and
// three indices per triangle, the layout the voxeliser reads. Part of the navigation baker.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

class NavMeshGeometry {
public:
    // Appends the triangles of every source. A source with a non-finite matrix, or a mesh triangle
    // with an index out of range, is skipped with a warning; the rest is kept.
    void Add(const std::vector<NavMeshBuildSource>& sources);

    bool empty() const noexcept { return triangles_.empty(); }
    int vertexCount() const noexcept { return int(vertices_.size() / 3); }
    int triangleCount() const noexcept { return int(triangles_.size() / 3); }
    const float* vertices() const noexcept { return vertices_.data(); }  // x, y, z per vertex
    const int* triangles() const noexcept { return triangles_.data(); }  // three per triangle
    // Bounds of all vertices; valid when not empty.
    const Vector3& boundsMin() const noexcept { return boundsMin_; }
    const Vector3& boundsMax() const noexcept { return boundsMax_; }

    // For each cell of a grid of square tiles (row-major, x fastest) starting at `origin` (x, z),
    // the triangles whose horizontal bounds touch the cell grown by `margin` metres.
    std::vector<std::vector<int>> TrianglesPerTile(const Vector3& origin, float tileWorldSize, float margin,
                                                   int tilesX, int tilesZ) const;

private:
    int AddVertex(const Vector3& v);
    void AddBox(const NavMeshBuildSource& source);
    void AddMesh(const NavMeshBuildSource& source, int sourceIndex);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    Vector3 boundsMin_{0.0f};
    Vector3 boundsMax_{0.0f};
};

}  // namespace engine
