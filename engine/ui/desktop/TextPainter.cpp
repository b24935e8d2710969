/*
 * Turns rich-text runs into a flat list of glyphs, cuts that list into lines, and then measures or
 * draws the lines. Layout does the first two steps in the runs' own units and leaves the result in
 * glyphs_ and lines_, which each Measure or Draw replaces. Glyphs point back into the caller's
 * runs for style and sprite name, so the runs must stay unchanged until the call returns. Draw
 * alone converts to pixels, through `scale`.
 */
#include "engine/ui/desktop/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/desktop/DesktopFonts.h"

namespace engine::gl {

ImU32 TextPainter::ToU32(const Color& c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

void TextPainter::CloseLine(size_t end, float width) {
    Line line;
    // A line starts where the one before ended. Layout may move that end past a break or space
    // after closing, and so keeps it out of the next line.
    line.begin = lines_.empty() ? 0 : lines_.back().end;
    line.end = end;
    line.width = width;
    for (size_t i = line.begin; i < end; ++i) {
        const Glyph& g = glyphs_[i];
        float size = g.run->style.size;
        // The largest glyph sets the line: sizes 20 and 40 together give a height of 46.
        line.height = std::max(line.height, size * kLineSpacing);
        float ascent = g.font ? size * g.font->Ascent / g.font->FontSize : size * 0.8f;
        line.ascent = std::max(line.ascent, ascent);
    }
    if (line.height == 0 && !glyphs_.empty()) {
        // An empty line (two breaks in a row) is as tall as the text before it.
        const Glyph& g = glyphs_[std::min(end, glyphs_.size() - 1)];
        line.height = g.run->style.size * kLineSpacing;
        line.ascent = g.run->style.size * 0.8f;
    }
    lines_.push_back(line);
}

void TextPainter::Layout(const std::vector<TextRun>& runs, float maxWidth) {
    glyphs_.clear();
    lines_.clear();
    ImFont* regular = fonts_.Interface(false, false);
    for (const TextRun& run : runs) {
        if (run.kind == TextRunKind::Sprite) {
            // A sprite is drawn one font size wide, so the extra 0.05 is a small gap after it.
            glyphs_.push_back({nullptr, 0, &run, run.style.size * 1.05f, false, false});
            continue;
        }
        ImFont* face = fonts_.Interface(run.style.bold, run.style.italic);
        char32_t cp = 0;
        for (size_t i = 0, n; (n = DecodeUtf8(run.text, i, cp)) > 0; i += n) {
            if (cp == '\n') {
                glyphs_.push_back({nullptr, 0, &run, 0, false, true});
                continue;
            }
            if (DesktopFonts::IsInvisibleJoiner(cp) || cp == '\r') continue;
            ImWchar c = fonts_.AtlasChar(cp);
            ImFont* font = face;
            // Symbols and emoji live in the regular face only.
            if (!font->FindGlyphNoFallback(c) && regular->FindGlyphNoFallback(c)) font = regular;
            const ImFontGlyph* glyph = font->FindGlyph(c);
            // Atlas advances are for the height the font was rasterised at: 16 at 32 pixels
            // becomes 12 for size 24.
            float advance = glyph ? glyph->AdvanceX * run.style.size / font->FontSize : 0;
            glyphs_.push_back({font, c, &run, advance, cp == ' ', false});
        }
    }

    // Greedy breaking: a line that would pass maxWidth breaks at its last space, or before the
    // glyph that overflows when it has none.
    float x = 0;
    size_t lineStart = 0, lastSpace = SIZE_MAX;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        Glyph& g = glyphs_[i];
        if (g.newline) {
            CloseLine(i, x);
            lines_.back().end = i + 1;
            lineStart = i + 1;
            x = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces may hang over the edge without causing a break, and the first glyph of a line
        // stays even when wider than maxWidth, so no line comes out empty. With advances of 10 and
        // a limit of 50, "abc def" overflows at "e", breaks at the space with width 30, and "d" is
        // carried over as x = 10.
        if (maxWidth > 0 && x + g.advance > maxWidth && i > lineStart && !g.space) {
            size_t breakAt = lastSpace != SIZE_MAX ? lastSpace : i;
            float width = 0;
            for (size_t k = lineStart; k < breakAt; ++k) width += glyphs_[k].advance;
            CloseLine(breakAt, width);
            if (lastSpace != SIZE_MAX) lines_.back().end = breakAt + 1;  // the space goes with the break
            lineStart = lines_.back().end;
            x = 0;
            for (size_t k = lineStart; k < i; ++k) x += glyphs_[k].advance;
            lastSpace = SIZE_MAX;
        }
        if (g.space) lastSpace = i;
        x += g.advance;
    }
    // Closes the rest, and adds an empty line for an empty text or one ending in a break. Testing
    // lines_ first keeps back() from being called on an empty list.
    if (lineStart < glyphs_.size() || lines_.empty() || glyphs_.back().newline) CloseLine(glyphs_.size(), x);
}

Vector2 TextPainter::Measure(const std::vector<TextRun>& runs, float maxWidth) {
    Layout(runs, maxWidth);
    Vector2 size{0, 0};
    for (const Line& l : lines_) {
        size.x = std::max(size.x, l.width);
        size.y += l.height;
    }
    return size;
}

void TextPainter::Draw(ImDrawList* draw, const std::vector<TextRun>& runs, const ImVec4& box, TextAnchor alignment,
                       bool wrap, float scale, float alpha, const SpriteLookup& sprites) {
    if (scale <= 0) return;
    float boxW = box.z - box.x, boxH = box.w - box.y;
    // The box is in pixels and the layout in run units: 300 pixels at scale 2 wrap at 150. The
    // early return above keeps this from dividing by zero.
    Layout(runs, wrap ? boxW / scale : 0);
    float total = 0;
    for (const Line& l : lines_) total += l.height;
    float top = box.y + (boxH - total * scale) * AnchorFromTop(alignment);

    // Outlines first, so no outline covers the letters next to it.
    for (int pass = 0; pass < 2; ++pass) {
        float y = top;
        for (const Line& l : lines_) {
            float x = box.x + (boxW - l.width * scale) * AnchorX(alignment);
            float baseline = y + l.ascent * scale;
            for (size_t i = l.begin; i < l.end && i < glyphs_.size(); ++i) {
                const Glyph& g = glyphs_[i];
                const TextStyleState& st = g.run->style;
                float px = st.size * scale;
                if (g.font && !g.space && g.c != 0) {
                    // Subtracting the ascent puts letters of different sizes on one baseline. Only
                    // the drawn position is rounded to whole pixels; x keeps its fraction, so
                    // rounding errors don't add up along the line.
                    ImVec2 at(std::floor(x), std::floor(baseline - px * g.font->Ascent / g.font->FontSize));
                    bool outline = st.outline && st.outlineWidth > 0;
                    if (pass == 0 && outline) {
                        // The outline is eight copies of the letter, 45 degrees apart, at least
                        // one pixel out: width 0.5 at 40 pixels gives an offset of 2.
                        float o = std::max(1.0f, st.outlineWidth * px * 0.1f);
                        ImU32 oc = ToU32(st.outlineColor, alpha);
                        for (int k = 0; k < 8; ++k) {
                            float a = float(k) * 0.785398f;
                            g.font->RenderChar(draw, px, ImVec2(at.x + std::cos(a) * o, at.y + std::sin(a) * o), oc, g.c);
                        }
                    } else if (pass == 1) {
                        g.font->RenderChar(draw, px, at, ToU32(st.color, alpha), g.c);
                    }
                } else if (!g.font && !g.newline && pass == 1) {
                    ImTextureID tex = nullptr;
                    ImVec2 uv0, uv1;
                    if (sprites && sprites(g.run->sprite, tex, uv0, uv1)) {
                        // The square reaches a little below the baseline: at 20 pixels, 17 above
                        // and 3 below.
                        ImVec2 a(x, baseline - px * 0.85f), b(x + px, baseline + px * 0.15f);
                        draw->AddImage(tex, a, b, uv0, uv1, ToU32(st.color, alpha));
                    }
                }
                // Both passes advance over every glyph, drawn or not, so outlines and letters line
                // up.
                x += g.advance * scale;
            }
            y += l.height * scale;
        }
    }
}

}  // namespace engine::gl
