/*
 * Turns a text and its style into runs and measures them for the bounding box. SetText raises a
 * version that runs() passes to the cache along with the style sheet's version, and localBounds
 * measures those same runs.
 */
#include "engine/render/TextMesh3D.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void TextMesh3D::SetText(std::string_view text) {
    // Setting the same text every frame leaves the version alone, so it gives the cache no reason
    // to parse again.
    if (text == text_) return;
    text_ = std::string(text);
    ++textVersion_;
}

const std::vector<TextRun>& TextMesh3D::runs() const {
    const UiSystem& ui = world().GetSystem<UiSystem>();
    TextStyleState base;
    base.color = color;
    base.size = size;
    base.outline = outlineWidth > 0;
    base.outlineColor = outlineColor;
    base.outlineWidth = outlineWidth;
    RichTextOptions options{richText, &ui.styleSheet(), &ui.sprites()};
    return cache_.Get(text_, textVersion_, base, options, ui.styleSheet().version());
}

Bounds TextMesh3D::localBounds() const {
    Vector2 extent = world().GetSystem<UiSystem>().MeasureText(runs(), 0.0f);
    // The box sits on the anchor point the alignment names.
    Vector2 anchor{AnchorX(alignment), 1.0f - AnchorFromTop(alignment)};
    // With an anchor of (0, 1) and a 2 by 0.5 m text, the centre is (1, -0.25): the text extends
    // right and down from the origin.
    Vector2 centre = (Vector2{0.5f, 0.5f} - anchor) * extent;
    return {{centre.x, centre.y, 0}, {extent.x * 0.5f, extent.y * 0.5f, 0}};
}

void TextMesh3D::Enlist(RenderSystem& system, bool add) { system.List(this, add); }

}  // namespace engine
