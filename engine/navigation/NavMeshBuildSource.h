// One piece of static geometry handed to the navigation baker: a box or a triangle mesh, placed
// in the world by a matrix. The scene's static colliders become these when the scene is built;
// tests and tools may bake a list of their own.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavMeshBuildSource {
    enum class Shape { Box, Mesh };

    Shape shape = Shape::Box;
    Matrix4 transform{1.0f};      // local space to world space (may scale and rotate)
    Vector3 size{1.0f, 1.0f, 1.0f};  // Box: full extents in local space, centred on the local origin
    // Mesh: local-space vertices and three vertex indices per triangle. A triangle's front face is
    // the one from which its corners run clockwise, as everywhere in the engine; only surfaces
    // whose front faces upwards can be walked on.
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    static NavMeshBuildSource Box(const Matrix4& transform, const Vector3& size);
    // An axis-aligned box of `size` metres centred on `center`.
    static NavMeshBuildSource Box(const Vector3& center, const Vector3& size);
    static NavMeshBuildSource Mesh(const Matrix4& transform, std::vector<Vector3> vertices,
                                   std::vector<int> indices);
};

}  // namespace engine
