// The singing mode played end to end by the real program: a headless run of build index 21 on a
// fresh data folder, driven by tests/singing_mode/e2e/buy_place_hatch.input, the record it left
// on the device, and a second short run that finds everything again without changing it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>


#include "engine/platform/Guid.h"
#include "engine/platform/Json.h"
#include "foundation/save/SavesYG.h"
#include "singing_mode/kit/SingingCatalog.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

// Built from the test data folder's parent, so the script is found whatever folder the test is
// started in.
const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "singing_mode" / "e2e" / "buy_place_hatch.input";

std::string RunGame(const testing_support::TempFolder& dir, int seconds, bool withScript) {
    // The fixed seed keeps both runs repeatable. The paths are quoted because they may contain
    // spaces.
    const testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --scene 21 --seconds " + std::to_string(seconds) + " --seed 3 --data-dir \"" + dir.path().string() + "\"" +
            (withScript ? " --input \"" + kScript.string() + "\"" : std::string()),
        dir.path());
    // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
    // here and its log is still handed back.
    EXPECT_EQ(run.exitCode, 0) << run.log;
    return run.log;
}

// Adds up the first capture group of every match, which has to be a whole number; a text without
// matches gives 0.
int SumOf(const std::string& text, const std::regex& line) {
    int sum = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1]);
    return sum;
}

TEST(BuyPlaceHatchRunTest, TwoBoughtEggsBecomeOneBarEggAndOneCreaturePickedUpAndBothComeBackUnchanged) {
    testing_support::TempFolder dir;
    std::string output = RunGame(dir, 70, true);

    std::regex bought(R"(Куплено \w+ яйцо за (\d+) монет)");
    int purchases = int(std::distance(std::sregex_iterator(output.begin(), output.end(), bought), std::sregex_iterator()));
    EXPECT_EQ(purchases, 2) << output;
    int paid = SumOf(output, bought);
    // Captures only the gain in brackets, not the new balance in front of it.
    int collected = SumOf(output, std::regex(R"(Новый баланс: -?\d+ \(\+(\d+)\))"));

    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    EXPECT_GT(collected, 0) << output;
    // Ties the record to the log: from the starting 2500, paying 300 and collecting 120, for
    // instance, would have to leave 2320.
    EXPECT_EQ(saved.playerData.balanceSingsZumbrel, 2500 - paid + collected);

    // Of the two eggs bought, one is still an egg and the other has hatched. HasSpawned is 0 for
    // both, as they lie in the bar and not in the world.
    ASSERT_EQ(saved.LoadInt("Eggs"), 1);
    EXPECT_EQ(saved.LoadInt("Egg_0_HasSpawned"), 0);
    ASSERT_EQ(saved.LoadInt("Zumbrels"), 1);
    EXPECT_EQ(saved.LoadInt("Zumbrel_0_HasSpawned"), 0);
    float size = saved.LoadFloat("Zumbrel_0_Size");
    EXPECT_GE(size, 2.0f);
    EXPECT_LE(size, 8.0f);
    // The income is the template's with the variant bonus once.
    singing::SingingCatalog catalog = singing::SingingCatalog::Load();
    auto creature = catalog.Creature(saved.LoadInt("Zumbrel_0_Id"));
    ASSERT_TRUE(creature);
    int base = creature->data.Income;
    int variant = saved.LoadInt("Zumbrel_0_Variant");
    int income = saved.LoadInt("Zumbrel_0_Income");
    // With a base of 10 and a size of 2.5, variant 0 earns 10 and variant 1 earns 10 + floor(25) =
    // 35. A bonus applied again on saving or loading would break the equation.
    EXPECT_EQ(income, base + variant * int(std::floor(size * float(base))));
    // Income is collected in whole portions, so a remainder would mean that some payment used
    // another rate.
    EXPECT_EQ(collected % income, 0) << collected << " of " << income << "/s";

    std::string eggId = saved.LoadString("Egg_0_UniqueId");
    std::string creatureId = saved.LoadString("Zumbrel_0_UniqueId");
    EXPECT_TRUE(engine::Guid::IsWellFormed(eggId)) << eggId;
    EXPECT_TRUE(engine::Guid::IsWellFormed(creatureId)) << creatureId;
    EXPECT_NE(eggId, creatureId);

    // A second start restores both into the bar and writes nothing.
    std::string again = RunGame(dir, 3, false);
    EXPECT_NE(again.find(eggId + "??"), std::string::npos) << again;
    EXPECT_EQ(again.find("Загрузка не удалась"), std::string::npos) << again;
    const YG::SavesYG reloaded = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(reloaded.idSave, saved.idSave);
    // Flattens a list to key=value pairs in stored order, so a changed, missing, added or moved
    // entry shows up as a text difference.
    auto text = [](const auto& list) {
        std::string out;
        for (const auto& item : list) out += item.key + "=" + engine::json::Dump(engine::json::Json(item.value), 0) + ";";
        return out;
    };
    EXPECT_EQ(text(reloaded.intData), text(saved.intData));
    EXPECT_EQ(text(reloaded.floatData), text(saved.floatData));
    EXPECT_EQ(text(reloaded.stringData), text(saved.stringData));
}

}  // namespace
