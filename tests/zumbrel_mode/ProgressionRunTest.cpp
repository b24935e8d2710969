// The mode's progression played by the real program: a stored base of five commons merged into a
// mutant through the start scene and the merge button, a rebirth by the developer key on the
// record that run left, and a long calm ending in a candy event.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/SqlitePreferencesStore.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"
#include "zumbrel_mode/items/ItemCatalog.h"
#include "zumbrel_mode/progression/ProgressionData.h"

namespace {

// The scripts sit in a sibling of the test data folder, so parent_path() first steps up to the
// folder that holds both.
const std::filesystem::path kScripts = std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "zumbrel_mode" / "e2e";

// A folder without a stored record yields a default-built SavesYG instead of stopping here, so a
// missing save shows up in the caller's own checks.
YG::SavesYG Stored(const testing_support::TempFolder& dir) {
    return testing_support::ReadStoredRecord(dir.path()).value_or(YG::SavesYG{});
}

// The search restarts one character after each hit, so overlapping matches count too: "aa" in
// "aaa" gives 2.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The folder is quoted so that a path with spaces stays one argument. Runs given the same `dir`
// continue from the same save.
std::string Args(const testing_support::TempFolder& dir, const std::string& rest) {
    return rest + " --data-dir \"" + dir.path().string() + "\"";
}

// Both runs share one folder, and the rebirth is checked against `merged`, the record read after
// the merge. The order of the steps therefore matters.
TEST(ProgressionRunTest, FiveCommonsMergeIntoAMutantAndARebirthEmptiesTheBaseForItsRewards) {
    zumbrel::ZumbrelCatalog catalog = zumbrel::ZumbrelCatalog::Load(zumbrel::ZumbrelCatalog::DefaultFile());
    std::vector<std::string> commons;
    // Takes the first five commons in catalogue order; the collected list is later compared in
    // that same order.
    for (const auto& z : catalog.zumbrels)
        if (z->rare == zumbrel::RareType::Common && commons.size() < 5) commons.push_back(z->id);
    ASSERT_EQ(commons.size(), 5u);

    testing_support::TempFolder dir;
    {
        // The inner block destroys the store before the program starts and opens the same
        // preferences itself.
        YG::SavesYG record;
        for (size_t i = 0; i < 5; ++i) record.baseData.zumbrelsId[i] = commons[i];
        record.playerData.wallet.money = 1'000'000;
        record.playerData.eventQueue = {YG::WorldEventType::Rainbow};
        auto store = engine::SqlitePreferencesStore::Open(dir.File("prefs.sqlite3"));
        ASSERT_TRUE(store);
        store->SetString("YG2_SavesData", YG::SaveJsonWriter::ToText(record));
    }
    auto run = testing_support::RunProgram(
        Args(dir, "--headless --scene 0 --seconds 25 --seed 3 --input \"" + (kScripts / "merge.input").string() + "\""),
        dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;

    YG::SavesYG merged = Stored(dir);
    // Stays null when slot 0 is empty or holds an id that allZumbrels lacks, so the assertion
    // below must come before any use of it.
    zumbrel::ZumbrelPtr mutant;
    for (const auto& z : catalog.allZumbrels)
        if (z->id == merged.baseData.zumbrelsId[0]) mutant = z;
    ASSERT_TRUE(mutant) << "slot 0 holds \"" << merged.baseData.zumbrelsId[0] << "\"\n" << run.log;
    EXPECT_EQ(mutant->rare, zumbrel::RareType::Uncommon);
    EXPECT_EQ(mutant->mutation, zumbrel::ZumbrelMutation::Mutant);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(merged.baseData.zumbrelsId[i], "") << i;
    // Vector equality checks order and duplicates as well: the five commons in slot order, then
    // the mutant once, at the end.
    std::vector<std::string> collected = commons;
    collected.push_back(mutant->id);
    EXPECT_EQ(merged.playerData.collectedMemes, collected);
    ASSERT_EQ(merged.playerData.activeEvents.size(), 1u);
    EXPECT_EQ(merged.playerData.activeEvents[0].eventType, YG::WorldEventType::Rainbow);
    EXPECT_LT(merged.playerData.activeEvents[0].remainingTime, 300);
    EXPECT_TRUE(merged.playerData.eventQueue.empty());
    EXPECT_EQ(Count(testing_support::ReadFileBytes(dir.File("analytics.jsonl")), "Create_Mutant"), 1);

    // The developer key on the record the merge left.
    run = testing_support::RunProgram(
        Args(dir, "--headless --scene 15 --seconds 8 --seed 3 --input \"" + (kScripts / "rebirth.input").string() + "\""),
        dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    YG::SavesYG reborn = Stored(dir);
    std::vector<zumbrel::ZumbrelPtr> all(catalog.allZumbrels.begin(), catalog.allZumbrels.end());
    zumbrel::ItemCatalog items = zumbrel::ItemCatalog::LoadFolder(zumbrel::ItemCatalog::DefaultFolder());
    // The expected rewards come from rebirth.json itself, so edited amounts there need no change
    // here.
    auto levels = zumbrel::ProgressionData::LoadRebirthLevels(zumbrel::ProgressionData::DataFile("rebirth.json"), all,
                                                              {items.items.begin(), items.items.end()});
    // Entry 0 supplies the rewards and entry 1 the level reached, so both must exist before they
    // are indexed.
    ASSERT_GE(levels.size(), 2u);
    for (const std::string& id : reborn.baseData.zumbrelsId) EXPECT_EQ(id, "");
    EXPECT_GE(reborn.baseData.moneysId[0], merged.baseData.moneysId[0]) << "the piles stay";
    // Equality, not a minimum: the money held before the rebirth must not be added to the reward.
    EXPECT_EQ(reborn.playerData.wallet.money, levels[0].addMoney);
    EXPECT_EQ(reborn.playerData.level_zumbrel, levels[1].level);
    EXPECT_FLOAT_EQ(reborn.playerData.laserWallBlockTime, 60.0f + float(levels[0].addLaserWallTime));
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(levels[0].giveItem.empty());
    // A count of exactly 1 catches a missing item as well as one given twice.
    for (const zumbrel::ItemPtr& item : levels[0].giveItem)
        EXPECT_EQ(std::count(reborn.playerData.inventoryData.items.begin(), reborn.playerData.inventoryData.items.end(),
                             item->id),
                  1)
            << item->id;
    ASSERT_EQ(reborn.playerData.activeEvents.size(), 1u);
    EXPECT_EQ(reborn.playerData.activeEvents[0].eventType, YG::WorldEventType::Rainbow);
    // The two bounds form a window: the run lasts 8 s and 9 are allowed. If 280 s were saved after
    // the merge, the value now must lie strictly between 271 and 280, so a restarted timer fails.
    EXPECT_LT(reborn.playerData.activeEvents[0].remainingTime, merged.playerData.activeEvents[0].remainingTime);
    EXPECT_GT(reborn.playerData.activeEvents[0].remainingTime, merged.playerData.activeEvents[0].remainingTime - 9)
        << "the rainbow carries on from its saved time";
}

TEST(ProgressionRunTest, AfterFiveMinutesOfCalmTheCandyEventComes) {
    testing_support::TempFolder dir;
    // No input script is passed, so nothing is played; 310 s leaves ten seconds beyond the five
    // minutes for the event to start and be saved.
    auto run = testing_support::RunProgram(Args(dir, "--headless --scene 15 --seconds 310 --seed 3"), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Count(testing_support::ReadFileBytes(dir.File("analytics.jsonl")), "Zumbrel_Candy_Event"), 1);
    YG::SavesYG saved = Stored(dir);
    // The size is asserted first because the next line indexes the list; the candy event must
    // still be active when the run ends.
    ASSERT_EQ(saved.playerData.activeEvents.size(), 1u);
    EXPECT_EQ(saved.playerData.activeEvents[0].eventType, YG::WorldEventType::Candy);
}

}  // namespace
