// The singing mode's presents and shops played by the real program: a headless run from the boot
// scene on a record with two creatures in the bar, driven by
// tests/singing_mode/e2e/presents_and_shops.input (the start scene's singing button, presents 1
// and 2, the sale store's first row and "Sell all", a missed-egg card), then the record and the
// analytics journal it left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>


#include "engine/platform/Json.h"
#include "foundation/save/SavesYG.h"
#include "singing_mode/kit/SingingCatalog.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "singing_mode" / "e2e" / "presents_and_shops.input";

// A record whose singing bar holds the first two creature templates, each at size 3.
bool WriteTwoBarCreatures(const testing_support::TempFolder& dir) {
    singing::SingingCatalog catalog = singing::SingingCatalog::Load();
    if (catalog.creatures.size() < 2) return false;
    YG::SavesYG saves;
    saves.SaveInt("Zumbrels", 2);
    for (int i = 0; i < 2; ++i) {
        const auto& creature = *catalog.creatures[size_t(i)];
        const std::string p = "Zumbrel_" + std::to_string(i);
        saves.SaveInt(p + "_Id", creature.data.Id);
        saves.SaveString(p + "_UniqueId", "00000000-0000-4000-8000-00000000000" + std::to_string(i + 1));
        saves.SaveInt(p + "_Rarity", int32_t(creature.rarity));
        saves.SaveInt(p + "_Variant", 0);
        saves.SaveInt(p + "_Income", creature.data.Income);
        saves.SaveFloat(p + "_Size", 3);
        saves.SaveInt(p + "_HasSpawned", 0);
    }
    return testing_support::StoreRecord(dir.path(), saves);
}

TEST(PresentsAndShopsRunTest, PresentsGiveEggsTheStoreBuysBothCreaturesAndAMissedEggIsClaimed) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(WriteTwoBarCreatures(dir));
    const testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --scene 0 --seconds 70 --seed 3 --input \"" + kScript.string() + "\" --data-dir \"" + dir.path().string() + "\"",
        dir.path());
    const std::string& output = run.log;
    ASSERT_EQ(run.exitCode, 0) << output;

    std::vector<std::string> events;
    std::ifstream journal(dir.File("analytics.jsonl"));
    for (std::string line; std::getline(journal, line);)
        if (auto json = engine::json::Parse(line); json && json->value("type", "") == "event") events.push_back(json->value("name", ""));
    for (const char* name : {"Game_SingsZumbrel", "GetFreeEgg_0_SingsZumbrel", "GetFreeEgg_1_SingsZumbrel"})
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name << "\n" << output;

    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    // The store opened once with both creatures: one sale by its row, one by "Sell all".
    std::regex paid(R"(выдано: (\d+))");
    int sales = 0, takings = 0;
    for (std::sregex_iterator it(output.begin(), output.end(), paid), end; it != end; ++it, ++sales) takings += std::stoi((*it)[1]);
    EXPECT_EQ(sales, 3) << output;
    EXPECT_GT(takings, 0);
    EXPECT_NE(output.find("Sale store opened: 2 creatures"), std::string::npos) << output;

    // Both presents' eggs and the claimed one are in the bar; both creatures are gone, paid for.
    EXPECT_EQ(saved.LoadInt("Zumbrels"), 0) << output;
    ASSERT_EQ(saved.LoadInt("Eggs"), 3) << output;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(saved.LoadInt("Egg_" + std::to_string(i) + "_HasSpawned"), 0) << i;
    EXPECT_NE(saved.LoadString("Egg_0_UniqueId"), saved.LoadString("Egg_1_UniqueId"));
    EXPECT_NE(saved.LoadString("Egg_1_UniqueId"), saved.LoadString("Egg_2_UniqueId"));
    EXPECT_EQ(saved.playerData.balanceSingsZumbrel, 2500 + takings) << output;
}

}  // namespace
