/*
 * Factories that fill only the fields the chosen shape uses and leave the rest at their defaults.
 */
#include "engine/navigation/NavMeshBuildSource.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

NavMeshBuildSource NavMeshBuildSource::Box(const Matrix4& transform, const Vector3& size) {
    NavMeshBuildSource s;
    s.shape = Shape::Box;
    s.transform = transform;
    s.size = size;
    return s;
}

// Delegates with a pure translation, so the box stays unrotated and unscaled.
NavMeshBuildSource NavMeshBuildSource::Box(const Vector3& center, const Vector3& size) {
    return Box(glm::translate(Matrix4(1.0f), center), size);
}

NavMeshBuildSource NavMeshBuildSource::Mesh(const Matrix4& transform, std::vector<Vector3> vertices,
                                            std::vector<int> indices) {
    NavMeshBuildSource s;
    s.shape = Shape::Mesh;
    s.transform = transform;
    // Taken by value and moved, so a caller can hand over its buffers without a copy.
    s.vertices = std::move(vertices);
    s.indices = std::move(indices);
    return s;
}

}  // namespace engine
