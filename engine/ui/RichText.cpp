/*
 * Turns marked-up text into a list of styled text runs and sprite runs. ParseRichText and
 * RichTextCache::Get both send the string through a Parser, which splits tags with SplitTag, keeps
 * a stack or counter for the open ones, and styles new output from the innermost of them laid over
 * the base style. A tag that is refused is shown as written. The cache also keeps one flag per
 * run, in step with the runs, so that a change of base colour alone needs no parsing.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextStyleSheet.h"

namespace engine {

// ---- UTF-8 ---------------------------------------------------------------------------------------

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so the replacement character is
    // written instead.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes 0xE2 0x82 0xAC: the top four bits go into the lead byte, then two groups
        // of six bits follow.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Returns the bytes consumed, which is 0 only when `i` is at or past the end; `cp` is then left
// untouched. A rejected sequence leaves U+FFFD in `cp` and consumes one byte, so a loop that adds
// the result keeps advancing.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    if (i >= s.size()) return 0;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    cp = 0xFFFD;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t len = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return 1;
    // Strips the length marker from the lead byte: for three bytes the mask is 0x0F, so 0xE2 gives
    // 2, and 0x82 0xAC then extend it to 0x20AC.
    char32_t v = b0 & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        unsigned char b = byte(i + k);
        // Consuming just the lead byte lets a character that starts right after a cut-off sequence
        // still be decoded.
        if ((b & 0xC0) != 0x80) return 1;
        v = (v << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are malformed.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 1;
    cp = v;
    return len;
}

// Counts decoding steps, so each byte that DecodeUtf8 rejects counts as one character. Tags and
// escapes get no special treatment here.
size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    char32_t cp;
    for (size_t i = 0; i < s.size(); i += DecodeUtf8(s, i, cp)) ++n;
    return n;
}

// ---- tag pieces ------------------------------------------------------------------------------------

namespace {

constexpr int kMaxStyleDepth = 8;  // a style that opens itself stops here

struct NamedColor {
    const char* name;
    Color color;
};
constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"green", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 128.0f / 255.0f, 0, 1}},
    {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Beyond eight digits the leading ones are shifted out of the 32 bits. Parse passes four or eight
// digits, and ParseColor refuses longer strings by their length afterwards.
bool ParseHex(std::string_view s, uint32_t& out) {
    out = 0;
    if (s.empty()) return false;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) return false;
        out = out * 16 + uint32_t(d);
    }
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter for non-ASCII bytes: std::tolower is undefined for the negative values a
    // plain char may hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        uint32_t bits = 0;
        if (!ParseHex(hex, bits)) return std::nullopt;
        auto channel = [](uint32_t x) { return float(x) / 255.0f; };
        switch (hex.size()) {
            case 3:
            case 4: {
                // #RGB(A): each digit doubled.
                float c[4] = {1, 1, 1, 1};
                // Multiplying by 17 repeats the digit: 8 becomes 0x88, or 136, and F becomes 255.
                // With three digits the alpha keeps its initial 1.
                for (size_t k = 0; k < hex.size(); ++k) c[k] = channel(uint32_t(HexDigit(hex[k])) * 17u);
                return Color{c[0], c[1], c[2], c[3]};
            }
            case 6:
                return Color{channel(bits >> 16 & 0xFF), channel(bits >> 8 & 0xFF), channel(bits & 0xFF), 1};
            case 8:
                return Color{channel(bits >> 24 & 0xFF), channel(bits >> 16 & 0xFF), channel(bits >> 8 & 0xFF),
                             channel(bits & 0xFF)};
            default:
                return std::nullopt;
        }
    }
    for (const NamedColor& n : kNamedColors)
        if (EqualsIgnoreCase(v, n.name)) return n.color;
    return std::nullopt;
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    // from_chars does not accept a leading plus sign. The view is a copy, so the caller's string
    // keeps its sign, which SizeTag relies on to recognise relative sizes.
    if (s[0] == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // "inf" and "nan" are numbers to from_chars, not sizes or widths a text can be drawn at.
    return ec == std::errc{} && end == s.data() + s.size() && std::isfinite(out);
}

bool ParseInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole string: "3x" is refused, and so is "+3", since no plus sign
    // is stripped here.
    return !s.empty() && ec == std::errc{} && end == s.data() + s.size();
}

// One tag split into name, its own value and attributes: <name=value key=value ...>.
struct TagParts {
    static constexpr size_t kMaxAttributes = 4;
    bool closing = false;
    // This view and the ones below point into the parsed string, so the parts must not outlive it.
    std::string_view name;
    bool hasValue = false;
    bool valueQuoted = false;
    std::string_view value;
    size_t attributeCount = 0;
    std::array<std::pair<std::string_view, std::string_view>, kMaxAttributes> attributes;

    // The first of several attributes with the same key wins, and nullopt means the key is absent,
    // as distinct from an empty value.
    std::optional<std::string_view> Attribute(std::string_view key) const {
        for (size_t k = 0; k < attributeCount; ++k)
            if (EqualsIgnoreCase(attributes[k].first, key)) return attributes[k].second;
        return std::nullopt;
    }
    bool Bare() const { return !hasValue && attributeCount == 0; }
    bool Is(std::string_view n) const { return EqualsIgnoreCase(name, n); }
};

// Reads `=value` at `i`; the value may be in double or single quotes.
bool ReadValue(std::string_view s, size_t& i, std::string_view& value, bool& quoted) {
    quoted = false;
    if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        char q = s[i];
        size_t end = s.find(q, i + 1);
        // An unclosed quote makes the whole tag invalid.
        if (end == std::string_view::npos) return false;
        value = s.substr(i + 1, end - i - 1);
        i = end + 1;
        quoted = true;
        // Something glued to the closing quote, as in "a"b, is refused. On success `i` rests on a
        // space or at the end, which is what SplitTag's attribute loop expects.
        return i == s.size() || s[i] == ' ';
    }
    // An unquoted value runs to the next space and may be empty; whether that is acceptable is
    // left to the tag's handler.
    size_t end = s.find(' ', i);
    if (end == std::string_view::npos) end = s.size();
    value = s.substr(i, end - i);
    i = end;
    return true;
}

// Takes the text between the angle brackets and moves a single index through it. For
// sprite="icons" index=3 it yields the name sprite, the quoted value icons and one attribute,
// index with 3. It checks the form only; whether the tag exists and may carry these parts is
// decided in Parser::Tag and its handlers.
bool SplitTag(std::string_view s, TagParts& tag) {
    size_t i = 0;
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    size_t nameStart = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    tag.name = s.substr(nameStart, i - nameStart);
    if (tag.name.empty()) return false;
    if (i < s.size() && s[i] == '=') {
        ++i;
        tag.hasValue = true;
        if (!ReadValue(s, i, tag.value, tag.valueQuoted)) return false;
    }
    while (i < s.size()) {
        // Names hold letters only, so for "h1" the scan stops at the digit and the tag is refused
        // here.
        if (s[i] != ' ') return false;
        while (i < s.size() && s[i] == ' ') ++i;
        // Trailing spaces before the closing bracket are allowed.
        if (i == s.size()) break;
        size_t keyStart = i;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
        std::string_view key = s.substr(keyStart, i - keyStart);
        // Attributes need a key and an equals sign, and a fifth one is refused rather than written
        // past the array.
        if (key.empty() || i >= s.size() || s[i] != '=' || tag.attributeCount == TagParts::kMaxAttributes) return false;
        ++i;
        std::string_view value;
        bool quoted;
        if (!ReadValue(s, i, value, quoted)) return false;
        tag.attributes[tag.attributeCount++] = {key, value};
    }
    return true;
}

// ---- the parser ------------------------------------------------------------------------------------

class Parser {
public:
    // `fromBase`, when given, gets one flag per run: whether its colour is the base colour (no
    // colour tag open, or a sprite tinted with it); runs differing only there are kept apart.
    Parser(const TextStyleState& base, const RichTextOptions& options, std::vector<TextRun>& out,
           std::vector<uint8_t>* fromBase = nullptr)
        : base_(base), options_(options), out_(out), fromBase_(fromBase) {}

    // Nested calls this again for the text of a style. The position is local to each call, while
    // the stacks are shared, so tags opened in a style's text stay open when the outer text
    // resumes.
    void Parse(std::string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            char c = s[i];
            if (c == '<' && options_.richText) {
                size_t close = s.find('>', i + 1);
                size_t nextOpen = s.find('<', i + 1);
                // Another opening bracket before the closing one means that this one is plain
                // text: in "a < b <i>" the first is shown and the second starts the tag.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                    std::string_view content = s.substr(i + 1, close - i - 1);
                    if (Tag(content)) {
                        i = close + 1;
                        continue;
                    }
                }
                // Only the bracket is output, and the rest of the refused tag is then read as
                // ordinary text. Calling Append directly means no sprite can replace the bracket.
                Append("<");
                ++i;
                continue;
            }
            if (c == '\\' && i + 1 < s.size()) {
                size_t digits = s[i + 1] == 'U' ? 8 : s[i + 1] == 'u' ? 4 : 0;
                uint32_t cp = 0;
                if (digits && i + 2 + digits <= s.size() && ParseHex(s.substr(i + 2, digits), cp) && cp <= 0x10FFFF &&
                    !(cp >= 0xD800 && cp <= 0xDFFF)) {
                    Character(char32_t(cp));
                    i += 2 + digits;
                    continue;
                }
            }
            char32_t cp;
            size_t len = DecodeUtf8(s, i, cp);
            Character(cp);
            i += len;
        }
    }

private:
    // Rebuilds the style from the base each time instead of undoing changes on closing tags. Bold
    // and italic can only be added, so a closing tag does not remove what the base style already
    // has.
    TextStyleState Current() const {
        TextStyleState st = base_;
        if (!colors_.empty()) st.color = colors_.back();
        if (!sizes_.empty()) st.size = sizes_.back();
        st.bold = base_.bold || bold_ > 0;
        st.italic = base_.italic || italic_ > 0;
        if (!outlines_.empty()) {
            st.outline = true;
            st.outlineColor = outlines_.back().color;
            st.outlineWidth = outlines_.back().width;
        }
        return st;
    }

    void Append(std::string_view utf8) {
        TextStyleState st = Current();
        // Colour tags that match the base colour still split runs when flags are wanted. With a
        // red base, "a<color=red>b" gives two runs, because a later change of base colour must
        // repaint only the first.
        bool fromBase = colors_.empty();
        if (out_.empty() || out_.back().kind != TextRunKind::Text || !(out_.back().style == st) ||
            (fromBase_ && fromBase_->back() != fromBase)) {
            TextRun run;
            run.style = st;
            out_.push_back(std::move(run));
            // Each run pushed needs its flag pushed too; the check above and the cache index both
            // lists alike.
            if (fromBase_) fromBase_->push_back(fromBase);
        }
        out_.back().text.append(utf8);
    }

    void Character(char32_t cp) {
        // The sprite lookup comes first, so a character that has a sprite never reaches a text
        // run.
        if (options_.sprites) {
            if (const Sprite* sprite = options_.sprites->ForCharacter(cp)) {
                AddSprite(*sprite, std::nullopt, false);
                return;
            }
        }
        std::string bytes;
        AppendUtf8(bytes, cp);
        Append(bytes);
    }

    void AddSprite(const Sprite& sprite, std::optional<Color> color, bool tintedWithBase) {
        TextRun run;
        run.kind = TextRunKind::Sprite;
        run.sprite = sprite.name;
        run.style = Current();
        // Without a colour of its own the sprite is white, not the current text colour; only
        // tint=1 makes it follow the text.
        run.style.color = color.value_or(Color::White());
        out_.push_back(std::move(run));
        if (fromBase_) fromBase_->push_back(tintedWithBase);
    }

    // Handles one tag; false when it is to be shown as written.
    bool Tag(std::string_view content) {
        TagParts tag;
        if (!SplitTag(content, tag)) return false;
        // Inside noparse everything but the plain closing tag is shown as written, so this must
        // come before the other tags. It does not nest: a second opening is text, and the first
        // closing tag ends it.
        if (noparse_) {
            if (tag.closing && tag.Is("noparse") && tag.Bare()) {
                noparse_ = false;
                return true;
            }
            return false;
        }
        if (tag.Is("b") || tag.Is("i")) {
            if (!tag.Bare()) return false;
            int& depth = tag.Is("b") ? bold_ : italic_;
            // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
            depth = tag.closing ? std::max(0, depth - 1) : depth + 1;
            return true;
        }
        if (tag.Is("br")) {
            if (tag.closing || !tag.Bare()) return false;
            Append("\n");
            return true;
        }
        if (tag.Is("noparse")) {
            if (!tag.Bare()) return false;
            if (!tag.closing) noparse_ = true;
            return true;
        }
        if (tag.Is("color")) return ColorTag(tag);
        if (tag.Is("size")) return SizeTag(tag);
        if (tag.Is("outline")) return OutlineTag(tag);
        if (tag.Is("sprite")) return SpriteTag(tag);
        if (tag.Is("style")) return StyleTag(tag);
        return false;
    }

    // A closing tag pops the innermost opening of its kind; one with nothing open does nothing.
    template <class T>
    static bool Close(const TagParts& tag, std::vector<T>& stack) {
        // A closing tag with a value, such as </color=red>, is refused and shown.
        if (!tag.Bare()) return false;
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool ColorTag(const TagParts& tag) {
        if (tag.closing) return Close(tag, colors_);
        if (!tag.hasValue || tag.attributeCount) return false;
        std::optional<Color> c = ParseColor(tag.value);
        if (!c) return false;
        colors_.push_back(*c);
        return true;
    }

    // Percentages, em and signed numbers are relative to the base size, not to an enclosing size
    // tag. With base 20, "150%" and "1.5em" give 30, "+4" gives 24 and "30px" gives 30.
    bool SizeTag(const TagParts& tag) {
        if (tag.closing) return Close(tag, sizes_);
        if (!tag.hasValue || tag.attributeCount) return false;
        std::string_view v = tag.value;
        float number = 0;
        float size;
        if (v.ends_with('%')) {
            if (!ParseFloat(v.substr(0, v.size() - 1), number)) return false;
            size = base_.size * number / 100.0f;
        } else if (v.ends_with("em")) {
            if (!ParseFloat(v.substr(0, v.size() - 2), number)) return false;
            size = base_.size * number;
        } else {
            if (v.ends_with("px")) v.remove_suffix(2);
            if (!ParseFloat(v, number)) return false;
            bool relative = !v.empty() && (v[0] == '+' || v[0] == '-');
            size = relative ? base_.size + number : number;
        }
        if (!std::isfinite(size)) return false;  // "1e38%" of the base size
        // A reduction larger than the base, such as "-30" from 20, ends at 0 instead of a negative
        // size.
        sizes_.push_back(std::max(0.0f, size));
        return true;
    }

    bool OutlineTag(const TagParts& tag) {
        if (tag.closing) return Close(tag, outlines_);
        // A plain <outline> takes the base colour and width, or 0.2 when the base has no width, so
        // that it still has an effect.
        Outline o{base_.outlineColor, base_.outlineWidth > 0 ? base_.outlineWidth : 0.2f};
        if (tag.hasValue) {
            std::optional<Color> c = ParseColor(tag.value);
            if (!c) return false;
            o.color = *c;
        }
        for (size_t k = 0; k < tag.attributeCount; ++k) {
            auto [key, value] = tag.attributes[k];
            if (EqualsIgnoreCase(key, "color")) {
                std::optional<Color> c = ParseColor(value);
                if (!c) return false;
                o.color = *c;
            } else if (EqualsIgnoreCase(key, "width")) {
                if (!ParseFloat(value, o.width)) return false;
                o.width = math::Clamp01(o.width);
            } else {
                return false;
            }
        }
        // Pushed only once every attribute has been accepted, since a refused tag is shown as text
        // and must leave no style behind.
        outlines_.push_back(o);
        return true;
    }

    // Finds the sprite first, then reads the colouring attributes, and adds the run last. An
    // unknown sprite or attribute therefore shows the tag as written and adds no run.
    bool SpriteTag(const TagParts& tag) {
        if (tag.closing || !options_.sprites) return false;
        const SpriteRegistry& reg = *options_.sprites;
        const Sprite* sprite = nullptr;
        std::optional<std::string_view> name = tag.Attribute("name");
        std::optional<std::string_view> indexText = tag.Attribute("index");
        int index = 0;
        if (indexText && !ParseInt(*indexText, index)) return false;
        // Quotes decide the meaning of digits: <sprite=3> is index 3 in the default sheet, while a
        // quoted "3" is the name of a sheet.
        if (tag.hasValue && !tag.valueQuoted && ParseInt(tag.value, index)) {
            if (name || indexText) return false;
            sprite = reg.FromSheet(SpriteRegistry::kDefaultSheet, index);
        } else if (tag.hasValue) {
            // <sprite="sheet" index=N> or <sprite="sheet" name="x">
            if (name)
                sprite = reg.FromSheet(tag.value, *name);
            else if (indexText)
                sprite = reg.FromSheet(tag.value, index);
        } else if (name) {
            sprite = reg.Find(*name);
        } else if (indexText) {
            sprite = reg.FromSheet(SpriteRegistry::kDefaultSheet, index);
        }
        if (!sprite) return false;
        std::optional<Color> color;
        bool tintedWithBase = false;
        for (size_t k = 0; k < tag.attributeCount; ++k) {
            auto [key, value] = tag.attributes[k];
            if (EqualsIgnoreCase(key, "name") || EqualsIgnoreCase(key, "index")) continue;
            if (EqualsIgnoreCase(key, "tint")) {
                // Other tint values are accepted but have no effect.
                if (value == "1") {
                    color = Current().color;
                    // The sprite follows later base colour changes only if its tint came from the
                    // base and not from an open colour tag.
                    tintedWithBase = colors_.empty();
                }
            } else if (EqualsIgnoreCase(key, "color")) {
                color = ParseColor(value);
                tintedWithBase = false;
                if (!color) return false;
            } else {
                return false;
            }
        }
        AddSprite(*sprite, color, tintedWithBase);
        return true;
    }

    // Expands a style in place: the opening tag parses the style's opening text, and </style>
    // parses the closing text of the innermost open style.
    bool StyleTag(const TagParts& tag) {
        if (tag.closing) {
            if (!tag.Bare()) return false;
            if (!styles_.empty()) {
                const TextStyle* st = styles_.back();
                // Popped before its closing text is parsed; otherwise a </style> within that text
                // would find the same style again and recurse without end.
                styles_.pop_back();
                Nested(st->closing);
            }
            return true;
        }
        if (!tag.hasValue || tag.attributeCount || !options_.styles) return false;
        const TextStyle* st = options_.styles->Find(tag.value);
        // The depth counts texts being expanded, not open styles, so many styles may be open in
        // sequence. In a chain of styles opening one another, eight expand and the ninth tag is
        // shown as written.
        if (!st || depth_ >= kMaxStyleDepth) return false;
        styles_.push_back(st);
        Nested(st->opening);
        return true;
    }

    void Nested(std::string_view text) {
        ++depth_;
        Parse(text);
        --depth_;
    }

    struct Outline {
        Color color;
        float width;
    };

    // Base, options and output are held by reference and must outlive the parser; both users
    // create it as a temporary for a single Parse call.
    const TextStyleState& base_;
    const RichTextOptions& options_;
    std::vector<TextRun>& out_;
    std::vector<uint8_t>* fromBase_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<Outline> outlines_;
    std::vector<const TextStyle*> styles_;
    int bold_ = 0;
    int italic_ = 0;
    int depth_ = 0;
    bool noparse_ = false;
};

}  // namespace

void ParseRichText(std::string_view text, const TextStyleState& base, const RichTextOptions& options,
                   std::vector<TextRun>& out) {
    // Earlier runs are destroyed before parsing starts, so `text` must not be a view into one of
    // them.
    out.clear();
    Parser(base, options, out).Parse(text);
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyleState& base, const RichTextOptions& options) {
    std::vector<TextRun> out;
    ParseRichText(text, base, options, out);
    return out;
}

// The text itself is not compared, only its version, so a caller must pass a new textVersion
// whenever the string changes, and a new sheetVersion when the contents of the style sheet or
// sprites do. The returned list belongs to the cache, and a later call may rewrite it.
const std::vector<TextRun>& RichTextCache::Get(std::string_view text, unsigned textVersion, const TextStyleState& base,
                                               const RichTextOptions& options, unsigned sheetVersion) {
    bool sameSource = valid_ && textVersion_ == textVersion && richText_ == options.richText &&
                      styles_ == options.styles && sprites_ == options.sprites && sheetVersion_ == sheetVersion;
    // Giving the stored base the new colour first makes the comparison below ignore colour but
    // still catch a change of size, boldness or outline.
    TextStyleState recoloured = base_;
    recoloured.color = base.color;
    if (sameSource && recoloured == base) {
        // Only the base colour moved (a fade): repaint the runs that follow it, no parsing.
        if (!(base_.color == base.color))
            for (size_t i = 0; i < runs_.size(); ++i)
                if (fromBase_[i]) runs_[i].style.color = base.color;
        base_.color = base.color;
    } else {
        runs_.clear();
        fromBase_.clear();
        // Parsing with the flag list keeps runs apart by the origin of their colour, which the
        // repaint above depends on.
        Parser(base, options, runs_, &fromBase_).Parse(text);
        valid_ = true;
        textVersion_ = textVersion;
        base_ = base;
        richText_ = options.richText;
        styles_ = options.styles;
        sprites_ = options.sprites;
        sheetVersion_ = sheetVersion;
    }
    return runs_;
}

// Tags leave no trace here, and a sprite appears as its name in brackets, so a sprite named coin
// reads "[coin]".
std::string PlainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        if (r.kind == TextRunKind::Text)
            out += r.text;
        else
            out += "[" + r.sprite + "]";
    }
    return out;
}

}  // namespace engine
