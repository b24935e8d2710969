// Draws a world on the desktop: the 3D view from the main camera, the interface model over it,
// then the developer windows and the scene label. Call Render inside an ImGui frame; ImGui
// itself is rendered by the runner.
#pragma once

#include <memory>
#include <string>

namespace engine {
class World;
}

namespace engine::gl {

class DesktopFonts;
class ImGuiDebugGui;
class RenderTargets;
class SceneRenderer;
class SpriteTextures;
class UiPainter;

class DesktopRenderer {
public:
    // Builds the fonts (the ImGui context must exist) and the GL programs, and gives the world's
    // interface the fonts' text metrics. `spriteFolder`: where sprite PNG files live ("" none).
    DesktopRenderer(World& world, const std::string& spriteFolder);
    ~DesktopRenderer();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Draws the world into the current framebuffer of the given size in pixels.
    void Render(int width, int height);

private:
    World& world_;
    std::unique_ptr<RenderTargets> targets_;  // first in, last out: the painters below use it
    std::unique_ptr<DesktopFonts> fonts_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<SceneRenderer> scene_;  // draws with the fonts and sprites above
    std::unique_ptr<UiPainter> ui_;
    std::unique_ptr<ImGuiDebugGui> debugGui_;
    std::string label_;  // the scene label, rebuilt each frame in place
    std::string error_;
};

}  // namespace engine::gl
