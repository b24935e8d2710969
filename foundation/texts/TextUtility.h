// The text work behind UTF and UTF_Zumbrel, usable without a scene: picking a text by language,
// the short number texts of money labels, and the sprite conversion of escaped emoji.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/texts/LanguageDirectory.h"
#include "foundation/texts/TextLanguage.h"

namespace foundation::text {

// The version of the triple for the language, as stored (an empty field gives an empty text).
const std::string& Pick(const LanguageDirectory& text, TextLanguage language);

// Thresholds of the short number texts, from the smallest: a number of at least `threshold` is
// written in units of it with the suffix.
struct Abbreviation {
    int64_t threshold;
    const char* suffix;
};
inline constexpr Abbreviation kAbbreviations[] = {{1'000, "K"}, {1'000'000, "M"}, {1'000'000'000, "B"}};

// Short number text: from 1000 on, the number in units of the largest threshold it reaches, with
// at most two decimals and the suffix ("1.5K", "2.34M", "1000B"); below 1000 the number rounded to
// at most two decimals ("12.35", "999"). A negative number gets a leading "-".
// The decimals above 1000 are cut, never rounded up, so a label never shows more than there is:
// 1996 is "1.99K" and 999999 is "999.99K". Whole numbers are exact for every 64-bit value.
std::string AbbreviateNumber(double value, char decimalSeparator);
std::string AbbreviateMagnitude(bool negative, uint64_t magnitude, char decimalSeparator);

template <std::integral T>
std::string AbbreviateNumber(T value, char decimalSeparator) {
    bool negative = value < 0;
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    return AbbreviateMagnitude(negative, magnitude, decimalSeparator);
}

// Sprite tags of the text renderer for the coin and diamond icons.
inline constexpr std::string_view kCoinSpriteTag = "<sprite name=\"coin\">";
inline constexpr std::string_view kDiamondSpriteTag = "<sprite name=\"diamond\">";
// The emoji that stand for them in texts: U+1F601 (coin) and U+1F602 (diamond).
inline constexpr char32_t kCoinCodePoint = 0x1F601;
inline constexpr char32_t kDiamondCodePoint = 0x1F602;

// Sprite conversion of a text:
// - an escaped surrogate pair written out as text ("\uD83D\uDE00", twelve characters) becomes the
//   renderer's 32-bit escape ("\U0001F600");
// - the coin and diamond emoji, written as such a pair, as a 32-bit escape or as the character
//   itself, become the coin and diamond sprite tags;
// - everything else (other emoji, a lone escape, two escapes that are not a surrogate pair) stays
//   as it is.
std::string TextToSprite(std::string_view text);

}  // namespace foundation::text
