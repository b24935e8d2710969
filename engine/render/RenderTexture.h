// RenderTexture: a picture that a camera draws into in place of the screen (Camera::targetTexture)
// and that the interface shows (Image::texture), such as the upgrade screen's turning weapon. The
// camera and the image share it by handle; the desktop keeps an offscreen framebuffer of its size
// for as long as a holder lives and fills it from the camera before the main view each frame.
// Headless nothing is drawn: the texture is its size alone, which the camera's screen geometry
// uses as its screen.
#pragma once

#include <memory>

namespace engine {

class RenderTexture {
public:
    static constexpr int kMaxSize = 4096;  // pixels per side

    // Sizes are clamped to 1..kMaxSize.
    RenderTexture(int width, int height);
    static std::shared_ptr<RenderTexture> Create(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace engine
