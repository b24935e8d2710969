// Rich text: the tags texts may carry, turned into runs of equally styled characters and sprites
// for the desktop to draw. Tags understood (names in any case):
//   <b> </b>, <i> </i>                        bold and italic (they nest)
//   <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA> <color=red> </color>
//                                            colour names: black, blue, cyan, gray, grey, green,
//                                            magenta, orange, purple, red, white, yellow
//   <size=N> <size=Npx> <size=N%> <size=Nem> <size=+N> <size=-N> </size>
//                                            absolute, percent / em of the base size, or relative
//   <sprite=N>                               entry N of the default sprite sheet
//   <sprite name="x">                        the registered sprite "x"
//   <sprite="sheet" index=N> <sprite="sheet" name="x">
//                                            optional tint=1 (take the text colour) or color=#...
//   <style="Name"> </style>                  the style sheet's opening and closing text for Name
//   <outline color=#RRGGBB width=W> <outline=#RRGGBB> </outline>
//   <br>                                     line break
//   <noparse> ... </noparse>                 tags inside are shown as written
// A tag that is not one of these (or names an unknown colour, sprite or style) is shown as
// written. A tag left open applies to the end of the text; a closing tag with nothing open does
// nothing. Characters the sprite registry maps (U+1F601 coin, U+1F602 diamond) become sprite runs,
// and the escapes \UXXXXXXXX (eight hex digits) and \uXXXX stand for the character they name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SpriteRegistry;
class TextStyleSheet;

// The look of the characters at one point of a text.
struct TextStyleState {
    Color color = Color::White();
    float size = 36.0f;  // font size: canvas units for interface texts, metres for world texts
    bool bold = false;
    bool italic = false;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // 0..1 of the glyph's stroke
    constexpr bool operator==(const TextStyleState&) const = default;
};

enum class TextRunKind { Text, Sprite };

struct TextRun {
    TextRunKind kind = TextRunKind::Text;
    std::string text;       // UTF-8 characters of a text run; line breaks are '\n'
    std::string sprite;     // sprite name of a sprite run
    TextStyleState style;   // a sprite run's colour is white unless tinted
    bool operator==(const TextRun&) const = default;
};

struct RichTextOptions {
    bool richText = true;                    // false: every tag is shown as written
    const TextStyleSheet* styles = nullptr;  // none: style tags are shown as written
    const SpriteRegistry* sprites = nullptr; // none: sprite tags are shown, characters stay text
};

// Parses `text` into `out` (cleared first), starting from the look `base`.
void ParseRichText(std::string_view text, const TextStyleState& base, const RichTextOptions& options,
                   std::vector<TextRun>& out);
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyleState& base = {},
                                   const RichTextOptions& options = {});

// The runs of one text, parsed again only when the text, its base look or the tables change; a
// change of the base colour alone (a fade) repaints the runs in that colour without parsing.
class RichTextCache {
public:
    // `textVersion` must change whenever the text does; `sheetVersion` with the style sheet.
    const std::vector<TextRun>& Get(std::string_view text, unsigned textVersion, const TextStyleState& base,
                                    const RichTextOptions& options, unsigned sheetVersion);
    void Invalidate() { valid_ = false; }

private:
    std::vector<TextRun> runs_;
    std::vector<uint8_t> fromBase_;  // per run: its colour is the base colour
    bool valid_ = false;
    unsigned textVersion_ = 0;
    TextStyleState base_;
    bool richText_ = true;
    const TextStyleSheet* styles_ = nullptr;
    const SpriteRegistry* sprites_ = nullptr;
    unsigned sheetVersion_ = 0;
};

// What a reader sees: the characters of all runs, each sprite written as "[name]".
std::string PlainText(const std::vector<TextRun>& runs);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);
// Decodes the code point at `text[i]`; returns its byte length (0 at the end). Malformed bytes
// read as U+FFFD with length 1.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& codePoint);
// Number of code points.
size_t Utf8Length(std::string_view text);

}  // namespace engine
