// The tower played end to end by the real program: from the boot scene on a fresh data folder,
// driven by tests/minigames/e2e/tower_climb.input (the start scene's tower button, the climb to
// the finish, the fall, the cheaper world case), then the record and the analytics it left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>


#include "engine/platform/Json.h"
#include "foundation/save/SavesYG.h"
#include "minigames/drevik/PetCollection.h"
#include "minigames/pets/PetCatalog.h"
#include "foundation/texts/TextCatalog.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "minigames" / "e2e" / "tower_climb.input";


TEST(TowerClimbRunTest, TheClimbPaysAWinBanksItsCoinsAndTheCheaperCaseGivesOneEquippedPet) {
    testing_support::TempFolder dir;
    const testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --scene 0 --seconds 75 --seed 3 --input \"" + kScript.string() + "\" --data-dir \"" + dir.path().string() + "\"",
        dir.path());
    const std::string& output = run.log;
    ASSERT_EQ(run.exitCode, 0) << output;
    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());

    std::filesystem::path journal = dir.path() / "analytics.jsonl";
    int finishes = testing_support::CountAnalyticsEvents(journal, "Game_Plendor_End");
    EXPECT_GE(finishes, 1) << output;
    EXPECT_EQ(saved.playerData.winDrevikBalance, finishes);
    EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, "Game_Drevik"), 1);
    EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, "Game_Drevik_OpenCasePet"), 1);

    // Every credit of the tower wallet is logged "(+N)"; the wins are its +1 credits of wins.
    std::filesystem::path data = foundation::TextCatalog::DefaultDataDirectory();
    auto pets = minigames::PetCatalog::Load(data);
    auto cases = minigames::LoadPetCollections(data / "drevik" / "cases.json", pets);
    ASSERT_GT(cases.size(), 3u);
    const minigames::PetCollection& cheap = *cases[3];
    int credited = 0;
    std::regex line(R"(Старый баланс: -?\d+ \| Новый баланс: -?\d+ \(\+(\d+)\))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        credited += std::stoi((*it)[1]);
    int banked = credited - finishes;
    EXPECT_GT(banked, cheap.price);
    EXPECT_EQ(saved.playerData.drevikBalance, banked - cheap.price) << output;

    ASSERT_EQ(saved.playerData.petsStorage.pets.size(), 1u) << output;
    const YG::PetInSave& pet = saved.playerData.petsStorage.pets[0];
    EXPECT_TRUE(pet.isEquiped);
    bool fromCase = false;
    for (const auto& p : cheap.collection) fromCase = fromCase || p->id == pet.petId;
    EXPECT_TRUE(fromCase) << pet.petId;
}

}  // namespace
