/*
 * Collects triangles in memory, uploads them in one go and issues a draw call for each run with a
 * texture. A frame goes Clear, then UseTexture and shapes in turn, then Draw. Spans store just
 * their first vertex, so each one ends where the next begins. Construction, drawing and
 * destruction need a current GL context.
 */
#include "engine/render/desktop/GlBatch.h"

#include <cstddef>

namespace engine::gl {

GlBatch::GlBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout together with the buffer bound at each pointer
    // call, so Draw needs to bind only the array to restore it.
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
    spans_.reserve(64);
}

GlBatch::~GlBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlBatch::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector4& color,
                   Vector2 uvMin, Vector2 uvMax) {
    // The v coordinate is swapped: a and b, the first edge, take uvMax.y, while c and d take
    // uvMin.y.
    BatchVertex va{a, {uvMin.x, uvMax.y}, color}, vb{b, {uvMax.x, uvMax.y}, color};
    BatchVertex vc{c, {uvMax.x, uvMin.y}, color}, vd{d, {uvMin.x, uvMin.y}, color};
    // Split along the a-c diagonal into a-b-c and a-c-d, both winding the same way.
    vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
}

void GlBatch::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void GlBatch::UseTexture(GLuint texture) {
    // Naming the current texture again continues its run, so neighbouring sprites with one picture
    // share a draw call.
    if (!spans_.empty() && spans_.back().texture == texture) return;
    // A span that got no triangles is taken over by the new texture.
    if (!spans_.empty() && spans_.back().first == vertices_.size())
        spans_.back().texture = texture;
    else
        spans_.push_back({texture, vertices_.size()});
}

void GlBatch::Draw() {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GLsizeiptr bytes = GLsizeiptr(vertices_.size() * sizeof(BatchVertex));
    // Grows to the vector's capacity, not its size, so small increases later fit without a new
    // allocation. With the 1024 reserved, a first frame of 600 vertices allocates room for 1024.
    if (vertices_.size() > capacity_) {
        capacity_ = vertices_.capacity();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(BatchVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    // Vertices before the first span have no texture of their own. If 6 were added before
    // UseTexture, first is 6 and they draw with the texture already bound.
    size_t first = spans_.empty() ? 0 : spans_.front().first;
    if (first > 0) glDrawArrays(GL_TRIANGLES, 0, GLsizei(first));  // added before any texture was named
    // Texture binds go to the active unit, which other code may have changed.
    if (!spans_.empty()) glActiveTexture(GL_TEXTURE0);
    for (size_t i = 0; i < spans_.size(); ++i) {
        size_t end = i + 1 < spans_.size() ? spans_[i + 1].first : vertices_.size();
        // A final UseTexture without triangles after it leaves an empty span.
        if (end == spans_[i].first) continue;
        glBindTexture(GL_TEXTURE_2D, spans_[i].texture);
        glDrawArrays(GL_TRIANGLES, GLint(spans_[i].first), GLsizei(end - spans_[i].first));
    }
    if (spans_.empty()) glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    glBindVertexArray(0);
}

}  // namespace engine::gl
