// The lucky-block field played end to end by the real program: from the boot scene on a fresh data
// folder, driven by tests/minigames/e2e/lucky_blocks.input (the start scene's lucky-block button,
// then punches through the spawn zone), then the saved collection and the coins it paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "minigames" / "e2e" / "lucky_blocks.input";

int Count(const std::string& text, const std::regex& pattern) {
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(LuckyBlocksRunTest, PunchingThroughTheSpawnZoneCollectsCreaturesAndPaysEachBreak) {
    testing_support::TempFolder dir;
    const auto run = testing_support::RunProgram("--headless --scene 0 --seconds 45 --seed 6 --input \"" + kScript.string() +
                                                     "\" --data-dir \"" + dir.path().string() + "\"",
                                                 dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::optional<YG::SavesYG> stored = testing_support::ReadStoredRecord(dir.path());
    ASSERT_TRUE(stored) << run.log;
    const YG::SavesYG& saved = *stored;

    const auto& found = saved.playerData.collectedZumbrels;
    const int fresh = Count(run.log, std::regex(R"(\[LuckyBlockManager\] Найден новый зумбрел: )"));
    const int again = Count(run.log, std::regex(R"(\[LuckyBlockManager\] Зумбрел уже найден: )"));
    ASSERT_GE(fresh, 2) << run.log;
    EXPECT_EQ(int(found.size()), fresh);
    for (const std::string& name : found) EXPECT_TRUE(name.ends_with("(Clone)")) << name;
    const int breaks = fresh + again;
    const int paid = saved.playerData.balance - 500;
    EXPECT_GE(paid, 15 * breaks);
    EXPECT_LE(paid, 49 * breaks);
}

}  // namespace
