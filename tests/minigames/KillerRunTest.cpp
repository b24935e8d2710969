// The killer round played end to end by the real program: from the boot scene on a fresh data
// folder, driven by tests/minigames/e2e/killer_round.input (the start scene's killer button, the
// lobby's first portal, a round stood out in the arena), then the record and the analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kE2e = std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "minigames" / "e2e";


int Cards(const YG::SavesYG& saved) {
    int n = 0;
    for (int c : saved.playerData.cards) n += c;
    return n;
}

TEST(KillerRunTest, ARoundStoodOutPaysTheDifficultyRewardAndAWinGivesACard) {
    testing_support::TempFolder dir;
    const auto run = testing_support::RunProgram(
        "--headless --scene 0 --seconds 135 --seed 5 --input \"" + (kE2e / "killer_round.input").string() +
            "\" --data-dir \"" + dir.path().string() + "\"",
        dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    auto saved = testing_support::ReadStoredRecord(dir.path());
    ASSERT_TRUE(saved) << run.log;
    const std::filesystem::path journal = dir.path() / "analytics.jsonl";
    EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, "TeleportKiller_HardLvl1"), 1) << run.log;
    const int ends = testing_support::CountAnalyticsEvents(journal, "KillerEnd");
    EXPECT_EQ(ends, Cards(*saved));
    // 500 to start with, 250 for difficulty 1: after a defeat alone, or after a win; a win followed
    // by the bots' kill pays twice.
    if (ends == 0) {
        EXPECT_EQ(saved->playerData.balance, 750) << run.log;
    } else {
        EXPECT_TRUE(saved->playerData.balance == 750 || saved->playerData.balance == 1000) << run.log;
    }
}

}  // namespace
