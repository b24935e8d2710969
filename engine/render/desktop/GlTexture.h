// An OpenGL 2D texture made from RGBA pixels (rows from the top), with linear filtering.
#pragma once

#include <epoxy/gl.h>

namespace engine::gl {

class GlTexture {
public:
    GlTexture() = default;
    // `pixels`: width * height * 4 bytes.
    GlTexture(int width, int height, const unsigned char* pixels, bool repeat = false);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const noexcept { return id_; }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    void Bind(int unit = 0) const;

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
