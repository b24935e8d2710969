// The heart of the mode played end to end by the real program: a headless run of build index 15
// on a fresh data folder, driven by tests/zumbrel_mode/e2e/buy_carry_collect.input, then the
// record it left on the device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include <sys/wait.h>

#include "engine/platform/Clock.h"
#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "zumbrel_mode" / "e2e" / "buy_carry_collect.input";

TEST(BuyCarryCollectRunTest, TheBoughtCreatureIsSavedOnItsSlotAndTheWalletHoldsWhatWasPaidAndCollected) {
    testing_support::TempFolder dir;
    std::string log = dir.File("stderr.txt");
    std::string command = std::string("\"") + ZUMBREL_BINARY + "\" --headless --scene 15 --seconds 45 --seed 4 --input \"" +
                          kScript.string() + "\" --data-dir \"" + dir.path().string() + "\" >/dev/null 2>\"" + log + "\"";
    int status = std::system(command.c_str());
    ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadFileBytes(log);
    std::string output = testing_support::ReadFileBytes(log);

    // Coins collected from the pads of slot 0, as the slots report them.
    int collected = 0;
    std::regex line(R"(\[ZumbrelPoint\] Collected (\d+) coins from slot 0)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        collected += std::stoi((*it)[1]);

    const std::optional<YG::SavesYG> stored = testing_support::ReadStoredRecord(dir.path());
    ASSERT_TRUE(stored) << "no record stored";
    const YG::SavesYG& saved = *stored;

    const std::string& id = saved.baseData.zumbrelsId[0];
    zumbrel::ZumbrelCatalog catalog = zumbrel::ZumbrelCatalog::Load(zumbrel::ZumbrelCatalog::DefaultFile());
    zumbrel::ZumbrelPtr bought;
    for (const auto& z : catalog.zumbrels)
        if (z->id == id) bought = z;
    ASSERT_TRUE(bought) << "slot 0 holds \"" << id << "\", no market creature\n" << output;
    EXPECT_TRUE(engine::DateTime::ParseRoundTrip(saved.baseData.zumbrelsDate[0], 0).has_value())
        << saved.baseData.zumbrelsDate[0];
    for (size_t i = 1; i < YG::BaseData::kSlotCount; ++i) EXPECT_EQ(saved.baseData.zumbrelsId[i], "") << i;

    EXPECT_GT(collected, 0);
    EXPECT_EQ(saved.playerData.wallet.money, 2500 - bought->price + collected);
    // Collected and still waiting, the slot earned double income for whole seconds.
    int earned = collected + saved.baseData.moneysId[0];
    EXPECT_EQ(earned % (2 * bought->income), 0) << earned;
}

}  // namespace
