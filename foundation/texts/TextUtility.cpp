#include "foundation/texts/TextUtility.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace foundation::text {
namespace {

// Appends "<sep>dd" for hundredths 1..99 without trailing zeros ("5" for 50, "05" for 5).
void AppendHundredths(std::string& out, int hundredths, char decimalSeparator) {
    if (hundredths <= 0) return;
    out += decimalSeparator;
    out += char('0' + hundredths / 10);
    if (hundredths % 10 != 0) out += char('0' + hundredths % 10);
}

std::string WithSign(bool negative, std::string text) {
    // No "-0": a negative number that shows as zero shows as zero.
    return negative && text != "0" ? "-" + text : text;
}

// `prefix` stands in `text` at `at` (false when the text ends first).
bool HasAt(std::string_view text, size_t at, std::string_view prefix) {
    return at <= text.size() && text.substr(at).starts_with(prefix);
}

std::optional<uint32_t> ParseHex4(std::string_view text, size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) {
        char c = text[i];
        uint32_t digit;
        if (c >= '0' && c <= '9') digit = uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f') digit = uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = uint32_t(c - 'A' + 10);
        else return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// A surrogate pair written as "\uHHHH\uLLLL" at `at`: its code point, or nothing.
std::optional<char32_t> ReadEscapedPair(std::string_view text, size_t at) {
    if (!HasAt(text, at, "\\u") || !HasAt(text, at + 6, "\\u")) return std::nullopt;
    auto high = ParseHex4(text, at + 2);
    auto low = ParseHex4(text, at + 8);
    if (!high || !low) return std::nullopt;
    if (*high < 0xD800 || *high > 0xDBFF || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    return char32_t((*high - 0xD800) * 0x400 + (*low - 0xDC00) + 0x10000);
}

// The sprite tag of a code point, or an empty view when it has none.
std::string_view SpriteTag(char32_t codePoint) {
    if (codePoint == kCoinCodePoint) return kCoinSpriteTag;
    if (codePoint == kDiamondCodePoint) return kDiamondSpriteTag;
    return {};
}

// UTF-8 of U+1F601 and U+1F602: F0 9F 98 81 / 82.
std::optional<char32_t> ReadSpriteEmoji(std::string_view text, size_t at) {
    if (!HasAt(text, at, "\xF0\x9F\x98") || at + 3 >= text.size()) return std::nullopt;
    unsigned char last = static_cast<unsigned char>(text[at + 3]);
    if (last == 0x81) return kCoinCodePoint;
    if (last == 0x82) return kDiamondCodePoint;
    return std::nullopt;
}

// A 32-bit escape "\U0001F601" of a sprite code point at `at`.
std::optional<char32_t> ReadSpriteEscape(std::string_view text, size_t at) {
    if (!HasAt(text, at, "\\U")) return std::nullopt;
    auto high = ParseHex4(text, at + 2);
    auto low = ParseHex4(text, at + 6);
    if (!high || !low) return std::nullopt;
    char32_t codePoint = char32_t(*high << 16 | *low);
    if (SpriteTag(codePoint).empty()) return std::nullopt;
    return codePoint;
}

}  // namespace

const std::string& Pick(const LanguageDirectory& text, TextLanguage language) {
    switch (language) {
        case TextLanguage::Russian: return text.ru;
        case TextLanguage::Turkish: return text.tr;
        case TextLanguage::English: break;
    }
    return text.en;
}

std::string AbbreviateMagnitude(bool negative, uint64_t magnitude, char decimalSeparator) {
    for (auto it = std::rbegin(kAbbreviations); it != std::rend(kAbbreviations); ++it) {
        uint64_t threshold = uint64_t(it->threshold);
        if (magnitude < threshold) continue;
        std::string out = std::to_string(magnitude / threshold);
        AppendHundredths(out, int(magnitude % threshold / (threshold / 100)), decimalSeparator);
        out += it->suffix;
        return WithSign(negative, std::move(out));
    }
    return WithSign(negative, std::to_string(magnitude));
}

std::string AbbreviateNumber(double value, char decimalSeparator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    bool negative = value < 0;
    double magnitude = std::fabs(value);

    if (magnitude >= double(kAbbreviations[0].threshold)) {
        // The cut decimals never depend on the fraction of the number itself (the units are
        // multiples of 100), so the whole part alone decides the text.
        if (magnitude < 18'000'000'000'000'000'000.0)
            return AbbreviateMagnitude(negative, uint64_t(std::floor(magnitude)), decimalSeparator);
        constexpr double kBillion = 1'000'000'000.0;
        std::string out = fmt::format("{:.0f}", std::floor(magnitude / kBillion));
        AppendHundredths(out, int(std::fmod(magnitude, kBillion) / (kBillion / 100)), decimalSeparator);
        return WithSign(negative, out + "B");
    }

    // Below the first threshold: rounded to two decimals, half away from zero.
    auto hundredths = int64_t(std::round(magnitude * 100));
    std::string out = std::to_string(hundredths / 100);
    AppendHundredths(out, int(hundredths % 100), decimalSeparator);
    return WithSign(negative, std::move(out));
}

std::string TextToSprite(std::string_view text) {
    if (text.find('\\') == std::string_view::npos && text.find('\xF0') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (auto pair = ReadEscapedPair(text, i)) {
            std::string_view tag = SpriteTag(*pair);
            if (tag.empty()) out += fmt::format("\\U{:08X}", uint32_t(*pair));
            else out += tag;
            i += 12;
        } else if (auto escape = ReadSpriteEscape(text, i)) {
            out += SpriteTag(*escape);
            i += 10;
        } else if (auto emoji = ReadSpriteEmoji(text, i)) {
            out += SpriteTag(*emoji);
            i += 4;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace foundation::text
