/*
 * Checks the JSON writer and reader of the save record against each other, against a golden file
 * and against hand-made texts. The writer turns a SavesYG into text; the reader fills an already
 * built SavesYG from parsed JSON and notes each difficulty in a SaveReadReport. A member the text
 * does not supply therefore keeps the value its constructor gave it, which is what many
 * expectations rely on. Most tests go through ReadText, which parses, reads into a fresh record
 * and hands the report back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/SavesYG.h"

using namespace YG;
using engine::json::Json;

namespace {

// Binary mode keeps line ends as they are on disk, so the comparison is byte for byte. A file that
// cannot be opened gives an empty string, which then fails the comparison.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads `text` into a fresh record; fails the test when it is not a JSON object.
SavesYG ReadText(const std::string& text, SaveReadReport* reportOut = nullptr) {
    SavesYG out;
    SaveReadReport report;
    auto json = engine::json::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    // A text that does not parse has already failed the test by now; the caller gets an untouched
    // default record and the test goes on.
    if (json) {
        EXPECT_TRUE(SaveJsonReader::Read(*json, out, report));
    }
    if (reportOut) *reportOut = report;
    return out;
}

// A fresh record's JSON with one member replaced (or removed when `value` is discarded), at a path
// of object members.
std::string FreshWith(std::initializer_list<const char*> path, const Json& value, bool remove = false) {
    Json root = *engine::json::Parse(SaveJsonWriter::ToText(SavesYG{}));
    Json* at = &root;
    // The last name is held back so that the walk stops at its parent, the only place it can be
    // erased or set. For {"playerData", "wallet"} the walk ends at playerData and wallet is
    // changed there.
    auto last = path.end() - 1;
    for (auto it = path.begin(); it != last; ++it) at = &(*at)[*it];
    // The flag alone decides; value is not looked at when a member is removed, so those callers
    // pass {}.
    if (remove)
        at->erase(*last);
    else
        (*at)[*last] = value;
    return root.dump();
}

}  // namespace

// Pins the exact text of a default record. A changed default, member name, member order or number
// format fails here and calls for a new golden file.
TEST(SaveJsonTest, FreshRecordMatchesTheGoldenFile) {
    const std::filesystem::path golden = std::filesystem::path(ZUMBREL_TEST_DATA_DIR) / "foundation/fresh_save.json";
    const std::string actual = SaveJsonWriter::ToText(SavesYG{});
    const std::string expected = ReadFile(golden);
    if (actual != expected) {
        // The text is too long to read in a test log, so it goes to a file that can be compared
        // with the golden one.
        auto out = std::filesystem::temp_directory_path() / "fresh_save.actual.json";
        std::ofstream(out, std::ios::binary) << actual;
        FAIL() << "The fresh record's text differs from " << golden << "; the actual text is in " << out;
    }
}

// Fills the record with values that are easy to lose on the way: integers beyond double precision,
// floats without an exact decimal, control characters, non-Latin text and nested lists.
TEST(SaveJsonTest, FilledRecordSurvivesAWriteAndARead) {
    SavesYG saves;
    saves.idSave = 41;
    saves.playerData.gender = Gender::Women;
    // 2^53 + 1 is the first positive integer a double cannot hold. Passing through a double would
    // turn 9007199254740993 into 9007199254740992.
    saves.playerData.lastRewardTime = (int64_t(1) << 53) + 1;
    // Widened to double this is 0.10000000149..., so the writer has to format it as a float to get
    // the short 0.1.
    saves.playerData.bestTimePogo1 = 0.1f;
    saves.playerData.laserWallBlockTime = 1e-7f;
    saves.playerData.multiplierMoney = 1.5e38f;
    saves.playerData.cards = {1, 2, 3, 4};
    saves.playerData.rewardGiveDays[6] = true;
    saves.playerData.petsStorage.pets = {{7, 2, true}, {9, 0, false}};
    saves.playerData.activeEvents = {{WorldEventType::Candy, 12.5f}};
    saves.playerData.eventQueue = {WorldEventType::Rainbow, WorldEventType::Bloodmire};
    saves.playerData.LastExitTimeKey = "2026-03-14T09:30:00.0000000+03:00";
    saves.playerData.collectedMemes = {"tralala", "Привет"};
    saves.playerData.currentWing = "say \"hi\"\n\t\\ \x01";
    // The byte 0xff cannot occur in UTF-8. It is the one value here that does not come back as it
    // was: the writer puts U+FFFD in its place.
    saves.strExample = "broken \xff byte";
    saves.longData = {{"big", INT64_MIN}, {"bigger", INT64_MAX}};
    saves.floatData = {{"f", 0.3f}};
    saves.baseData.zumbrelsId[17] = "bombardino";
    saves.baseData.moneysId[0] = 2147483647;
    auto weapon = std::make_shared<WeaponData>();
    weapon->weaponId = 3;
    weapon->currentLvl = 4;
    weapon->isNull = false;
    // One object serves as both the list entry and the current weapon.
    saves.weaponInventory.weapons = {weapon};
    saves.weaponInventory.currentWeaponData = weapon;

    const std::string text = SaveJsonWriter::ToText(saves);
    // The comma is part of the search so that the number must end there; 0.10000000149 would not
    // match.
    EXPECT_NE(text.find("\"bestTimePogo1\": 0.1,"), std::string::npos);
    EXPECT_NE(text.find("\"lastRewardTime\": 9007199254740993,"), std::string::npos);

    SaveReadReport report;
    SavesYG back = ReadText(text, &report);
    EXPECT_TRUE(report.Clean()) << report.Summary();
    // Comparing the second text with the first covers every member the writer puts out, including
    // those not checked one by one below. The replaced byte does no harm, as both texts already
    // hold U+FFFD.
    EXPECT_EQ(SaveJsonWriter::ToText(back), text);
    EXPECT_EQ(back.playerData.lastRewardTime, (int64_t(1) << 53) + 1);
    EXPECT_EQ(back.playerData.bestTimePogo1, 0.1f);
    EXPECT_EQ(back.playerData.laserWallBlockTime, 1e-7f);
    EXPECT_EQ(back.playerData.multiplierMoney, 1.5e38f);
    EXPECT_EQ(back.longData[0].value, INT64_MIN);
    EXPECT_EQ(back.playerData.gender, Gender::Women);
    EXPECT_EQ(back.playerData.collectedMemes[1], "Привет");
    EXPECT_EQ(back.playerData.currentWing, "say \"hi\"\n\t\\ \x01");
    EXPECT_EQ(back.strExample, "broken \uFFFD byte");
    EXPECT_EQ(back.playerData.eventQueue[1], WorldEventType::Bloodmire);
    ASSERT_EQ(back.weaponInventory.weapons.size(), 1u);
    EXPECT_EQ(back.weaponInventory.weapons[0]->currentLvl, 4);
}

// A fresh record has a null current weapon, but it is written as an object and so comes back
// non-null. After a load, "no weapon" has to be told by isNull, not by the pointer.
TEST(SaveJsonTest, NoneWeaponReadsBackPresentWithDefaults) {
    SavesYG back = ReadText(SaveJsonWriter::ToText(SavesYG{}));
    ASSERT_NE(back.weaponInventory.currentWeaponData, nullptr);
    EXPECT_EQ(back.weaponInventory.currentWeaponData->currentLvl, 1);
    EXPECT_TRUE(back.weaponInventory.currentWeaponData->isNull);
    EXPECT_EQ(back.weaponInventory.currentWeaponData->weapon, nullptr);
}

// JSON has no notation for NaN or infinity; writing them as they are would make the whole record
// unreadable.
TEST(SaveJsonTest, NonFiniteFloatsAreWrittenAsZero) {
    SavesYG saves;
    saves.settings.volume = std::numeric_limits<float>::quiet_NaN();
    saves.settings.musicVolume = -std::numeric_limits<float>::infinity();
    SavesYG back = ReadText(SaveJsonWriter::ToText(saves));
    EXPECT_EQ(back.settings.volume, 0.0f);
    EXPECT_EQ(back.settings.musicVolume, 0.0f);
}

// Each row reads one text into a fresh record and checks both the fields and the exact number of
// problems. Missing members, unknown members and null members are normal and count as none; a
// value that has to be dropped, cut, padded or limited counts.
TEST(SaveJsonTest, ReadingIsTolerant) {
    struct Case {
        const char* name;
        std::string text;
        size_t problems;
        std::function<void(const SavesYG&)> check;
    };
    const Case cases[] = {
        {"missing members keep their defaults", FreshWith({"playerData", "balanceSingsZumbrel"}, {}, true), 0,
         [](const SavesYG& s) { EXPECT_EQ(s.playerData.balanceSingsZumbrel, 2500); }},
        {"a missing nested record keeps its defaults", FreshWith({"playerData", "wallet"}, {}, true), 0,
         [](const SavesYG& s) { EXPECT_EQ(s.playerData.wallet.money, 2500); }},
        {"an old save with only a few members", R"({"idSave": 3, "playerData": {"balance": 70}})", 0,
         [](const SavesYG& s) {
             EXPECT_EQ(s.idSave, 3);
             EXPECT_EQ(s.playerData.balance, 70);
             EXPECT_EQ(s.playerData.laserWallBlockTime, 60.0f);
             EXPECT_EQ(s.playerData.inventoryData.items, std::vector<std::string>{"baseball_bat"});
             // Nothing in the text mentions the weapon, so the pointer stays null here, unlike
             // after reading a fully written record.
             EXPECT_EQ(s.weaponInventory.currentWeaponData, nullptr);
         }},
        {"unknown members are ignored", R"({"future": [1, 2], "playerData": {"balance": 9, "hat": "red"}})", 0,
         [](const SavesYG& s) { EXPECT_EQ(s.playerData.balance, 9); }},
        {"null keeps the default", R"({"playerData": {"diamond": null, "wallet": null}, "strExample": null})", 0,
         [](const SavesYG& s) {
             EXPECT_EQ(s.playerData.diamond, 15);
             EXPECT_EQ(s.playerData.wallet.money, 2500);
             EXPECT_EQ(s.strExample, "Hello!");
         }},
        {"wrong types keep the default",
         R"({"idSave": "7", "playerData": {"balance": 1.5, "diamond": true, "parachuteEquiped": 0,
             "wallet": [1], "memes": {"a": 1}, "currentWing": 5}})",
         7,
         [](const SavesYG& s) {
             // Seven members are mistyped and each one counts: idSave, balance, diamond,
             // parachuteEquiped, wallet, memes and currentWing. 1.5 is wrong for an integer
             // because it is not whole, and 0 is not taken as false.
             EXPECT_EQ(s.idSave, 0);
             EXPECT_EQ(s.playerData.balance, 500);
             EXPECT_EQ(s.playerData.diamond, 15);
             EXPECT_TRUE(s.playerData.parachuteEquiped);
             EXPECT_EQ(s.playerData.wallet.money, 2500);
             EXPECT_TRUE(s.playerData.memes.empty());
             EXPECT_EQ(s.playerData.currentWing, "");
         }},
        // A 32-bit field beyond its range reads as its limit; a wider one keeps its default.
        {"integers out of range", R"({"idSave": 2147483648, "playerData": {"lastRewardTime": 1e30, "balance": -3e9}})",
         3,
         [](const SavesYG& s) {
             // 2147483648 is one above the 32-bit maximum and -3e9 lies below the minimum, so both
             // stop at the nearer limit. 1e30 does not fit 64 bits either, and that field falls
             // back to its default of 0.
             EXPECT_EQ(s.idSave, INT32_MAX);
             EXPECT_EQ(s.playerData.balance, INT32_MIN);
             EXPECT_EQ(s.playerData.lastRewardTime, 0);
         }},
        {"whole-number floats are taken as integers", R"({"idSave": 12.0})", 0,
         [](const SavesYG& s) { EXPECT_EQ(s.idSave, 12); }},
        {"a short fixed array is padded", R"({"baseData": {"zumbrelsId": ["a", "b"]}, "playerData": {"cards": []}})",
         2,
         [](const SavesYG& s) {
             // A short array is one problem however many entries are missing, so the two arrays
             // here make 2.
             EXPECT_EQ(s.baseData.zumbrelsId[0], "a");
             EXPECT_EQ(s.baseData.zumbrelsId[1], "b");
             EXPECT_EQ(s.baseData.zumbrelsId[17], "");
             EXPECT_EQ(s.playerData.cards, (std::array<int32_t, 4>{0, 0, 0, 0}));
         }},
        {"a long fixed array is cut", R"({"bonusInventory": {"inventory": [1, 2, 3, 4, 5, 6]}})", 1,
         [](const SavesYG& s) { EXPECT_EQ(s.bonusInventory.inventory, (std::array<int32_t, 4>{1, 2, 3, 4})); }},
        {"a bad entry of a fixed array keeps its default", R"({"bonusInventory": {"inventory": [1, "x", 3, 4]}})", 1,
         [](const SavesYG& s) { EXPECT_EQ(s.bonusInventory.inventory, (std::array<int32_t, 4>{1, 5, 3, 4})); }},
        {"an empty stored list stays empty",
         R"({"playerData": {"playerCloth": {"buyCloths": []}, "inventoryData": {"items": []}}})", 0,
         [](const SavesYG& s) {
             // An empty list is a stored value, not a missing one: the default "baseball_bat" must
             // not come back to a player whose items are gone.
             EXPECT_TRUE(s.playerData.playerCloth.buyCloths.empty());
             EXPECT_TRUE(s.playerData.inventoryData.items.empty());
         }},
        {"a stored list replaces the default", R"({"playerData": {"playerCloth": {"buyCloths": [3]}}})", 0,
         [](const SavesYG& s) { EXPECT_EQ(s.playerData.playerCloth.buyCloths, std::vector<int32_t>{3}); }},
        {"bad list entries are dropped",
         R"({"playerData": {"memes": [1, "two", 3, null], "pets": 4,
             "petsStorage": {"pets": [{"petId": 5}, 7, {"petId": "x", "slotId": 2}]}}})",
         4,
         [](const SavesYG& s) {
             // Lists close up when an entry is dropped, so 3 moves to index 1. In a fixed array a
             // bad entry keeps its slot and default instead, because there the index has a
             // meaning.
             EXPECT_EQ(s.playerData.memes, (std::vector<int32_t>{1, 3}));
             ASSERT_EQ(s.playerData.petsStorage.pets.size(), 2u);
             EXPECT_EQ(s.playerData.petsStorage.pets[0].petId, 5);
             // An object with one bad member is kept: petId "x" falls back to 0 while slotId 2 is
             // still read. The bare 7 before it is dropped, which makes this the second pet.
             EXPECT_EQ(s.playerData.petsStorage.pets[1].petId, 0);
             EXPECT_EQ(s.playerData.petsStorage.pets[1].slotId, 2);
         }},
        {"weapon asset references are ignored",
         R"({"weaponInventory": {"weapons": [{"weaponId": 2, "weapon": {"instanceID": 991}, "isNull": false}]}})", 0,
         [](const SavesYG& s) {
             ASSERT_EQ(s.weaponInventory.weapons.size(), 1u);
             EXPECT_EQ(s.weaponInventory.weapons[0]->weaponId, 2);
             // The reference is skipped without a problem, so a loaded weapon has only its id to
             // be found by until something sets the pointer.
             EXPECT_EQ(s.weaponInventory.weapons[0]->weapon, nullptr);
             EXPECT_EQ(s.weaponInventory.weapons[0]->damageMultiplier, 1.0f);
         }},
        {"enumerations keep any stored integer", R"({"playerData": {"gender": 2, "eventQueue": [3, 0]}})", 0,
         [](const SavesYG& s) {
             // Enumerations are stored by number, 2 for Women and 3 for Candy, so renumbering the
             // enumerators would change the meaning of existing saves.
             EXPECT_EQ(s.playerData.gender, Gender::Women);
             EXPECT_EQ(s.playerData.eventQueue, (std::vector<WorldEventType>{WorldEventType::Candy, WorldEventType::Standard}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new report for each row, so that problem counts do not add up across rows.
        SaveReadReport report;
        SavesYG s = ReadText(c.text, &report);
        EXPECT_EQ(report.problemCount, c.problems) << report.Summary();
        c.check(s);
    }
}

// The path gives the nested member names, with a zero-based index for a list entry: "x" is the
// second meme, hence memes[1]. Problems are listed in the order they were met.
TEST(SaveJsonTest, ProblemsNameWhereTheyAre) {
    SaveReadReport report;
    ReadText(R"({"playerData": {"cards": [1, 2, 3, 4, 5], "memes": [1, "x"]}})", &report);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0], "playerData.cards: too many entries, extra cut");
    EXPECT_EQ(report.problems[1], "playerData.memes[1]: wrong type, entry dropped");
}

// The four texts are valid JSON, so Parse succeeds and it is Read that has to refuse them.
TEST(SaveJsonTest, OnlyAnObjectIsARecord) {
    for (const char* text : {"[]", "5", "\"text\"", "null"}) {
        SCOPED_TRACE(text);
        SavesYG out;
        // 9 differs from the default 0, so the last check shows that a refused read neither fills
        // nor resets the record.
        out.idSave = 9;
        SaveReadReport report;
        EXPECT_FALSE(SaveJsonReader::Read(*engine::json::Parse(text), out, report));
        EXPECT_EQ(out.idSave, 9);
    }
}
