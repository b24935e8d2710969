// GlBatch: triangles rebuilt every frame (particles, sprites, lines, 3D texts), each vertex a
// world position, texture coordinates and a colour. Runs of triangles may name their texture
// (UseTexture), so pictures of different sprites and the font's letters share one upload. The
// stores keep their capacity across frames, so a steady scene allocates nothing.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine::gl {

struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;  // linear 0..1, straight alpha
};

class GlBatch {
public:
    GlBatch();
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    void Clear() {
        vertices_.clear();
        spans_.clear();
    }
    bool empty() const noexcept { return vertices_.empty(); }
    // The triangles added from now on draw with `texture` (a GL texture name). Before the first
    // call, triangles draw with whatever texture is bound when Draw runs.
    void UseTexture(GLuint texture);
    // A quad a-b-c-d (in order around it) with the texture's corners (0,1)-(1,1)-(1,0)-(0,0).
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector4& color,
              Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    void Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    // Uploads and draws everything added since Clear with the bound program, each run of
    // triangles with its texture on unit 0.
    void Draw();

private:
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;  // vertices the GPU buffer holds
    std::vector<BatchVertex> vertices_;
    struct Span {
        GLuint texture;
        size_t first;  // vertex
    };
    std::vector<Span> spans_;
};

}  // namespace engine::gl
