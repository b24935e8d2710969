// DesktopFonts: the typefaces the desktop draws texts with, in Dear ImGui's font atlas. DejaVu Sans
// (regular, bold, oblique, bold oblique) covers Latin with the Turkish letters, Cyrillic and many
// symbols; Symbola, when installed, adds the emoji the game's texts show (status marks, buttons of
// the developer windows). ImGui here keeps characters in 16 bits, so emoji beyond U+FFFF live in
// private-use slots of the atlas: texts are passed through ToAtlasText before ImGui draws them. A
// character no font has is drawn as the replacement glyph U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace engine::gl {

class DesktopFonts {
public:
    // Pixel height the interface fonts are rasterised at; other sizes are scaled from it.
    static constexpr float kInterfacePixels = 32.0f;
    // Pixel height of the developer windows' font.
    static constexpr float kDebugPixels = 16.0f;

    // Adds the fonts to the current ImGui context's atlas and builds it; the debug font becomes
    // ImGui's default. Missing font files give a warning and ImGui's built-in font.
    DesktopFonts();

    // The interface font of a style; always a font (the regular one stands in for a missing style).
    ImFont* Interface(bool bold, bool italic) const;
    ImFont* Debug() const { return debug_; }
    // Bold letters of the developer windows (the debug font when DejaVu Sans Bold is missing).
    ImFont* DebugBold() const { return debugBold_ ? debugBold_ : debug_; }
    // False when DejaVu Sans could not be loaded (ImGui's own font draws everything).
    bool loaded() const noexcept { return interface_[0] != nullptr; }
    // False when no emoji font is installed (emoji draw as U+FFFD).
    bool hasEmoji() const noexcept { return hasEmoji_; }

    // The character ImGui's atlas holds `codePoint` under: itself up to U+FFFF, a private-use slot
    // for the emoji beyond, U+FFFD for everything else.
    ImWchar AtlasChar(char32_t codePoint) const;
    // True for the emoji presentation selectors and the zero-width joiner: no font here has a
    // glyph for them, and drawing U+FFFD for each would litter "⚠️", so texts skip them.
    static constexpr bool IsInvisibleJoiner(char32_t c) { return c == 0xFE0E || c == 0xFE0F || c == 0x200D; }
    // Appends `utf8` to `out` with every character replaced by its AtlasChar (invisible joiners
    // dropped).
    void ToAtlasText(std::string_view utf8, std::string& out) const;

private:
    void AddEmojiGlyphs(ImFont* font, float pixels, const std::vector<unsigned char>& emojiFile);
    void RasteriseEmoji(const std::vector<unsigned char>& emojiFile);

    ImFont* interface_[4] = {};  // regular, bold, italic, bold italic
    ImFont* debug_ = nullptr;
    ImFont* debugBold_ = nullptr;
    bool hasEmoji_ = false;
    struct PendingEmoji {
        int rect;          // custom rectangle of the atlas
        char32_t codePoint;
        float pixels;
        ImFont* font;
        ImWchar slot;
    };
    std::vector<PendingEmoji> pending_;
};

}  // namespace engine::gl
