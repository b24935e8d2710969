// WorldTextMesher: world texts (labels over slots and creatures, floating damage numbers) as
// triangles of the 3D pass, so the depth buffer hides a text behind a wall and the view clips one
// behind the camera. The interface's TextPainter lays each text out (rich-text runs, sprites,
// outlines, alignment) into a scratch ImGui draw list at the fonts' raster size; the list's
// vertices, with their font-atlas or sprite texture coordinates and colours, are then carried onto
// the text's plane in the world: the camera's when it faces the camera, else its object's own x-y
// plane (read from the side its +z points away from). A line of the text's `size` is that many
// metres tall, times the object's scale.
#pragma once

#include <imgui.h>

#include "engine/core/Math.h"
#include "engine/ui/desktop/TextPainter.h"

namespace engine {
class Camera;
class TextMesh3D;
}  // namespace engine

namespace engine::gl {

class DesktopFonts;
class GlBatch;
class SpriteTextures;

class WorldTextMesher {
public:
    // Needs the ImGui context the fonts live in; the font atlas must be uploaded (an ImGui frame
    // begun) before Layout is called.
    WorldTextMesher(const DesktopFonts& fonts, SpriteTextures& sprites);

    // Lays `text` out as seen from `camera`; false when it shows nothing. The sphere around what
    // was laid out is then known (for culling) and Emit appends it.
    bool Layout(const TextMesh3D& text, const Camera& camera);
    const Vector3& centre() const noexcept { return origin_; }
    float radius() const noexcept { return radius_; }  // metres
    // Appends the triangles of the text laid out last to `batch`, each run with its texture.
    void Emit(const TextMesh3D& text, GlBatch& batch);

private:
    TextPainter painter_;
    SpriteLookup sprites_;
    ImDrawList list_;
    Vector3 origin_{0, 0, 0};
    Vector3 right_{1, 0, 0}, up_{0, 1, 0};  // metres per laid-out pixel
    float radius_ = 0;
};

}  // namespace engine::gl
