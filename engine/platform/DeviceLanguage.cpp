/*
 * Picks the two-letter language code from an override and the locale variables. FromProcess takes
 * a copy of the variables, and Resolve works on that copy alone, trying each candidate through
 * CodeOf, where an empty result means "try the next".
 */
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

namespace engine {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsPlainLocale(std::string_view name) { return name == "C" || name == "POSIX" || name.starts_with("C."); }

}  // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string DeviceLanguage::CodeOf(std::string_view localeName) {
    // The language is the part before the territory, codeset or modifier.
    size_t end = localeName.find_first_of("_-.@");
    std::string_view language = localeName.substr(0, end);
    // Names such as "C", "POSIX" or the three-letter "fil" give no code here.
    if (language.size() != 2) return {};
    std::string code;
    for (char c : language) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        code += c;
    }
    return code;
}

std::string DeviceLanguage::Resolve(std::string_view override, const LocaleEnvironment& environment) {
    if (std::string code = CodeOf(override); !code.empty()) return code;

    // The first non-empty variable decides alone: LC_ALL "C" hides LANG "ru_RU.UTF-8", and the
    // result is "en".
    const std::string& locale = !environment.lcAll.empty()        ? environment.lcAll
                                : !environment.lcMessages.empty() ? environment.lcMessages
                                                                  : environment.lang;
    // As in gettext, LANGUAGE does not count when the locale is explicitly the plain "C" one.
    if (!IsPlainLocale(locale)) {
        std::string_view list = environment.language;
        while (!list.empty()) {
            // Entries without a code are skipped: "fil:pt_BR:en" gives "pt".
            size_t colon = list.find(':');
            if (std::string code = CodeOf(list.substr(0, colon)); !code.empty()) return code;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    if (std::string code = CodeOf(locale); !code.empty()) return code;
    return "en";
}

}  // namespace engine
