// The hub character's weapons and clothes played end to end by the real program, driven by
// tests/hub_character/e2e/fight_and_dress.input on a fresh data folder: from the boot scene into
// build index 2, the girl chosen on the gender page, cloth 2 bought at its shop, weapon 2 picked
// up, both attacks swung and the bare hands taken again. A second run stands in the hub for 5 s.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "hub_character" / "e2e" / "fight_and_dress.input";

std::vector<int> WeaponIds(const YG::SavesYG& saved) {
    std::vector<int> ids;
    for (const auto& w : saved.weaponInventory.weapons) ids.push_back(w ? w->weaponId : -1);
    return ids;
}

// The gender and outfit events in the analytics journal, in order.
std::vector<std::string> ClothEvents(const testing_support::TempFolder& dir) {
    const std::string journal = testing_support::ReadFileBytes(dir.path() / "analytics.jsonl");
    std::vector<std::string> names;
    const std::regex name(R"re("(SetGirlGender|SetManGender|SelectGender|BuyTigerCloth)")re");
    for (auto it = std::sregex_iterator(journal.begin(), journal.end(), name); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(FightAndDressRunTest, TheGirlBuysTheTigerOutfitPicksUpTheSwordAndTheHubRemembersThem) {
    testing_support::TempFolder dir;
    const std::string data = " --data-dir \"" + dir.path().string() + "\"";
    const testing_support::ProgramRun first = testing_support::RunProgram(
        "--headless --scene 0 --seconds 60 --seed 4 --input \"" + kScript.string() + "\"" + data, dir.path());
    ASSERT_EQ(first.exitCode, 0) << first.log;

    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(saved.playerData.gender, YG::Gender::Women);
    EXPECT_EQ(saved.playerData.playerCloth.cloth, 2);
    EXPECT_EQ(saved.playerData.playerCloth.buyCloths, (std::vector<int32_t>{0, 16, 2}));
    EXPECT_EQ(saved.playerData.balance, 500 - 350);
    EXPECT_EQ(WeaponIds(saved), (std::vector<int>{0, 2}));
    ASSERT_TRUE(saved.weaponInventory.currentWeaponData);
    EXPECT_EQ(saved.weaponInventory.currentWeaponData->weaponId, 0);
    EXPECT_EQ(ClothEvents(dir), (std::vector<std::string>{"SetGirlGender", "SelectGender", "BuyTigerCloth"}));
    EXPECT_EQ(Count(first.log, "Вторая атака - установлено время перезарядки: "), 1) << first.log;

    // Loading equips the last saved weapon; the gender is not asked again.
    const testing_support::ProgramRun second =
        testing_support::RunProgram("--headless --scene 2 --seconds 5 --seed 4" + data, dir.path());
    ASSERT_EQ(second.exitCode, 0) << second.log;
    const YG::SavesYG again = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(WeaponIds(again), (std::vector<int>{0, 2}));
    ASSERT_TRUE(again.weaponInventory.currentWeaponData);
    EXPECT_EQ(again.weaponInventory.currentWeaponData->weaponId, 2);
    EXPECT_EQ(again.playerData.playerCloth.cloth, 2);
    EXPECT_EQ(second.log.find("Page 'ChooseGender' opened"), std::string::npos);
}
