// The mode's periphery played end to end by the real program: from the boot scene through the start
// scene's button into build index 15 on a fresh data folder, driven by
// tests/zumbrel_mode/e2e/periphery.input (the tutorial's starter bought and carried home, the lock
// pad, gift 0, the wheel's free turn, the shop's spring, the cross-promotion, the diamond stand and
// the three-minute lock zone), then the record and the analytics journal it left; and a second run
// on the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/platform/SqlitePreferencesStore.h"
#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kE2e = std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "zumbrel_mode" / "e2e";
constexpr int kStartMoney = 2500;
constexpr int kStarterPrice = 100;   // the tuftle
constexpr int kSpringPrice = 1500;   // the hopper coil
constexpr int kStandDiamonds = 40;   // the lanternuk stand
constexpr int kPromoReward = 50;

std::string Args(const std::string& script, const testing_support::TempFolder& dir, int seconds) {
    return "--headless --scene 0 --seconds " + std::to_string(seconds) + " --seed 2 --input \"" + (kE2e / script).string() +
           "\" --data-dir \"" + dir.path().string() + "\"";
}

TEST(PeripheryRunTest, AFirstVisitTakesEveryRewardOnceAndASecondVisitShowsNoTutorial) {
    testing_support::TempFolder dir;
    {
        // An old free turn: headless time runs ahead of the wall clock, so a fresh one would wait.
        auto prefs = engine::SqlitePreferencesStore::Open(dir.File("prefs.sqlite3"));
        ASSERT_TRUE(prefs);
        prefs->SetString("LastFreeTurnTimeTicks", "637134336000000000");  // 2020-01-01
    }
    testing_support::ProgramRun run = testing_support::RunProgram(Args("periphery.input", dir, 120), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::string& log = run.log;

    // The wheel's seeded sector, as the wheel names it.
    std::smatch turn;
    ASSERT_TRUE(std::regex_search(log, turn, std::regex(R"re(\[FortuneWheel\] Turn \(free\): sector \d+ "([^"]+)")re")))
        << log;
    // Its label: "$N" for coins, "N 💎" for diamonds, else a creature's name.
    const std::string sector = turn[1];
    const bool coins = sector.front() == '$';
    const bool diamonds = sector.find("\U0001F48E") != std::string::npos;
    const int wheelCoins = coins ? std::stoi(sector.substr(1)) : 0;
    const int wheelDiamonds = diamonds ? std::stoi(sector) : 0;
    int collected = 0;
    std::regex line(R"(\[ZumbrelPoint\] Collected (\d+) coins from slot)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        collected += std::stoi((*it)[1]);

    YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    EXPECT_TRUE(saved.playerData.saveComplete);
    // Slot 0 the starter, then the gift's creature, then (a creature sector aside) the stand's.
    EXPECT_EQ(saved.baseData.zumbrelsId[0], "tuftle");
    EXPECT_EQ(saved.baseData.zumbrelsId[1], "pebblewump");
    EXPECT_EQ(saved.baseData.zumbrelsId[coins || diamonds ? 2 : 3], "lanternuk") << sector;
    EXPECT_EQ(saved.playerData.wallet.money, kStartMoney - kStarterPrice - kSpringPrice + wheelCoins + collected) << sector;
    EXPECT_EQ(saved.playerData.wallet.diamonds, kPromoReward - kStandDiamonds + wheelDiamonds) << sector;
    EXPECT_EQ(saved.playerData.inventoryData.items, (std::vector<std::string>{"baseball_bat", "spring_jump"}));
    EXPECT_EQ(saved.playerData.gamesDownload, (std::vector<std::string>{"sky_tumble"}));
    EXPECT_EQ(saved.playerData.winDrevikBalance, kPromoReward);
    EXPECT_GT(saved.playerData.laserWallTime, 170);
    const std::filesystem::path journal = dir.File("analytics.jsonl");
    EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, "GetFreeMeme_0"), 1);
    EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, "go_game"), 1);
    EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, "Reward_Laser_Wall_180_sec"), 1);
    EXPECT_NE(testing_support::ReadFileBytes(journal.string()).find(
                  R"("name":"go_game","parameters":{"game_name":"com.zumbrelgames.skytumble"})"),
              std::string::npos)
        << "go_game names the advertised app";

    // Again on the same folder: the tutorial is over, and a new tap of the link pays nothing.
    testing_support::ProgramRun again = testing_support::RunProgram(Args("periphery_again.input", dir, 12), dir.path());
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(again.log.find("[Training]"), std::string::npos) << "no tutorial on a second visit";
    EXPECT_EQ(again.log.find("GO TO GAME COMPLETE"), std::string::npos);
    YG::SavesYG later = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(later.playerData.winDrevikBalance, kPromoReward);
    EXPECT_EQ(later.playerData.wallet.diamonds, saved.playerData.wallet.diamonds);
    EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, "go_game"), 2) << "every tap opens the store page";
}

}  // namespace
