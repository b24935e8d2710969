// The progression's data files: a bad entry is reported with its file and entry and left out, the
// rest loads; the game's own files load whole.
#include <gtest/gtest.h>

#include "engine/platform/Json.h"
#include "tests/support/LogSink.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"
#include "zumbrel_mode/items/ItemCatalog.h"
#include "zumbrel_mode/progression/ProgressionData.h"

namespace {

using zumbrel::ProgressionData;
using zumbrel::ZumbrelPtr;

// The only creature ids the loader can resolve in these tests; names such as "nobody" and "gamma"
// are unknown because they are not here.
std::vector<ZumbrelPtr> Creatures() {
    auto a = std::make_shared<zumbrel::Zumbrel>();
    a->id = "alpha";
    auto b = std::make_shared<zumbrel::Zumbrel>();
    b->id = "beta";
    return {a, b};
}

zumbrel::ItemPtr Bat() {
    auto bat = std::make_shared<zumbrel::Item>();
    bat->id = "bat";
    return bat;
}

// Dereferences the parse result without a test, so the text must be well-formed JSON; the bad
// entries below are wrong in content, not in syntax.
engine::json::Json Json(const char* text) { return *engine::json::Parse(text); }

TEST(ProgressionDataTest, ABadEntryIsNamedAndLeftOutAndTheRestLoads) {
    testing_support::LogSink log;
    // Of five entries two survive, the ones with level 0 and level 3. The missing level, the bare
    // string and the negative money each cost the whole entry, while an unknown creature or item
    // costs only that name.
    auto levels = ProgressionData::RebirthFromJson(
        Json(R"({"levels": [{"level": 0, "needZumbrels": ["alpha", "ALPHA", "nobody"], "giveItem": ["bat", "ghost"]},
                            {"needZumbrels": []}, "no level", {"level": 2, "addMoney": -5}, {"level": 3}]})"),
        "rebirth.json", Creatures(), {Bat()});
    ASSERT_EQ(levels.size(), 2u);
    // "alpha" and "ALPHA" together leave one requirement, and "nobody" adds none.
    EXPECT_EQ(levels[0].needZumbrels.size(), 1u);
    ASSERT_EQ(levels[0].giveItem.size(), 1u);
    EXPECT_EQ(levels[0].giveItem[0]->id, "bat");
    EXPECT_EQ(levels[1].level, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rebirth.json: level #0: \"needZumbrels\" names no creature (\"nobody\")"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rebirth.json: level #0: \"giveItem\" names no item (\"ghost\")"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rebirth.json: level #1"));
    // The number after # is the entry's place in the array, counted from 0, not its level: #3 is
    // the entry whose level is 2.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rebirth.json: level #3 has a negative \"addMoney\""));

    auto events = ProgressionData::EventsFromJson(
        Json(R"({"events": [{"type": "Rainbow", "minutes": 5}, {"type": "Fireworks"}, 7, {"type": "Candy", "fogDensity": "thick"}]})"),
        "events.json");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[0].eventDurationMinutes, 5);
    EXPECT_FLOAT_EQ(events[1].fogDensity, 0.01f) << "a mistyped member keeps its default";
    // Two errors, for the unknown "Fireworks" and for the bare 7, which is no object and so has no
    // type either.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no known \"type\""), 2);

    // A wrong number of categories is reported, but the two that are given are still read.
    auto index = ProgressionData::IndexFromJson(
        Json(R"({"categories": [{"name": {"en": "All"}}, {"name": {"en": "Gold"}, "creatures": ["beta", "gamma"]}]})"),
        "index.json", Creatures());
    EXPECT_EQ(index.names[1].en, "Gold");
    ASSERT_EQ(index.creatures[1].size(), 1u);
    EXPECT_EQ(index.creatures[1][0]->id, "beta");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "index.json lists 2 categories instead of 9"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "index.json: category #1: \"creatures\" names no creature"));

    // A file that cannot be read gives an empty list and an error, not an exception.
    EXPECT_TRUE(ProgressionData::LoadEventPresets("/no/such/events.json").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot read /no/such/events.json"));
}

// The track finds the saved level by its number and saves the last number + 1 when every level
// is done: a number that does not rise, or leaves no room after it, is left out.
TEST(ProgressionDataTest, RebirthLevelNumbersRiseAndLeaveRoomAfterTheLast) {
    // Each number is compared with the last one kept, not with the entry before it: in 0, 2, 1, 3
    // the 1 fails against 2, and 3 then passes against the same 2. An equal number fails too.
    // 2147483647 is the largest int32_t, so adding 1 would overflow. Neither 1.5 nor the string
    // "2" is rounded or converted.
    struct Case {
        const char* levels;
        std::vector<int32_t> kept;
        const char* error;
    } cases[] = {
        {R"([{"level": 0}, {"level": 2}, {"level": 1}, {"level": 3}])", {0, 2, 3},
         "level #2: \"level\" 1 does not come after level 2; it is left out"},
        {R"([{"level": 4}, {"level": 4}])", {4}, "level #1: \"level\" 4 does not come after level 4"},
        {R"([{"level": 7}, {"level": 2147483647}])", {7}, "level #1: \"level\" 2147483647 leaves no number"},
        {R"([{"level": 1.5}, {"level": "2"}, {"level": 3}])", {3}, "level #0 is not an object with a whole-number \"level\""},
    };
    for (const Case& c : cases) {
        // A new sink for each case keeps an earlier case's errors from satisfying this one's
        // check.
        testing_support::LogSink log;
        auto levels = ProgressionData::RebirthFromJson(Json((std::string(R"({"levels": )") + c.levels + "}").c_str()),
                                                       "rebirth.json", Creatures(), {});
        std::vector<int32_t> kept;
        for (const auto& level : levels) kept.push_back(level.level);
        EXPECT_EQ(kept, c.kept) << c.levels;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("rebirth.json: ") + c.error)) << log.Dump();
    }
}

TEST(ProgressionDataTest, TheGamesFilesLoadWithoutAnError) {
    testing_support::LogSink log;
    // Creatures and items are loaded before the index and the levels, because those refer to them
    // by id and each id is resolved while loading.
    zumbrel::ZumbrelCatalog catalog = zumbrel::ZumbrelCatalog::Load(zumbrel::ZumbrelCatalog::DefaultFile());
    std::vector<ZumbrelPtr> all(catalog.allZumbrels.begin(), catalog.allZumbrels.end());
    auto index = ProgressionData::LoadIndex(ProgressionData::DataFile("index.json"), all);
    zumbrel::ItemCatalog items = zumbrel::ItemCatalog::LoadFolder(zumbrel::ItemCatalog::DefaultFolder());
    auto levels = ProgressionData::LoadRebirthLevels(ProgressionData::DataFile("rebirth.json"), all,
                                                     {items.items.begin(), items.items.end()});
    auto events = ProgressionData::LoadEventPresets(ProgressionData::DataFile("events.json"));
    // An unresolved id, a bad entry or an unreadable file logs an error, so a count of zero covers
    // them all; the dump names the culprit.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    // Starts at 1 because the first category may list no creatures of its own.
    for (size_t i = 1; i < index.creatures.size(); ++i) EXPECT_FALSE(index.creatures[i].empty()) << "tab " << i;
    EXPECT_GE(levels.size(), 6u);
    EXPECT_LE(levels.size(), 10u);
    EXPECT_EQ(events.size(), 4u);
}

}  // namespace
