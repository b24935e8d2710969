// The hub character played end to end by the real program: from the boot scene through the start
// scene's hub button into build index 2, on a record whose three vehicles are still locked, driven
// by tests/hub_character/e2e/ride.input: the pickups, the bicycle, the ladder, the zip line, the
// umbrella and the pogo stick. Then the record and the analytics it left on the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "foundation/save/SavesYG.h"
#include "scenes/HubCharacterScene.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "hub_character" / "e2e" / "ride.input";

// Runs the script once over `dir`; returns the log.
std::string RunRide(const testing_support::TempFolder& dir) {
    const testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --scene 0 --seconds 40 --seed 3 --input \"" + kScript.string() + "\" --data-dir \"" + dir.path().string() + "\"",
        dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    return run.log;
}

// The pickup names in the analytics journal, in order.
std::vector<std::string> PickupEvents(const testing_support::TempFolder& dir) {
    const std::string journal = testing_support::ReadFileBytes(dir.path() / "analytics.jsonl");
    std::vector<std::string> names;
    const std::regex name(R"re("(PogoStickPickup|ParachutePickup|BicyclePickup)")re");
    for (auto it = std::sregex_iterator(journal.begin(), journal.end(), name); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

}  // namespace

TEST(RideRunTest, ThePickupsUnlockTheVehiclesOnceAndTheRideUsesThemAll) {
    testing_support::TempFolder dir;
    {
        YG::SavesYG seed;
        seed.playerData.pogoStickEquiped = false;
        seed.playerData.bicycleEquiped = false;
        seed.playerData.parachuteEquiped = false;
        seed.playerData.gender = YG::Gender::Man;
        ASSERT_TRUE(testing_support::StoreRecord(dir.path(), seed));
    }

    const std::string log = RunRide(dir);
    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    EXPECT_TRUE(saved.playerData.pogoStickEquiped);
    EXPECT_TRUE(saved.playerData.bicycleEquiped);
    EXPECT_TRUE(saved.playerData.parachuteEquiped);
    const std::vector<int32_t>& ids = saved.hideTriggers.triggers;
    for (int id : {scenes::kHubPogoPickupId, scenes::kHubUmbrellaPickupId, scenes::kHubBicyclePickupId})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
    EXPECT_EQ(PickupEvents(dir),
              (std::vector<std::string>{"PogoStickPickup", "ParachutePickup", "ParachutePickup", "BicyclePickup"}));
    EXPECT_NE(log.find("Установлен контроллер: Default"), std::string::npos);
    EXPECT_NE(log.find("Игрок коснулся земли - включаем партикл"), std::string::npos);  // the pogo stick landed
    EXPECT_NE(log.find("Луч велосипеда попал"), std::string::npos);
    EXPECT_NE(log.find("Луч велосипеда не попал"), std::string::npos);  // the bicycle's hop

    // The same spots again: every pickup stays hidden and sends nothing more.
    RunRide(dir);
    EXPECT_EQ(PickupEvents(dir).size(), 4u);
    const YG::SavesYG again = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(again.hideTriggers.triggers.size(), 3u);
}
