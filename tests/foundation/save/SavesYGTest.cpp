/*
 * Tests the record's key-value storage, where ordered lists are what gets written to JSON and
 * lookup tables answer the loads. The tables are filled from the lists once per record, at the
 * latest by its first save or load, and each save must leave list and table in agreement. The
 * tests compare the lists through Pairs and the tables through the Load calls, also for records
 * that were read from text or assigned over another.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/SavesYG.h"

using namespace YG;

namespace {

// Standard pairs can be compared and printed by the test library directly, with the order of the
// list kept.
template <class T>
std::vector<std::pair<std::string, T>> Pairs(const std::vector<SaveItem<T>>& list) {
    std::vector<std::pair<std::string, T>> out;
    for (const auto& item : list) out.emplace_back(item.key, item.value);
    return out;
}

// Returns a record as a load leaves it: lists filled by the reader, no save or load called on it
// yet.
SavesYG ReadBack(const SavesYG& saves) {
    SavesYG out;
    SaveReadReport report;
    SaveJsonReader::Read(*engine::json::Parse(SaveJsonWriter::ToText(saves)), out, report);
    return out;
}

}  // namespace

TEST(SavesYGTest, KeysKeepTheOrderOfTheirFirstStore) {
    SavesYG s;
    s.SaveInt("first", 1);
    s.SaveInt("second", 2);
    // Storing a known key changes its value in place; "first" stays ahead of "second" and no third
    // entry appears.
    s.SaveInt("first", 3);
    EXPECT_EQ(Pairs(s.intData), (std::vector<std::pair<std::string, int32_t>>{{"first", 3}, {"second", 2}}));
    EXPECT_EQ(s.LoadInt("first"), 3);
}

TEST(SavesYGTest, AbsentKeysReadAsZeroOrEmpty) {
    SavesYG s;
    s.SaveInt("n", 4);
    EXPECT_EQ(s.LoadInt("never"), 0);
    // "n" exists only as an integer, and the other kinds do not see or convert it.
    EXPECT_EQ(s.LoadFloat("n"), 0.0f);
    EXPECT_EQ(s.LoadString("n"), "");
}

TEST(SavesYGTest, EachKindHasItsOwnList) {
    SavesYG s;
    s.SaveInt("Eggs", 2);
    s.SaveFloat("Egg_0_SpawnTimer", 0.1f);
    s.SaveString("Egg_0_Id", "egg_gold");
    s.SaveString("Egg_0_Id", "egg_blue");
    EXPECT_EQ(s.intData.size(), 1u);
    EXPECT_EQ(Pairs(s.floatData), (std::vector<std::pair<std::string, float>>{{"Egg_0_SpawnTimer", 0.1f}}));
    EXPECT_EQ(Pairs(s.stringData), (std::vector<std::pair<std::string, std::string>>{{"Egg_0_Id", "egg_blue"}}));
    EXPECT_EQ(s.LoadFloat("Egg_0_SpawnTimer"), 0.1f);
    EXPECT_EQ(s.LoadString("Egg_0_Id"), "egg_blue");
}

TEST(SavesYGTest, RefillKeepsTheLaterValueOfADuplicateAtItsFirstPlace) {
    SavesYG s;
    s.intData = {{"a", 1}, {"b", 2}, {"a", 5}};
    s.InitializeCache();
    // The fill meets a = 1 and then a = 5; the later value wins, but "a" keeps its place before
    // "b".
    EXPECT_EQ(s.LoadInt("a"), 5);
    // Filling is done once per record: a later change of the list is not read again.
    s.intData.push_back({"c", 9});
    s.InitializeCache();
    EXPECT_EQ(s.LoadInt("c"), 0);
    s.SaveInt("b", 7);
    // The save leaves just the keys the tables know: the doubled "a" is now one entry, and "c",
    // pushed straight into the list after the fill, is gone. Code that edits a list directly after
    // the first use loses its change this way.
    EXPECT_EQ(Pairs(s.intData), (std::vector<std::pair<std::string, int32_t>>{{"a", 5}, {"b", 7}}));
}

TEST(SavesYGTest, AWriteToALoadedOrReplacedRecordKeepsTheStoredEntries) {
    SavesYG before;
    before.SaveInt("Eggs", 3);
    before.SaveInt("Zumbrels", 2);
    before.SaveFloat("Egg_0_PositionX", 1.5f);
    before.SaveString("Egg_0_Id", "egg");
    // Set directly on the list, to show that long entries survive saves of the other kinds.
    before.longData = {{"ticks", int64_t(1) << 60}};

    // A record read from the stored text (or put in place of the live one) has never filled its
    // lookup tables; its first write must still see every stored key.
    SavesYG loaded = ReadBack(before);
    loaded.SaveInt("Eggs", 4);
    loaded.SaveFloat("Egg_1_PositionX", 2.0f);
    loaded.SaveString("Egg_1_Id", "egg2");
    EXPECT_EQ(Pairs(loaded.intData), (std::vector<std::pair<std::string, int32_t>>{{"Eggs", 4}, {"Zumbrels", 2}}));
    EXPECT_EQ(loaded.LoadFloat("Egg_0_PositionX"), 1.5f);
    EXPECT_EQ(loaded.LoadString("Egg_0_Id"), "egg");
    EXPECT_EQ(loaded.floatData.size(), 2u);
    EXPECT_EQ(loaded.stringData.size(), 2u);
    EXPECT_EQ(Pairs(ReadBack(loaded).longData), (std::vector<std::pair<std::string, int64_t>>{{"ticks", int64_t(1) << 60}}));

    SavesYG live;
    // This fills live's tables with Eggs = 1. The assignment below has to replace them too; with
    // stale tables the next save would bring back 1 and lose the stored 3.
    live.SaveInt("Eggs", 1);
    live = ReadBack(before);
    live.SaveInt("Zumbrels", 5);
    EXPECT_EQ(Pairs(live.intData), (std::vector<std::pair<std::string, int32_t>>{{"Eggs", 3}, {"Zumbrels", 5}}));
}
