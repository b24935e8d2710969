// Draws a world on the desktop: the 3D view from the main camera, then the screen interface.
#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace engine {
class World;
}

namespace engine::gl {

class GlMeshes;
class GlShader;

class DesktopRenderer {
public:
    DesktopRenderer();
    ~DesktopRenderer();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Feeds window input to the world (keyboard, mouse, touch).
    void HandleEvent(World& world, const SDL_Event* event);
    // Draws the world into the current framebuffer of the given size in pixels.
    void Render(World& world, int width, int height);

private:
    void Render3D(World& world, int width, int height);

    std::unique_ptr<GlMeshes> meshes_;
    std::unique_ptr<GlShader> lit_;
    std::string error_;
};

}  // namespace engine::gl
