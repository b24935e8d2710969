// TextPainter: lays out and draws rich-text runs with the desktop fonts into ImGui draw lists:
// per-run colour, size, bold and italic faces, outlines, inline sprites (the coin and diamond of
// U+1F601 / U+1F602), line breaks, word wrapping and the nine alignments. The same layout
// measures texts for the interface's layout, so measured and drawn sizes agree.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace engine::gl {

class DesktopFonts;

// The texture and corners of a named sprite; false when it has none.
using SpriteLookup = std::function<bool(std::string_view name, ImTextureID& texture, ImVec2& uv0, ImVec2& uv1)>;

class TextPainter {
public:
    explicit TextPainter(const DesktopFonts& fonts) : fonts_(fonts) {}

    // Lines are this many font sizes apart.
    static constexpr float kLineSpacing = 1.15f;

    // ImGui's packed colour of `c` with its alpha multiplied by `alpha` (clamped to 0..1).
    static ImU32 ToU32(const Color& c, float alpha);

    // The size of the runs laid out in their own units (the runs' font sizes); `maxWidth` > 0
    // wraps lines at that width.
    Vector2 Measure(const std::vector<TextRun>& runs, float maxWidth);

    // Draws the runs in `box` (ImGui pixels: top-left origin, y down). `scale` is pixels per unit
    // of the runs' sizes; `alpha` multiplies every colour (canvas groups).
    void Draw(ImDrawList* draw, const std::vector<TextRun>& runs, const ImVec4& box, TextAnchor alignment,
              bool wrap, float scale, float alpha, const SpriteLookup& sprites);

private:
    struct Glyph {
        ImFont* font = nullptr;  // null for a sprite
        ImWchar c = 0;
        const TextRun* run = nullptr;
        float advance = 0;  // in run units
        bool space = false, newline = false;
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, height = 0, ascent = 0;
    };
    void Layout(const std::vector<TextRun>& runs, float maxWidth);
    void CloseLine(size_t end, float width);

    const DesktopFonts& fonts_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
};

}  // namespace engine::gl
