/*
 * Paints the interface's canvases into an ImGui draw list, in the order UiSystem lists them. Paint
 * first stores the frame's draw list, height and camera and gathers the widgets' tints, then sets
 * the overlay flag for each canvas; ToScreen, PaintImage and PaintText rely on that state and make
 * sense only within Paint. Each item passes its group's alpha and its masks before it is drawn as
 * textured triangles or handed to the text painter.
 */
#include "engine/ui/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/desktop/RenderTargets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::gl {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

UiPainter::UiPainter(const DesktopFonts& fonts, SpriteTextures& sprites, const RenderTargets& targets)
    : text_(fonts), sprites_(sprites), targets_(targets), spriteLookup_(sprites.Lookup()) {}

// Overlay canvases already use screen pixels; others go through the camera, and a point at or
// behind it has no place on screen. Both count y from the bottom while ImGui counts from the top:
// at height 1080, y = 1000 becomes 80.
bool UiPainter::ToScreen(const Vector3& world, ImVec2& out) const {
    Vector3 s = world;
    if (!overlay_) {
        if (!camera_) return false;
        s = camera_->WorldToScreenPoint(world);
        if (s.z <= 0) return false;
    }
    out = ImVec2(s.x, height_ - s.y);
    return true;
}

// Intersects the mask with all its ancestors: spans of 0..200 and 150..300 leave 150..200. False
// means that nothing is visible or that a corner can't be projected. A rotated mask clips to the
// upright box around its corners.
bool UiPainter::Clip(UiSystem& ui, int mask, ImVec4& clip) const {
    clip = ImVec4(-1e9f, -1e9f, 1e9f, 1e9f);
    for (int m = mask; m >= 0; m = ui.masks()[size_t(m)].parent) {
        const UiMaskItem& item = ui.masks()[size_t(m)];
        if (!item.rect) continue;
        const Matrix4& toWorld = item.rect->transform()->LocalToWorldMatrix();
        // Starts inside out, so the first corner sets all four sides.
        ImVec4 box(1e9f, 1e9f, -1e9f, -1e9f);
        const Vector2 corners[4] = {item.box.min(), {item.box.x, item.box.y + item.box.height}, item.box.max(),
                                    {item.box.x + item.box.width, item.box.y}};
        for (const Vector2& c : corners) {
            ImVec2 p;
            if (!ToScreen(Vector3(toWorld * Vector4(c.x, c.y, 0, 1)), p)) return false;
            box = ImVec4(std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x), std::max(box.w, p.y));
        }
        clip = ImVec4(std::max(clip.x, box.x), std::max(clip.y, box.y), std::min(clip.z, box.z), std::min(clip.w, box.w));
    }
    return clip.x < clip.z && clip.y < clip.w;
}

Color UiPainter::TintOf(const Graphic* g) const {
    // The first match wins when several widgets colour one graphic; white leaves the colour as it
    // is.
    for (const auto& [graphic, tint] : tints_)
        if (graphic == g) return tint;
    return Color::White();
}

void UiPainter::Paint(World& world, ImDrawList* draw, int width, int height) {
    UiSystem* ui = world.FindSystem<UiSystem>();
    if (!ui) return;
    draw_ = draw;
    height_ = float(height);
    camera_ = Camera::main(world);
    const std::vector<UiCanvasDraw>& canvases = ui->drawLists();

    // The widgets' state tints, by the graphic they colour.
    tints_.clear();
    // Done for all canvases before anything is painted, because a widget may colour a graphic that
    // comes earlier in the lists than itself.
    for (const UiCanvasDraw& canvas : canvases)
        for (const UiDrawItem& item : canvas.items)
            if (auto* s = item.graphic->gameObject()->GetComponent<Selectable>())
                if (Graphic* target = s->targetGraphic.Get()) tints_.emplace_back(target, s->TintColor());

    draw->PushClipRect(ImVec2(0, 0), ImVec2(float(width), float(height)));
    for (const UiCanvasDraw& canvas : canvases) {
        overlay_ = canvas.overlay;
        if (!overlay_ && !camera_) continue;
        for (const UiDrawItem& item : canvas.items) {
            Graphic* g = item.graphic;
            float alpha = item.group >= 0 ? ui->groups()[size_t(item.group)].alpha : 1.0f;
            if (alpha <= 0.002f) continue;
            ImVec4 clip;
            // Skipped before the push, so each PushClipRect below still meets its pop.
            if (item.mask >= 0 && !Clip(*ui, item.mask, clip)) continue;
            if (item.mask >= 0) draw->PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.z, clip.w), true);
            const Matrix4& toWorld = g->transform()->LocalToWorldMatrix();
            if (auto* image = dynamic_cast<Image*>(g))
                PaintImage(*image, toWorld, alpha);
            else if (auto* text = dynamic_cast<Text*>(g))
                PaintText(*text, toWorld, alpha);
            if (item.mask >= 0) draw->PopClipRect();
        }
    }
    draw->PopClipRect();
}

void UiPainter::PaintImage(const Image& image, const Matrix4& toWorld, float alpha) {
    Color color = Multiply(image.color, TintOf(&image));
    if (color.a * alpha <= 0.002f) return;
    // A camera's picture (rows from the bottom) in place of the sprite; none until it is drawn.
    GLuint picture = 0;
    if (image.texture) {
        const RenderTargets::Target* target = targets_.Find(image.texture.get());
        // A camera picture that isn't ready draws nothing, rather than falling through to the
        // plain box.
        if (!target || !target->drawn) return;
        picture = target->color;
    }
    const GlTexture* sprite = picture || image.sprite.empty() ? nullptr : sprites_.Find(image.sprite);
    const GLuint texture = picture ? picture : sprite ? sprite->id() : 0;
    Rect r = image.DrawRect();
    image.FillTriangles(triangles_);
    if (triangles_.size() < 3) return;
    // Without a texture the triangles sample the font atlas's white pixel, which leaves just the
    // vertex colour.
    ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    if (texture) draw_->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)));
    ImU32 col = TextPainter::ToU32(color, alpha);
    // Whole triangles only: 7 points give 6. The loop must write exactly as many vertices and
    // indices as are reserved here.
    size_t count = triangles_.size() / 3 * 3;
    draw_->PrimReserve(int(count), int(count));
    for (size_t i = 0; i < count; ++i) {
        const Vector2& t = triangles_[i];
        ImVec2 p;
        // A point that can't be projected is still written, far off screen, to keep the reserved
        // count.
        if (!ToScreen(Vector3(toWorld * Vector4(r.x + t.x * r.width, r.y + t.y * r.height, 0, 1)), p)) p = ImVec2(-1e5f, -1e5f);
        // The index goes first, because PrimWriteVtx moves _VtxCurrentIdx on to the next vertex.
        draw_->PrimWriteIdx(ImDrawIdx(draw_->_VtxCurrentIdx));
        // The triangle's y runs upwards. Camera pictures store their bottom row first and use it
        // directly; sprite rows start at the top, so theirs is flipped.
        draw_->PrimWriteVtx(p, picture ? ImVec2(t.x, t.y) : texture ? ImVec2(t.x, 1.0f - t.y) : white, col);
    }
    if (texture) draw_->PopTextureID();
}

void UiPainter::PaintText(const Text& text, const Matrix4& toWorld, float alpha) {
    const std::vector<TextRun>& runs = text.runs();
    if (runs.empty()) return;
    Rect r = text.rectTransform()->rect();
    ImVec2 a, b, c;
    if (!ToScreen(Vector3(toWorld * Vector4(r.x, r.y + r.height, 0, 1)), a)) return;         // top-left
    if (!ToScreen(Vector3(toWorld * Vector4(r.x + r.width, r.y, 0, 1)), b)) return;          // bottom-right
    if (!ToScreen(Vector3(toWorld * Vector4(r.x + r.width, r.y + r.height, 0, 1)), c)) return;  // top-right
    // Pixels per canvas unit along the box's top edge; rotated texts draw upright in their box.
    float scale = r.width > 0 ? std::hypot(c.x - a.x, c.y - a.y) / r.width : 1.0f;
    ImVec4 box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    Color tint = TintOf(&text);
    // Of the widget's tint only the alpha is applied here; the letters keep the colours of their
    // runs.
    text_.Draw(draw_, runs, box, text.alignment, text.wordWrapping, scale, alpha * tint.a, spriteLookup_);
}

}  // namespace engine::gl
