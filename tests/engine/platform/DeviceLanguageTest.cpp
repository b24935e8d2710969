/*
 * Checks which language code is chosen from an override and four locale variables, using one table
 * of inputs and expected codes. A two-letter override wins. Otherwise the first filled variable of
 * LC_ALL, LC_MESSAGES and LANG gives the locale, and the list in LANGUAGE goes before it unless
 * that locale is C. English is the answer when no two-letter code is found.
 */
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

namespace {

using engine::DeviceLanguage;
using engine::LocaleEnvironment;

TEST(DeviceLanguageTest, CodeComesFromTheOverrideThenTheLocaleVariables) {
    const struct {
        const char* override;
        // LANGUAGE may hold several names parted by colons, and the first with a two-letter code
        // is taken: "fil:pt_BR:en" skips fil and gives pt.
        LocaleEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        const char* expected;
    } rows[] = {
        {"", {"", "", "", "ru_RU.UTF-8"}, "ru"},
        {"", {"", "", "", "tr_TR.UTF-8"}, "tr"},
        {"", {"", "", "", "en_US.UTF-8"}, "en"},
        {"", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"", {"", "", "", "RU_ru"}, "ru"},
        {"", {"", "", "", "sr@latin"}, "sr"},
        {"", {"", "", "", "pt-BR"}, "pt"},
        {"", {"", "", "", ""}, "en"},
        {"", {"", "", "", "C.UTF-8"}, "en"},
        {"", {"", "", "", "POSIX"}, "en"},
        {"", {"", "", "", "ast_ES.UTF-8"}, "en"},
        {"", {"", "", "", "1x_YY"}, "en"},
        {"tr", {"ru", "ru_RU.UTF-8", "ru_RU", "ru_RU"}, "tr"},
        {"en", {"", "", "", "ru_RU.UTF-8"}, "en"},
        {"xyz", {"", "", "", "ru_RU.UTF-8"}, "ru"},
        {"", {"", "en_US.UTF-8", "tr_TR.UTF-8", "ru_RU.UTF-8"}, "en"},
        {"", {"", "", "tr_TR.UTF-8", "ru_RU.UTF-8"}, "tr"},
        {"", {"ru:en", "", "", "en_US.UTF-8"}, "ru"},
        {"", {"fil:pt_BR:en", "", "", "en_US.UTF-8"}, "pt"},
        {"", {"::", "", "", "tr_TR.UTF-8"}, "tr"},
        {"", {"ru", "", "", ""}, "ru"},
        {"", {"ru", "C", "", "tr_TR.UTF-8"}, "en"},
        {"", {"ru", "", "", "C.UTF-8"}, "en"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.override) + " / " + row.environment.language + " / " + row.environment.lcAll +
                     " / " + row.environment.lcMessages + " / " + row.environment.lang);
        EXPECT_EQ(DeviceLanguage::Resolve(row.override, row.environment), row.expected);
    }
}

}  // namespace
