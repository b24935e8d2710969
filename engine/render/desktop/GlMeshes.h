// GPU meshes of the primitive shapes (cube, sphere, capsule, cylinder, plane, quad) in the sizes
// the scenes are authored with: cube 1 m, sphere radius 0.5 m, capsule and cylinder 2 m high with
// radius 0.5 m along y, plane 10 m x 10 m on xz, quad 1 m x 1 m on xy facing -z.
#pragma once

#include <epoxy/gl.h>

#include <array>

namespace engine::gl {

enum class Primitive { Cube = 0, Sphere, Capsule, Cylinder, Plane, Quad, Count };

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei vertexCount = 0;  // drawn as GL_TRIANGLES; vertex = position (3) + normal (3)
};

class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    const GpuMesh& Get(Primitive p) const { return meshes_[size_t(p)]; }
    void Draw(Primitive p) const;

private:
    std::array<GpuMesh, size_t(Primitive::Count)> meshes_{};
};

}  // namespace engine::gl
