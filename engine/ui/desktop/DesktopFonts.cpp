/*
 * Fills ImGui's font atlas with regular, bold and oblique faces and turns UTF-8 text into
 * characters that atlas can draw. The constructor adds the fonts, reserves a rectangle for each
 * emoji beyond U+FFFF, builds the atlas, then paints those emoji into the finished pixels;
 * pending_ carries the reservations from one step to the next. Text has to pass through
 * ToAtlasText before drawing, because those emoji sit in private-use slots instead of at their own
 * code points. The emoji table fixes the slots for both sides.
 */
#include "engine/ui/desktop/DesktopFonts.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace engine::gl {
namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
// The index is a bit pattern, 1 for bold plus 2 for oblique, which Interface() computes; keep this
// order.
constexpr const char* kStyleFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                        "DejaVuSans-BoldOblique.ttf"};
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

// Latin with Latin Extended-A/B (Turkish İ ı Ş ş Ğ ğ), combining marks, Greek and Cyrillic, and
// the symbol blocks texts use: punctuation, currency, letter-like, arrows, maths, technical,
// shapes, miscellaneous symbols, dingbats, more arrows and stars.
constexpr ImWchar kTextRanges[] = {
    0x0020, 0x024F, 0x0300, 0x036F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x2000, 0x206F, 0x20A0, 0x20CF,
    0x2100, 0x215F, 0x2190, 0x21FF, 0x2200, 0x22FF, 0x2300, 0x23FF, 0x25A0, 0x25FF, 0x2600, 0x27BF,
    0x2B00, 0x2BFF, 0xFFFD, 0xFFFD, 0,
};
// The styled fonts carry the letters; their symbols come from the regular font.
constexpr ImWchar kStyledRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};
// Symbols missing from DejaVu, taken from the emoji font (✅ ❌ ⭐ ⏳ ...).
constexpr ImWchar kEmojiBmpRanges[] = {0x2190, 0x21FF, 0x2300, 0x23FF, 0x2600, 0x27BF, 0x2B00, 0x2BFF, 0};

// Emoji beyond U+FFFF that the game's texts show, each drawn from a private-use slot
// (U+E000 + its place here). Sorted, for the binary search.
constexpr std::array<char32_t, 48> kWideEmoji = {
    0x1F31F, 0x1F381, 0x1F389, 0x1F38A, 0x1F3A4, 0x1F3AF, 0x1F3B5, 0x1F3B6, 0x1F3C1, 0x1F3C6, 0x1F3E0, 0x1F43E,
    0x1F441, 0x1F44D, 0x1F44E, 0x1F451, 0x1F480, 0x1F48E, 0x1F4A4, 0x1F4A5, 0x1F4B0, 0x1F4B5, 0x1F4BE, 0x1F4C1,
    0x1F4C2, 0x1F4CC, 0x1F4E6, 0x1F504, 0x1F512, 0x1F513, 0x1F525, 0x1F600, 0x1F601, 0x1F602, 0x1F603, 0x1F60A,
    0x1F60E, 0x1F622, 0x1F62D, 0x1F680, 0x1F6AB, 0x1F6D2, 0x1F916, 0x1F947, 0x1F948, 0x1F949, 0x1F95A, 0x1F9E9,
};
// AtlasChar searches the table with lower_bound, which misses entries if the order breaks.
static_assert(std::is_sorted(kWideEmoji.begin(), kWideEmoji.end()), "kWideEmoji must stay sorted");
// The slots lie outside the glyph ranges above, so they replace no real letter. An entry's index
// gives its slot: U+1F389 is at index 2 and becomes U+E002.
constexpr ImWchar kWideEmojiFirstSlot = 0xE000;

// An unreadable file gives an empty vector, which the constructor takes as having no emoji font.
std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

DesktopFonts::DesktopFonts() {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    std::vector<unsigned char> emojiFile = ReadFile(kEmojiFont);
    hasEmoji_ = !emojiFile.empty();

    // Returns nullptr for a missing file before ImGui is asked to load it. With `merge` set, the
    // glyphs join the font added last, so a merge call must directly follow the font it extends.
    auto add = [&](const char* file, float pixels, const ImWchar* ranges, bool merge, int oversample) -> ImFont* {
        std::string path = file[0] == '/' ? file : std::string(kDejaVuFolder) + file;
        if (!std::filesystem::exists(path)) return nullptr;
        ImFontConfig cfg;
        cfg.MergeMode = merge;
        cfg.OversampleH = oversample;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = oversample == 1;
        return atlas->AddFontFromFileTTF(path.c_str(), pixels, &cfg, ranges);
    };

    // The developer windows' font first, so it is ImGui's default.
    debug_ = add(kStyleFiles[0], kDebugPixels, kTextRanges, false, 2);
    if (debug_ && hasEmoji_) {
        add(kEmojiFont, kDebugPixels, kEmojiBmpRanges, true, 2);
        AddEmojiGlyphs(debug_, kDebugPixels, emojiFile);
    }
    interface_[0] = add(kStyleFiles[0], kInterfacePixels, kTextRanges, false, 1);
    if (interface_[0] && hasEmoji_) {
        add(kEmojiFont, kInterfacePixels, kEmojiBmpRanges, true, 1);
        AddEmojiGlyphs(interface_[0], kInterfacePixels, emojiFile);
    }
    debugBold_ = add(kStyleFiles[1], kDebugPixels, kStyledRanges, false, 2);
    for (int style = 1; style < 4; ++style) interface_[style] = add(kStyleFiles[style], kInterfacePixels, kStyledRanges, false, 1);

    // Clearing the atlas destroys every font added so far, so each stored pointer and pending
    // emoji has to be dropped too. With interface_ all null, Interface() then hands out debug_.
    if (!debug_ || !interface_[0]) {
        Log::Warning(std::string("The DejaVu Sans fonts are missing from ") + kDejaVuFolder +
                     " (Debian package fonts-dejavu-core); texts use ImGui's built-in font, without Cyrillic");
        atlas->Clear();
        debug_ = atlas->AddFontDefault();
        for (ImFont*& f : interface_) f = nullptr;
        debugBold_ = nullptr;
        pending_.clear();
        hasEmoji_ = false;
        atlas->Build();
        return;
    }
    if (!hasEmoji_)
        Log::Warning(std::string("No emoji font at ") + kEmojiFont +
                     " (Debian package fonts-symbola); emoji are drawn as the replacement mark");
    // Rectangles get their places in the texture, and fonts their ascent, only in Build, so it
    // must run after every add and before the emoji are painted.
    atlas->Build();
    RasteriseEmoji(emojiFile);
}

// Bold italic gives index 3. A style whose file was missing falls back to the regular face, then
// to the debug font.
ImFont* DesktopFonts::Interface(bool bold, bool italic) const {
    ImFont* f = interface_[(bold ? 1 : 0) + (italic ? 2 : 0)];
    if (!f) f = interface_[0];
    return f ? f : debug_;
}

void DesktopFonts::AddEmojiGlyphs(ImFont* font, float pixels, const std::vector<unsigned char>& emojiFile) {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, emojiFile.data(), stbtt_GetFontOffsetForIndex(emojiFile.data(), 0))) return;
    float scale = stbtt_ScaleForPixelHeight(&info, pixels);
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    for (size_t i = 0; i < kWideEmoji.size(); ++i) {
        char32_t cp = kWideEmoji[i];
        // Glyph index 0 means the font lacks this character, so no room is reserved for it.
        if (stbtt_FindGlyphIndex(&info, int(cp)) == 0) continue;
        int x0, y0, x1, y1, advance, bearing;
        // The box is in pixels relative to the baseline with y pointing down, so y0 is normally
        // negative. The metrics below are in unscaled font units, hence the multiplication by
        // scale.
        stbtt_GetCodepointBitmapBox(&info, int(cp), scale, scale, &x0, &y0, &x1, &y1);
        stbtt_GetCodepointHMetrics(&info, int(cp), &advance, &bearing);
        if (x1 <= x0 || y1 <= y0) continue;
        ImWchar slot = ImWchar(kWideEmojiFirstSlot + i);
        // The glyph's top is placed below the line's top once the font's ascent is known.
        int rect = atlas->AddCustomRectFontGlyph(font, slot, x1 - x0, y1 - y0, float(advance) * scale,
                                                 ImVec2(float(x0), float(y0)));
        pending_.push_back({rect, cp, pixels, font, slot});
    }
}

void DesktopFonts::RasteriseEmoji(const std::vector<unsigned char>& emojiFile) {
    // This also covers a missing emoji font: nothing is pending then, and the empty file buffer is
    // never parsed.
    if (pending_.empty()) return;
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, emojiFile.data(), stbtt_GetFontOffsetForIndex(emojiFile.data(), 0))) return;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The pointer refers to the atlas's own pixels, so the writes below change the atlas directly.
    // They must be done before the texture is uploaded.
    atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    std::vector<unsigned char> glyph;
    for (const PendingEmoji& e : pending_) {
        const ImFontAtlasCustomRect* r = atlas->GetCustomRectByIndex(e.rect);
        // A rectangle that found no room has no valid position to write to.
        if (!r->IsPacked()) continue;
        float scale = stbtt_ScaleForPixelHeight(&info, e.pixels);
        glyph.assign(size_t(r->Width) * r->Height, 0);
        stbtt_MakeCodepointBitmap(&info, glyph.data(), r->Width, r->Height, r->Width, scale, scale, int(e.codePoint));
        for (int y = 0; y < r->Height; ++y) {
            for (int x = 0; x < r->Width; ++x) {
                // Four bytes per pixel: in a 512 wide atlas, pixel (2, 1) of a rectangle at (10,
                // 3) starts at byte (4 * 512 + 12) * 4 = 8240.
                unsigned char* p = pixels + (size_t(r->Y + y) * size_t(width) + size_t(r->X + x)) * 4;
                // White with the coverage in alpha lets the text colour tint the emoji like any
                // other glyph.
                p[0] = p[1] = p[2] = 255;
                p[3] = glyph[size_t(y) * r->Width + size_t(x)];
            }
        }
        // Custom glyphs are placed from the line's top; ours were measured from the baseline.
        if (auto* g = const_cast<ImFontGlyph*>(e.font->FindGlyphNoFallback(e.slot))) {
            // With an ascent of 15, a glyph whose top was at -12 moves to 3 below the line's top.
            g->Y0 += e.font->Ascent;
            g->Y1 += e.font->Ascent;
        }
    }
    pending_.clear();
}

ImWchar DesktopFonts::AtlasChar(char32_t codePoint) const {
    if (codePoint <= 0xFFFF) return ImWchar(codePoint);
    auto it = std::lower_bound(kWideEmoji.begin(), kWideEmoji.end(), codePoint);
    // lower_bound gives the first entry not below the code point, so equality must still be
    // checked. Anything not in the table becomes the replacement mark U+FFFD.
    if (hasEmoji_ && it != kWideEmoji.end() && *it == codePoint)
        return ImWchar(kWideEmojiFirstSlot + size_t(it - kWideEmoji.begin()));
    return 0xFFFD;
}

// Appends to `out` without clearing it. Byte offsets can differ from the input: joiners are
// dropped, and a four-byte emoji becomes a three-byte slot or replacement mark.
void DesktopFonts::ToAtlasText(std::string_view utf8, std::string& out) const {
    char32_t c = 0;
    for (size_t i = 0, n; (n = DecodeUtf8(utf8, i, c)) > 0; i += n) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (!IsInvisibleJoiner(c)) {
            AppendUtf8(out, AtlasChar(c));
        }
    }
}

}  // namespace engine::gl
