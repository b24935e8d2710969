// RenderTargets: the offscreen framebuffers behind the world's render textures. Each texture in
// use gets a colour texture (RGBA, sampled by the interface) and a depth-stencil buffer of its
// size; a framebuffer is freed once every holder of its texture has let go (Prune) and with
// this object, which must die while the GL context lives.
#pragma once

#include <memory>
#include <vector>

#include <epoxy/gl.h>

namespace engine {
class RenderTexture;
}

namespace engine::gl {

class RenderTargets {
public:
    struct Target {
        std::weak_ptr<const RenderTexture> texture;
        GLuint framebuffer = 0;
        GLuint color = 0;         // the texture the interface samples; rows from the bottom
        GLuint depthStencil = 0;  // renderbuffer
        int width = 0, height = 0;
        bool drawn = false;       // a camera has drawn into it since it was made
    };

    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // The framebuffer of `texture`, made on first use (nullptr when the driver refused one).
    Target* Acquire(const std::shared_ptr<const RenderTexture>& texture);
    // The framebuffer of `texture` when one exists, else nullptr.
    const Target* Find(const RenderTexture* texture) const;
    // Frees the framebuffers whose texture is gone.
    void Prune();

    size_t size() const noexcept { return targets_.size(); }

private:
    static void Free(Target& t);
    std::vector<Target> targets_;
};

}  // namespace engine::gl
