// The language the device asks for, as a two-letter code: the --lang option when given, else the
// user's locale. World service read by the language code of the web-games facade and the texts.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The locale variables, in the order they are consulted; empty when unset.
struct LocaleEnvironment {
    std::string language;    // LANGUAGE: a colon-separated list of preferences
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG

    // The variables of this process.
    static LocaleEnvironment FromProcess();
};

class DeviceLanguage {
public:
    explicit DeviceLanguage(std::string code) : code_(std::move(code)) {}

    // "ru", "en", "tr" or another lower-case two-letter code.
    const std::string& code() const noexcept { return code_; }

    // The override when it names a language; else the first entry of LANGUAGE that names one
    // (unless the locale is set to "C" or "POSIX"), then the first set of LC_ALL, LC_MESSAGES and
    // LANG ("ru_RU.UTF-8" gives "ru"); "en" when none names a two-letter language.
    static std::string Resolve(std::string_view override, const LocaleEnvironment& environment);
    // The language code in a locale name ("pt_BR.UTF-8@euro" gives "pt"); empty when it has none.
    static std::string CodeOf(std::string_view localeName);

private:
    std::string code_;
};

}  // namespace engine
