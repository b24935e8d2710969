/*
 * Checks how egg and zumbrel records travel between the manager's lists and the key-value store,
 * and what happens to them on reload. Each list is stored as a count plus indexed keys such as
 * Egg_0_Rarity. The tests write through one manager or straight into the store, then read with a
 * fresh manager or through Reload. The store's idSave serves as a write counter, read after a
 * one-second step so that pending writes are included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Guid.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class SaveLoadManagerTest : public SingingFixture {
protected:
    YG::SavesYG& store() { return YG::YG2::saves; }
    // An egg standing on the ground with its timer running. Tests that want it in the bar clear
    // HasSpawned.
    EggData AnEgg(Rarity rarity) {
        EggData e;
        e.Id = 1;
        e.Rarity = rarity;
        e.Variant = Variant::Golden;
        e.SpawnTimer = 12.5f;
        e.HasSpawned = true;
        e.HasActiveTimer = true;
        e.Position = {1.5f, 0, -2};
        return e;
    }
};

TEST_F(SaveLoadManagerTest, ListsGoThroughTheStoreUnderTheirKeysAndStaleEntriesStay) {
    // Three different rarities let the test see which record sits at which index after the
    // removal.
    for (Rarity r : {Rarity::Common, Rarity::Rare, Rarity::Mythical}) {
        EggData e = AnEgg(r);
        saves->AddEggData(e);
    }
    saves->SaveEggsData();
    std::string removed = saves->EggsData[1].UniqueId;
    // The removal also stores the list, with no separate save call. The Mythical record moves from
    // index 2 to 1 and the count drops to 2, while the old keys of index 2 stay behind. Loading
    // stops at the count, so they are not read back.
    saves->RemoveEggByUniqueId(removed);
    EXPECT_EQ(store().LoadInt("Eggs"), 2);
    EXPECT_EQ(store().LoadInt("Egg_2_Rarity"), int(Rarity::Mythical)) << "entries above the count stay";
    EXPECT_EQ(store().LoadInt("Egg_1_Rarity"), int(Rarity::Mythical));
    EXPECT_EQ(store().LoadInt("Egg_0_HasSpawned"), 1);
    EXPECT_FLOAT_EQ(store().LoadFloat("Egg_0_PositionX"), 1.5f);

    SaveLoadManager* fresh = tw->CreateGameObject("Fresh")->AddComponent<SaveLoadManager>();
    fresh->LoadEggsData();
    ASSERT_EQ(fresh->EggsData.size(), 2u);
    EXPECT_EQ(fresh->EggsData[0].UniqueId, saves->EggsData[0].UniqueId);
    EXPECT_EQ(fresh->EggsData[1].Rarity, Rarity::Mythical);
    EXPECT_EQ(fresh->EggsData[1].Variant, Variant::Golden);
    EXPECT_FLOAT_EQ(fresh->EggsData[1].SpawnTimer, 12.5f);
    EXPECT_TRUE(fresh->EggsData[1].HasActiveTimer);
    EXPECT_EQ(fresh->EggsData[1].LastSaveTimeString, saves->EggsData[1].LastSaveTimeString);

    // Removing an id that no record has writes nothing.
    tw.Step(1.0f);
    // Taken after the earlier writes have settled, so any increase would come from the removal
    // below.
    int writes = YG::YG2::saves.idSave;
    saves->RemoveZumbrelByUniqueId("no-such-id");
    tw.Step(1.0f);
    EXPECT_EQ(YG::YG2::saves.idSave, writes);
}

TEST_F(SaveLoadManagerTest, AnIdIsGivenOnceAndNeverRepeats) {
    ZumbrelData z;
    z.AddUniqueId();
    std::string first = z.UniqueId;
    EXPECT_TRUE(engine::Guid::IsWellFormed(first)) << first;
    // A second call must keep the id, because records are found and removed by it.
    z.AddUniqueId();
    EXPECT_EQ(z.UniqueId, first);
    std::set<std::string> seen{first};
    for (int i = 0; i < 1000; ++i) seen.insert(engine::Guid::NewGuid());
    EXPECT_EQ(seen.size(), 1001u);
}

TEST_F(SaveLoadManagerTest, StoredValuesAreCheckedBeforeUse) {
    store().SaveInt("Zumbrels", 4);  // only three are stored
    for (int i = 0; i < 3; ++i) {
        std::string p = "Zumbrel_" + std::to_string(i);
        store().SaveString(p + "_UniqueId", engine::Guid::NewGuid());
        store().SaveInt(p + "_Id", 1);
        store().SaveInt(p + "_Income", 10);
        store().SaveInt(p + "_HasSpawned", 1);
    }
    // Numbers outside an enum come back as its plain value: rarity 17 as Common and variant -2 as
    // Default.
    store().SaveInt("Zumbrel_0_Rarity", 17);
    store().SaveInt("Zumbrel_0_Variant", -2);
    // Sizes are brought into range on loading: 12 is cut to 8, while infinity and 0.5 both come
    // back as 2.
    store().SaveFloat("Zumbrel_0_Size", 12);
    // A record without a finite position can't be placed in the world, so its stored HasSpawned of
    // 1 is read as false.
    store().SaveFloat("Zumbrel_1_PositionY", std::numeric_limits<float>::quiet_NaN());
    store().SaveFloat("Zumbrel_1_Size", std::numeric_limits<float>::infinity());
    store().SaveFloat("Zumbrel_2_Size", 0.5f);
    SaveLoadManager* fresh = tw->CreateGameObject("Fresh")->AddComponent<SaveLoadManager>();
    fresh->LoadZumbrelsData();
    // The count promises a fourth record, but no keys exist for it; it is left out with a warning
    // instead of being loaded as an empty entry.
    ASSERT_EQ(fresh->ZumbrelsData.size(), 3u);
    EXPECT_EQ(fresh->ZumbrelsData[0].Rarity, Rarity::Common);
    EXPECT_EQ(fresh->ZumbrelsData[0].Variant, Variant::Default);
    EXPECT_FLOAT_EQ(fresh->ZumbrelsData[0].Size, 8);
    EXPECT_TRUE(fresh->ZumbrelsData[0].HasSpawned);
    EXPECT_FALSE(fresh->ZumbrelsData[1].HasSpawned) << "no finite position: into the bar";
    EXPECT_FLOAT_EQ(fresh->ZumbrelsData[1].Size, 2);
    EXPECT_FLOAT_EQ(fresh->ZumbrelsData[2].Size, 2);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "says 4 but only 3"));
}

TEST_F(SaveLoadManagerTest, TheLoaderRestoresBarItemsWithoutWritingAndSkipsUnknownTemplates) {
    EggData inBar = AnEgg(Rarity::Rare);
    inBar.HasSpawned = false;
    saves->AddEggData(inBar);
    EggData unknown = AnEgg(Rarity::Rare);
    // No template has this id, so the loader can't build the egg, but its record must survive the
    // reload.
    unknown.Id = 99;
    saves->AddEggData(unknown);
    EggData placed = AnEgg(Rarity::Common);
    saves->AddEggData(placed);
    saves->SaveEggsData();
    tw.Step(1.0f);
    int writes = YG::YG2::saves.idSave;
    Reload();
    tw.Step(1.0f);
    EXPECT_EQ(YG::YG2::saves.idSave, writes);
    EXPECT_EQ(saves->EggsData.size(), 3u) << "the unknown record is kept";
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "префаб яйца не найден"));
    // Of the three records one fills a slot, one stands on the ground at its saved position, and
    // the unknown one exists as data only.
    ASSERT_EQ(bar->GetSlots().size(), 1u);
    auto onGround = tw->FindObjectsOfType<Egg>();
    ASSERT_EQ(onGround.size(), 1u);
    EXPECT_TRUE(onGround[0]->HasActiveTimer());
    EXPECT_EQ(onGround[0]->transform()->GetPosition(), placed.Position);
}

}  // namespace
}  // namespace singing_test
