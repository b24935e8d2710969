/*
 * Checks the text helpers one at a time, mostly through tables of input and expected output:
 * choosing a language from a device code, picking a text in it, shortening numbers and turning
 * emoji into sprite tags. The number tests pin down two different ways of losing digits, cutting
 * for shortened values and rounding for small fractional ones. Apart from the device language,
 * which is read from the current world's service, the helpers depend on their arguments alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <string>

#include "engine/platform/DeviceLanguage.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/TextUtility.h"
#include "tests/support/TestWorld.h"

using namespace foundation;

namespace {

const LanguageDirectory kHello{"Привет", "Hello", "Merhaba"};

}  // namespace

TEST(TextUtilityTest, LanguageCodesPickRussianTurkishElseEnglish) {
    struct Row {
        const char* code;
        const char* expected;
    };
    // The language part must match as a whole, in either letter case, and may be followed by a
    // region after '-' or '_'. So "RU_ru.UTF-8" is Russian, while "rup", "trv" and "r" fall to
    // English.
    const Row rows[] = {
        {"ru", "Привет"},       {"ru-RU", "Привет"},  {"RU_ru.UTF-8", "Привет"}, {"tr", "Merhaba"},
        {"tr_TR", "Merhaba"},   {"en", "Hello"},      {"de", "Hello"},           {"zh-Hans", "Hello"},
        {"", "Hello"},          {"rup", "Hello"},     {"trv", "Hello"},          {"r", "Hello"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(text::Pick(kHello, TextLanguageFromCode(row.code)), row.expected);
    }
}

// Picking does not fall back to English; an empty field is shown as empty.
TEST(TextUtilityTest, EmptyFieldGivesEmptyText) {
    LanguageDirectory onlyEnglish{"", "Hello", ""};
    EXPECT_EQ(text::Pick(onlyEnglish, TextLanguage::Russian), "");
    EXPECT_EQ(text::Pick(onlyEnglish, TextLanguage::Turkish), "");
}

TEST(TextUtilityTest, DeviceLanguageComesFromTheWorldsLanguageService) {
    // Has to come before the TestWorld below, which would otherwise supply a world.
    EXPECT_EQ(DeviceTextLanguage(), TextLanguage::English);  // no world at all
    testing_support::TestWorld tw;
    const std::pair<const char*, TextLanguage> rows[] = {
        {"ru", TextLanguage::Russian}, {"tr", TextLanguage::Turkish}, {"fr", TextLanguage::English}};
    for (auto [code, expected] : rows) {
        SCOPED_TRACE(code);
        // The service is replaced on each round and the next call must follow it, so the language
        // cannot be remembered from an earlier call.
        tw->SetService(std::make_shared<engine::DeviceLanguage>(code));
        EXPECT_EQ(DeviceTextLanguage(), expected);
    }
}

TEST(TextUtilityTest, AbbreviatesIntegersWithoutEverShowingMoreThanThereIs) {
    struct Row {
        int64_t value;
        const char* expected;
    };
    // Digits past the second decimal are cut, not rounded, and trailing zeros go: 1996 is 1.996
    // thousand and shows 1.99K, 999999 stays 999.99K. Negative values are cut toward zero. B is
    // the largest unit, so a million millions is 1000B. The lowest int64_t has no positive
    // counterpart in its type, so simply negating it would overflow.
    const Row rows[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1001, "1K"},
        {1010, "1.01K"},
        {1150, "1.15K"},
        {1500, "1.5K"},
        {1994, "1.99K"},
        {1996, "1.99K"},
        {1999, "1.99K"},
        {9999, "9.99K"},
        {10000, "10K"},
        {999999, "999.99K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {2345678, "2.34M"},
        {2996000, "2.99M"},
        {999999999, "999.99M"},
        {1000000000, "1B"},
        {3000000000, "3B"},
        {std::numeric_limits<int32_t>::max(), "2.14B"},
        {1000000000000, "1000B"},
        {std::numeric_limits<int64_t>::max(), "9223372036.85B"},
        {-1500, "-1.5K"},
        {-999, "-999"},
        {-1996, "-1.99K"},
        {std::numeric_limits<int64_t>::min(), "-9223372036.85B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(text::AbbreviateNumber(row.value, '.'), row.expected);
    }
}

TEST(TextUtilityTest, AbbreviatesFractionalNumbers) {
    struct Row {
        double value;
        const char* expected;
    };
    // Below 1000 the value is rounded to two decimals, so 12.345 gives 12.35 and 999.999 gives
    // 1000 without a K. From 1000 on it is cut as integers are: 1000.999 gives 1K. A value that
    // rounds to zero loses its minus sign, and 1e20 lies beyond the range of int64_t.
    const Row rows[] = {
        {0.0, "0"},
        {12.345f, "12.35"},
        {0.5, "0.5"},
        {0.05, "0.05"},
        {999.0f, "999"},
        {999.999, "1000"},
        {-12.345f, "-12.35"},
        {-0.001, "0"},
        {1000.0f, "1K"},
        {1000.999, "1K"},
        {1500.0f, "1.5K"},
        {1996.0f, "1.99K"},
        {1999.9, "1.99K"},
        {2345678.0f, "2.34M"},
        {3e9, "3B"},
        {1e12, "1000B"},
        {-1500.0f, "-1.5K"},
        {1e20, "100000000000B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(text::AbbreviateNumber(row.value, '.'), row.expected);
    }
}

TEST(TextUtilityTest, AbbreviationUsesTheGivenDecimalSeparator) {
    EXPECT_EQ(text::AbbreviateNumber(1500, ','), "1,5K");
    EXPECT_EQ(text::AbbreviateNumber(12.345, ','), "12,35");
    EXPECT_EQ(DecimalSeparator(TextLanguage::Russian), ',');
    EXPECT_EQ(DecimalSeparator(TextLanguage::Turkish), ',');
    EXPECT_EQ(DecimalSeparator(TextLanguage::English), '.');
}

TEST(TextUtilityTest, NonFiniteNumbersSayWhatTheyAre) {
    EXPECT_EQ(text::AbbreviateNumber(std::numeric_limits<double>::quiet_NaN(), '.'), "NaN");
    EXPECT_EQ(text::AbbreviateNumber(std::numeric_limits<double>::infinity(), '.'), "∞");
    EXPECT_EQ(text::AbbreviateNumber(-std::numeric_limits<double>::infinity(), '.'), "-∞");
}

TEST(TextUtilityTest, TextToSpriteConversionTable) {
    const std::string coin(text::kCoinSpriteTag);
    const std::string diamond(text::kDiamondSpriteTag);
    struct Row {
        std::string input;
        std::string expected;
    };
    // In the raw strings the escapes are plain text, not characters. A written surrogate pair
    // becomes one long escape: D83D and DE00 give 10000 + 3D * 400 + 200 = 1F600, in hex. Codes
    // 1F601 and 1F602 then become the coin and diamond tags, whether written as an escape or
    // present as the real character. Lone, reversed or cut-off halves stay as they are; of two
    // high halves in a row, the second one pairs up. Incomplete UTF-8 also passes unchanged.
    const Row rows[] = {
        {"plain text", "plain text"},
        {"", ""},
        {R"(\uD83D\uDE00)", R"(\U0001F600)"},
        {R"(\ud83d\ude00)", R"(\U0001F600)"},
        {R"(a\uD83D\uDE00b)", R"(a\U0001F600b)"},
        {R"(\uD83D\uDE00\uD83D\uDE0E)", R"(\U0001F600\U0001F60E)"},
        {R"(\uD83D\uDE01)", coin},
        {R"(100 \uD83D\uDE02)", "100 " + diamond},
        {R"(\U0001F601 and \U0001F602)", coin + " and " + diamond},
        {"50 \U0001F601", "50 " + coin},
        {"\U0001F602\U0001F601", diamond + coin},
        {"\U0001F600 stays", "\U0001F600 stays"},
        {"Привет \U0001F603", "Привет \U0001F603"},
        {R"(lone \uD83D escape)", R"(lone \uD83D escape)"},
        {R"(\u0041\u0042)", R"(\u0041\u0042)"},
        {R"(\uDE01\uD83D)", R"(\uDE01\uD83D)"},
        {R"(\uD83D\uDE0)", R"(\uD83D\uDE0)"},
        {R"(\uD83D\uD83D\uDE01)", R"(\uD83D)" + coin},
        {R"(\U0001F600)", R"(\U0001F600)"},
        {R"(trailing \)", R"(trailing \)"},
        {"\xF0\x9F\x98", "\xF0\x9F\x98"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(text::TextToSprite(row.input), row.expected);
    }
}
