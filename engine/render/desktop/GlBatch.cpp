#include "engine/render/desktop/GlBatch.h"

#include <cstddef>

namespace engine::gl {

GlBatch::GlBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(1024);
}

GlBatch::~GlBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlBatch::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector4& color,
                   Vector2 uvMin, Vector2 uvMax) {
    BatchVertex va{a, {uvMin.x, uvMax.y}, color}, vb{b, {uvMax.x, uvMax.y}, color};
    BatchVertex vc{c, {uvMax.x, uvMin.y}, color}, vd{d, {uvMin.x, uvMin.y}, color};
    vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
}

void GlBatch::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void GlBatch::Draw() {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GLsizeiptr bytes = GLsizeiptr(vertices_.size() * sizeof(BatchVertex));
    if (vertices_.size() > capacity_) {
        capacity_ = vertices_.capacity();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(BatchVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    glBindVertexArray(0);
}

}  // namespace engine::gl
