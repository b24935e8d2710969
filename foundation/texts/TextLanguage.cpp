/*
 * Maps a locale code to one of the three text languages by its leading language part, and picks
 * the decimal separator to match. DeviceTextLanguage feeds the device's code through the same
 * mapping and stores nothing between calls.
 */
#include "foundation/texts/TextLanguage.h"

#include <cctype>

#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"

namespace foundation {
namespace {

// `language` must be lower case, since only `code` is lowered. The length check keeps the loop
// inside `code`, and the cast matters because std::tolower is undefined for negative char values.
bool StartsWithLanguage(std::string_view code, std::string_view language) {
    if (code.size() < language.size()) return false;
    for (size_t i = 0; i < language.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(code[i])) != language[i]) return false;
    // "ru" must not match "rup" (Aromanian): the language part ends at a region or encoding mark.
    if (code.size() == language.size()) return true;
    char next = code[language.size()];
    return next == '-' || next == '_' || next == '.' || next == '@';
}

}  // namespace

TextLanguage TextLanguageFromCode(std::string_view languageCode) {
    if (StartsWithLanguage(languageCode, "ru")) return TextLanguage::Russian;
    if (StartsWithLanguage(languageCode, "tr")) return TextLanguage::Turkish;
    return TextLanguage::English;
}

TextLanguage DeviceTextLanguage() {
    const engine::World* world = engine::World::Current();
    const auto* language = world ? world->GetService<engine::DeviceLanguage>() : nullptr;
    return language ? TextLanguageFromCode(language->code()) : TextLanguage::English;
}

char DecimalSeparator(TextLanguage language) { return language == TextLanguage::English ? '.' : ','; }

}  // namespace foundation
