// The bots of build index 15 played end to end by the real program: a headless run of 240 s on a
// fresh data folder driven by tests/zumbrel_mode/e2e/rivals.input (bat, a theft from a bot, the
// chase and the knock-down, the ladder), then the log and the record it left on the device.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "zumbrel_mode" / "e2e" / "rivals.input";

// Metres the script climbs before it jumps off: a coin each at strength 5 without pets.
constexpr int kClimbCoins = 4;

// The seed decides the bot bases' fill, the chase's draw and when each bot sets out to lock its
// base; with 12 the theft is chased and every bot locks within the run.
TEST(RivalsRunTest, BotsPlayTheLoopChaseTheThiefAndTheClimbPaysTheTowerWallet) {
    testing_support::TempFolder dir;
    testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --scene 15 --seconds 240 --seed 12 --input \"" + kScript.string() + "\" --data-dir \"" +
            dir.path().string() + "\"",
        dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::string& log = run.log;
    auto has = [&log](const std::string& text) { return log.find(text) != std::string::npos; };

    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(has("Lock Base: 60 (Bot Base " + std::to_string(i) + "/")) << "bot base " << i;
    EXPECT_TRUE(has("Active attack buton"));
    EXPECT_TRUE(has("[BOT] Добежал до игрока. Выполняю действие..."));
    EXPECT_TRUE(has("PUSH!"));
    EXPECT_TRUE(has("Connected to ZumbrelPoint"));  // bots carried their loot home
    EXPECT_TRUE(has("Прыгаем с лестницы"));
    // The theft came first, and the knock-down gave the creature back.
    size_t theft = log.find("Steal: True");
    size_t chase = log.find("Добежал до игрока");
    ASSERT_NE(theft, std::string::npos);
    EXPECT_LT(theft, chase);
    EXPECT_NE(log.find("Steal: False", chase), std::string::npos);

    const std::optional<YG::SavesYG> stored = testing_support::ReadStoredRecord(dir.path());
    ASSERT_TRUE(stored) << "no record stored";
    const YG::SavesYG& saved = *stored;
    EXPECT_EQ(saved.playerData.drevikBalance, kClimbCoins);
    EXPECT_EQ(saved.playerData.wallet.money, 2500);
    EXPECT_EQ(saved.playerData.inventoryData.items, (std::vector<std::string>{"baseball_bat"}));
}

}  // namespace
