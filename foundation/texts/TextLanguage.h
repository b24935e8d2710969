// The language the player texts are shown in: Russian, Turkish, or English for every other device
// language. It is read from the device on every call, so a change of the device setting (or of the
// `--lang` choice behind it) shows at the next text that is read.
#pragma once

#include <string_view>

namespace foundation {

enum class TextLanguage { English, Russian, Turkish };

// "ru", "ru-RU", "ru_RU.UTF-8" (any case) are Russian, "tr..." Turkish, anything else (also an
// empty code) English.
TextLanguage TextLanguageFromCode(std::string_view languageCode);

// The device's language as the player texts read it: the DeviceLanguage service of the running
// world (the locale, or the `--lang` choice); English when there is no world or no such service.
TextLanguage DeviceTextLanguage();

// Decimal separator of numbers shown in the language: a comma in Russian and Turkish, a point in
// English.
char DecimalSeparator(TextLanguage language);

}  // namespace foundation
