/*
 * Checks the mapping between KeyCode values and their names in both directions, along with the
 * inputs that must not match.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

using namespace engine;

TEST(KeyCodeTest, EveryNameParsesBackToItsCode) {
    // Starts at 1 because the name "None" does not parse back, as the next test shows.
    for (size_t i = 1; i < KEY_CODE_COUNT; ++i) {
        auto key = KeyCode(i);
        SCOPED_TRACE(std::string(KeyName(key)));
        EXPECT_EQ(ParseKeyCode(KeyName(key)), key);
    }
}

TEST(KeyCodeTest, ParsesNamesIgnoringCase) {
    struct Row {
        const char* text;
        std::optional<KeyCode> want;
    };
    // A single digit is short for its Alpha key, so "7" gives Alpha7, but "10" matches nothing.
    // Names must match in full, so "Spac" fails as well.
    const Row rows[] = {
        {"Space", KeyCode::Space},     {"space", KeyCode::Space},        {"LEFTSHIFT", KeyCode::LeftShift},
        {"e", KeyCode::E},             {"F1", KeyCode::F1},              {"f12", KeyCode::F12},
        {"UpArrow", KeyCode::UpArrow}, {"7", KeyCode::Alpha7},           {"alpha0", KeyCode::Alpha0},
        {"mouse2", KeyCode::Mouse2},   {"Spac", std::nullopt},           {"", std::nullopt},
        {"None", std::nullopt},        {"F13", std::nullopt},            {"10", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ParseKeyCode(r.text), r.want);
    }
}

TEST(KeyCodeTest, NamesOfSpecialValues) {
    EXPECT_EQ(KeyName(KeyCode::LeftShift), "LeftShift");
    EXPECT_EQ(KeyName(KeyCode::Alpha3), "Alpha3");
    EXPECT_EQ(KeyName(KeyCode::None), "None");
    // Count is no real key and gets the same name as None. In the same way, a mouse button number
    // without a key, such as 3, gives KeyCode::None.
    EXPECT_EQ(KeyName(KeyCode::Count), "None");
    EXPECT_EQ(MouseButtonKey(1), KeyCode::Mouse1);
    EXPECT_EQ(MouseButtonKey(3), KeyCode::None);
}
