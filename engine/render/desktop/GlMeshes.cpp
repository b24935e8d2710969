/*
 * Builds the six built-in shapes once as plain triangle lists and keeps them on the GPU for
 * drawing by kind. Each builder fills a float array with positions and normals, and Upload turns
 * it into a vertex array and buffer. The constructor and destructor pair creation with deletion,
 * so both need the GL context current. Sizes must agree with the boxes MeshRenderer reports, or
 * bounds and picture drift apart.
 */
#include "engine/render/desktop/GlMeshes.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

namespace engine::gl {
namespace {

using Verts = std::vector<float>;
constexpr float kPi = 3.14159265358979f;

// Six floats per vertex, position then normal; the stride and count in Upload depend on this
// layout.
void Push(Verts& v, glm::vec3 p, glm::vec3 n) {
    v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// Corners go in order around the edge and share one normal, so the face is shaded flat. There is
// no index buffer, so a and c are stored twice.
void Quad(Verts& v, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    Push(v, a, n);
    Push(v, b, n);
    Push(v, c, n);
    Push(v, a, n);
    Push(v, c, n);
    Push(v, d, n);
}

Verts Cube() {
    Verts v;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            glm::vec3 n(0);
            n[axis] = float(sign);
            glm::vec3 u(0), w(0);
            // The remainder picks the two axes that span the face. For axis 2 they are 0 and 1:
            // the face at z = 0.5 runs along x and y, half a metre each way from its centre.
            u[(axis + 1) % 3] = h;
            w[(axis + 2) % 3] = h;
            glm::vec3 c = n * h;
            Quad(v, c - u - w, c + u - w, c + u + w, c - u + w, n);
        }
    }
    return v;
}

// A sphere-like surface of revolution around y: radius r, with the upper half raised by `lift`
// and the lower half lowered by it (a capsule when lift > 0).
Verts Revolved(float r, float lift, int slices = 24, int stacks = 16) {
    Verts v;
    auto point = [&](int i, int j, glm::vec3& n) {
        float phi = kPi * float(j) / float(stacks);  // 0 at the top
        float theta = 2 * kPi * float(i) / float(slices);
        // A unit vector, so it serves as the normal and, times r, as the position. Normals differ
        // per corner, which makes the surface look round.
        n = glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
        glm::vec3 p = n * r;
        // Moves the point without touching its normal. With r and lift both 0.5 the top pole lands
        // at y = 1, giving the capsule its 2 m height.
        p.y += n.y >= 0 ? lift : -lift;
        return p;
    };
    for (int j = 0; j < stacks; ++j) {
        for (int i = 0; i < slices; ++i) {
            glm::vec3 na, nb, nc, nd;
            // Each cell spans one slice and one stack. In the top row a and b meet at the pole, so
            // triangle a-b-c has no area there and a-c-d forms the cap.
            glm::vec3 a = point(i, j, na), b = point(i + 1, j, nb), c = point(i + 1, j + 1, nc), d = point(i, j + 1, nd);
            Push(v, a, na);
            Push(v, b, nb);
            Push(v, c, nc);
            Push(v, a, na);
            Push(v, c, nc);
            Push(v, d, nd);
        }
        // Added once, not for each row. A sphere skips it, since zero lift would give quads
        // without height.
        if (j == stacks / 2 - 1 && lift > 0) {
            // The straight band of a capsule.
            for (int i = 0; i < slices; ++i) {
                float t0 = 2 * kPi * float(i) / float(slices), t1 = 2 * kPi * float(i + 1) / float(slices);
                glm::vec3 n0(std::cos(t0), 0, std::sin(t0)), n1(std::cos(t1), 0, std::sin(t1));
                // The normal points midway between the two edges, so each strip of the band is
                // flat-shaded.
                Quad(v, n0 * r + glm::vec3(0, lift, 0), n1 * r + glm::vec3(0, lift, 0), n1 * r - glm::vec3(0, lift, 0),
                     n0 * r - glm::vec3(0, lift, 0), glm::normalize(n0 + n1));
            }
        }
    }
    return v;
}

Verts Cylinder(int slices = 24) {
    Verts v;
    const float r = 0.5f, h = 1.0f;
    for (int i = 0; i < slices; ++i) {
        float t0 = 2 * kPi * float(i) / float(slices), t1 = 2 * kPi * float(i + 1) / float(slices);
        glm::vec3 d0(std::cos(t0), 0, std::sin(t0)), d1(std::cos(t1), 0, std::sin(t1));
        // One normal per side strip, midway between its edges, so the 24 sides show as facets. The
        // rim points are stored again for the caps because those need vertical normals.
        Quad(v, d0 * r + glm::vec3(0, h, 0), d1 * r + glm::vec3(0, h, 0), d1 * r - glm::vec3(0, h, 0),
             d0 * r - glm::vec3(0, h, 0), glm::normalize(d0 + d1));
        Push(v, {0, h, 0}, {0, 1, 0});
        Push(v, d1 * r + glm::vec3(0, h, 0), {0, 1, 0});
        Push(v, d0 * r + glm::vec3(0, h, 0), {0, 1, 0});
        Push(v, {0, -h, 0}, {0, -1, 0});
        // The rim points come in the opposite order from the top cap, so that both caps wind the
        // same way seen from outside.
        Push(v, d0 * r - glm::vec3(0, h, 0), {0, -1, 0});
        Push(v, d1 * r - glm::vec3(0, h, 0), {0, -1, 0});
    }
    return v;
}

Verts Plane() {
    Verts v;
    // Listed so that the winding agrees with the upward normal.
    Quad(v, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
    return v;
}

Verts QuadMesh() {
    Verts v;
    Quad(v, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return v;
}

GpuMesh Upload(const Verts& v) {
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    // Normals start 12 bytes into each 24-byte vertex, after the three position floats.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    // The cube's 6 faces of 6 vertices make 216 floats, so 36 vertices.
    m.vertexCount = GLsizei(v.size() / 6);
    return m;
}

}  // namespace

GlMeshes::GlMeshes() {
    meshes_[size_t(Primitive::Cube)] = Upload(Cube());
    meshes_[size_t(Primitive::Sphere)] = Upload(Revolved(0.5f, 0.0f));
    // Radius 0.5 plus lift 0.5 reaches 1 m up and down, matching the capsule's box; the sphere
    // above uses the same builder with no lift.
    meshes_[size_t(Primitive::Capsule)] = Upload(Revolved(0.5f, 0.5f));
    meshes_[size_t(Primitive::Cylinder)] = Upload(Cylinder());
    meshes_[size_t(Primitive::Plane)] = Upload(Plane());
    meshes_[size_t(Primitive::Quad)] = Upload(QuadMesh());
}

GlMeshes::~GlMeshes() {
    for (auto& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
}

void GlMeshes::Draw(Primitive p) const {
    const GpuMesh& m = meshes_[size_t(p)];
    // The array stays bound afterwards, so later code must bind its own before changing vertex
    // attributes.
    glBindVertexArray(m.vao);
    glDrawArrays(GL_TRIANGLES, 0, m.vertexCount);
}

}  // namespace engine::gl
