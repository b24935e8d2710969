// UiPainter: draws the interface model (UiSystem's canvases, in their draw order) with Dear ImGui
// draw lists, under the developer windows: images with their colour, sprite or camera picture
// (a render texture) and fill (bars and pie slices), texts, the tint of buttons and other widgets for their state, canvas-group alpha
// and RectMask2D clipping. Screen-overlay canvases are in screen pixels; world-space canvases
// are projected through the main camera.
#pragma once

#include <utility>
#include <vector>

#include <imgui.h>

#include "engine/core/Math.h"
#include "engine/ui/desktop/SpriteTextures.h"
#include "engine/ui/desktop/TextPainter.h"

namespace engine {
class World;
class Camera;
class Graphic;
class Image;
class Text;
class UiSystem;
struct UiDrawItem;
}  // namespace engine

namespace engine::gl {

class RenderTargets;

class UiPainter {
public:
    // `targets`: the cameras' pictures, for images that show a render texture.
    UiPainter(const DesktopFonts& fonts, SpriteTextures& sprites, const RenderTargets& targets);

    // Draws every canvas of `world` onto `draw` for a screen of the given pixel size.
    void Paint(World& world, ImDrawList* draw, int width, int height);
    TextPainter& text() noexcept { return text_; }

private:
    // Screen point (ImGui: top-left, y down) of a world point; false behind the camera.
    bool ToScreen(const Vector3& world, ImVec2& out) const;
    bool Clip(UiSystem& ui, int mask, ImVec4& clip) const;
    Color TintOf(const Graphic* g) const;
    void PaintImage(const Image& image, const Matrix4& toWorld, float alpha);
    void PaintText(const Text& text, const Matrix4& toWorld, float alpha);

    TextPainter text_;
    SpriteTextures& sprites_;
    const RenderTargets& targets_;
    SpriteLookup spriteLookup_;
    ImDrawList* draw_ = nullptr;
    float height_ = 720;
    bool overlay_ = true;
    const Camera* camera_ = nullptr;
    std::vector<std::pair<const Graphic*, Color>> tints_;
    std::vector<Vector2> triangles_;
};

}  // namespace engine::gl
