/*
 * Tests the weapons the player owns, from the saved records through Combat's inventory to the
 * quick slots, the model in the hand and the pick-up page, and then the catalogue that defines
 * them. BuildWeapons puts the records into the save before the stage exists, and the inventory
 * then shares those same records, so many checks compare pointers and not just ids. The catalogue
 * tests need no stage and work on the shipped folder or on a temporary one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PaintedSprites.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "hub_character/PlayerState.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/EquipWeaponView.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponCatalog.h"
#include "hub_character/weapons/WeaponInWorld.h"
#include "hub_character/weapons/WeaponManager.h"
#include "scenes/prefabs/HubControls.h"
#include "scenes/prefabs/HubWeapons.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/LogSink.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using hub::WeaponDataPtr;
using testing_support::LogSink;

namespace {

// Builds a record as the save would hold it. The defaults describe a usable weapon, so a test
// names only what it wants to be wrong.
WeaponDataPtr Saved(int id, bool isNull = false, float multiplier = 1) {
    auto d = hub::MakeWeaponData(id, nullptr);
    d->isNull = isNull;
    d->damageMultiplier = multiplier;
    return d;
}

std::vector<int> Ids(const std::vector<WeaponDataPtr>& records) {
    std::vector<int> ids;
    // A null record is shown as -1 so that a failed comparison prints it instead of crashing; a
    // record whose own id is -1 looks the same.
    for (const auto& r : records) ids.push_back(r ? r->weaponId : -1);
    return ids;
}

// The real player on the stage with the scene's weapons: the shipped catalogue, the quick-slot
// row and the pick-up page.
class WeaponsTest : public hub_test::HubCharacterFixture {
protected:
    void BuildWeapons(std::vector<WeaponDataPtr> saved = {}) {
        // The records have to be in the save before anything is built, because loading takes the
        // inventory from there. An empty list stands for a new player.
        YG::YG2::saves.weaponInventory.weapons = std::move(saved);
        BuildStage();
        tw->BeginBuild();
        GameObject* hud = tw->CreateGameObject("Hud");
        hud->AddComponent<RectTransform>();
        weapons = scenes::prefabs::BuildHubWeapons(tw.world(), hud->transform(), rig, controls, texts);
        tw->EndBuild();
        combat = rig.combat;
        // The weapons load before the test looks at them.
        tw.Frames(1);
    }
    int SlotCount() const {
        int n = 0;
        // Inactive children are skipped: the row can hold slot objects that are not on show.
        for (int i = 0; i < weapons.quickSlots->childCount(); ++i)
            n += weapons.quickSlots->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    std::vector<int> SlotIds() const {
        std::vector<int> ids;
        for (int i = 0; i < weapons.quickSlots->childCount(); ++i) {
            GameObject* slot = weapons.quickSlots->GetChild(i)->gameObject();
            if (!slot->activeSelf()) continue;
            // The id is taken from the slot's own view, so this gives the order on screen
            // independently of the inventory. Each active slot must have a view with a weapon in
            // it.
            ids.push_back(slot->GetComponent<hub::EquipWeaponView>()->currentWeaponData->weaponId);
        }
        return ids;
    }

    scenes::prefabs::HubControls controls;  // no touch layout: the labels are looked at through Combat
    scenes::prefabs::HubWeapons weapons;
    hub::Combat* combat = nullptr;
};

TEST_F(WeaponsTest, ANewRecordOwnsTheBareHandsSavedAndCurrent) {
    BuildWeapons();
    ASSERT_TRUE(weapons.manager->isInitialized);
    ASSERT_EQ(combat->weaponInventory.size(), 1u);
    EXPECT_EQ(combat->currentWeapon, combat->handWeapon);
    // The save's list, its current weapon and the hand weapon are one shared record, not equal
    // copies.
    EXPECT_EQ(YG::YG2::saves.weaponInventory.weapons, std::vector<WeaponDataPtr>{combat->handWeapon});
    EXPECT_EQ(YG::YG2::saves.weaponInventory.currentWeaponData, combat->handWeapon);
    EXPECT_FALSE(combat->handWeapon->isNull);
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_FALSE(state().isCombat);  // the bare hands keep the default idle
}

TEST_F(WeaponsTest, LoadingEquipsTheLastSavedWeaponInItsSlotOrder) {
    // The ids are out of numeric order on purpose: the slots must follow the saved order, and the
    // last record, not the highest id, ends up in the hand.
    BuildWeapons({Saved(0), Saved(3), Saved(1)});
    EXPECT_EQ(Ids(combat->weaponInventory), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(SlotIds(), (std::vector<int>{0, 3, 1}));
    ASSERT_TRUE(combat->currentWeapon);
    EXPECT_EQ(combat->currentWeapon->weaponId, 1);
    EXPECT_EQ(YG::YG2::saves.weaponInventory.currentWeaponData, combat->weaponInventory.back());
    EXPECT_TRUE(state().isCombat);
    // The hand holds the current weapon's model alone.
    tw.Frames(1);
    Transform* hands = combat->_handsPoint.Get();
    ASSERT_EQ(hands->childCount(), 1);
    const GameObject* model = hands->GetChild(0)->gameObject();
    EXPECT_EQ(model->name, "WeaponModel1");
    // The inventory holds the save's own records: a level change reaches the save.
    combat->currentWeapon->currentLvl = 3;
    EXPECT_EQ(YG::YG2::saves.weaponInventory.weapons.back()->currentLvl, 3);
}

TEST_F(WeaponsTest, BadSavedRecordsAreSkippedAndKept) {
    LogSink log;
    // The size comes from the shipped catalogue, so the id just past its end stays invalid when
    // weapons are added.
    const size_t size = hub::WeaponCatalog::Load()->weapons.size();
    // Each record is odd in its own way: a multiplier of 0, an id one past the end, the isNull
    // mark and a negative id. Only the first is usable, yet the save keeps all four.
    BuildWeapons({Saved(2, false, 0), Saved(int(size)), Saved(4, true), Saved(-1)});
    EXPECT_EQ(Ids(combat->weaponInventory), std::vector<int>{2});
    EXPECT_FLOAT_EQ(combat->weaponInventory[0]->damageMultiplier, 1);  // a stored 0 reads as 1
    EXPECT_TRUE(log.Contains(LogLevel::Error, fmt::format("Invalid weaponId: {0}. Available weapons: {0}", size)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid weaponId: -1."));
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid weaponId"), 2);  // the isNull record says nothing
    EXPECT_EQ(YG::YG2::saves.weaponInventory.weapons.size(), 4u);
}

TEST_F(WeaponsTest, RemovingTheEquippedFirstWeaponEquipsTheNextAndTheLastLeavesAnError) {
    BuildWeapons({Saved(3), Saved(1)});
    // Loading has equipped the last weapon, so the first is equipped here to make the removal hit
    // the one in use.
    combat->EquipWeapon(combat->weaponInventory[0], true);
    combat->RemoveWeapon(combat->weaponInventory[0]);
    ASSERT_EQ(Ids(combat->weaponInventory), std::vector<int>{1});
    // Weapon 1 has moved up to index 0 and is equipped in place of the removed one, in the save as
    // well.
    EXPECT_EQ(combat->currentWeapon->weaponId, 1);
    EXPECT_EQ(Ids(YG::YG2::saves.weaponInventory.weapons), std::vector<int>{1});
    EXPECT_EQ(YG::YG2::saves.weaponInventory.currentWeaponData, combat->weaponInventory[0]);

    // The sink is created only now, so the error it finds must come from removing the last weapon.
    LogSink log;
    combat->RemoveWeapon(combat->weaponInventory[0]);
    EXPECT_TRUE(combat->weaponInventory.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No weapons available to equip after removal!"));
    // The slot row is counted a frame after the removal.
    tw.Frames(1);
    EXPECT_EQ(SlotCount(), 0);
}

TEST_F(WeaponsTest, PickingUpAnOwnedWeaponAddsASecondCopyAndClosesThePage) {
    BuildWeapons({Saved(0), Saved(2)});
    // Level 4 marks the copy already owned; the new copy must come in at level 1.
    combat->weaponInventory[1]->currentLvl = 4;
    // Placed at the player's own position, the pickup is reached without any walking.
    ASSERT_NE(scenes::prefabs::BuildWeaponPickup(tw.world(), Position(), 2), nullptr);
    tw.Frames(3);
    ASSERT_TRUE(weapons.pickUpPage->activeSelf());
    EXPECT_EQ(weapons.manager->_weaponIcon->sprite, "weapon_2");

    weapons.manager->PickUp();
    tw.Frames(1);
    EXPECT_FALSE(weapons.pickUpPage->activeSelf());
    ASSERT_EQ(Ids(combat->weaponInventory), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(combat->weaponInventory[2]->currentLvl, 1);
    // Two weapons with the same id are still separate records, so upgrading one leaves the other
    // alone.
    EXPECT_NE(combat->weaponInventory[2], combat->weaponInventory[1]);
    EXPECT_EQ(combat->currentWeapon, combat->weaponInventory[2]);
    EXPECT_EQ(Ids(YG::YG2::saves.weaponInventory.weapons), (std::vector<int>{0, 2, 2}));
    // The pickup is gone from the world once taken.
    EXPECT_EQ(tw->Find("WeaponPickup2"), nullptr);
    EXPECT_EQ(SlotCount(), 3);
}

TEST_F(WeaponsTest, AQuickSlotEquipsWithSavingAndShowsLevelOnlyForUpgradableWeapons) {
    BuildWeapons({Saved(0), Saved(2)});
    combat->weaponInventory[1]->currentLvl = 2;
    combat->weaponInventory[1]->damageMultiplier = 2.5f;
    // The level and multiplier were changed directly on the record, so the slots have to be told
    // to show them.
    combat->UpdateQuickSlots();
    tw.Frames(1);
    std::vector<hub::EquipWeaponView*> views;
    // The views are collected in row order, which puts the fists at index 0 and weapon 2 at index
    // 1.
    for (int i = 0; i < weapons.quickSlots->childCount(); ++i)
        if (GameObject* slot = weapons.quickSlots->GetChild(i)->gameObject(); slot->activeSelf())
            views.push_back(slot->GetComponent<hub::EquipWeaponView>());
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[0]->_lvlView->gameObject()->activeSelf());  // the fists take no upgrades
    EXPECT_TRUE(views[1]->_lvlView->gameObject()->activeSelf());
    EXPECT_EQ(views[1]->_lvlView->text(), "2");
    EXPECT_EQ(views[1]->_damageView->text(), "50");  // 20 × 2.5
    EXPECT_EQ(views[1]->_icon->sprite, "weapon_2");

    // Equipping through a slot also changes the save's current weapon, and going back to the bare
    // hands ends the combat stance.
    views[0]->EquipWeapon();
    EXPECT_EQ(combat->currentWeapon->weaponId, 0);
    EXPECT_EQ(YG::YG2::saves.weaponInventory.currentWeaponData->weaponId, 0);
    EXPECT_FALSE(state().isCombat);
}

// ---- the catalogue -------------------------------------------------------------------------------

TEST(WeaponCatalogTest, TheShippedWeaponsSitAtTheirIdsWithPaintedIcons) {
    const auto catalogue = hub::WeaponCatalog::Load();
    // The tests here use ids 0 to 4, so fewer than five weapons would break them.
    ASSERT_GE(catalogue->weapons.size(), 5u);
    for (size_t id = 0; id < catalogue->weapons.size(); ++id) {
        // An id is also the index in the list, so the shipped ids must run from 0 without a gap.
        const Weapon* w = catalogue->Find(int(id));
        ASSERT_NE(w, nullptr) << id;
        EXPECT_EQ(w->id, int(id));
        EXPECT_NE(PaintedSprites::Find(w->iconNormal), nullptr) << w->iconNormal;
        EXPECT_NE(PaintedSprites::Find(w->iconDark), nullptr) << w->iconDark;
        EXPECT_FALSE(w->weaponName.tr.empty());
        EXPECT_GT(w->firstAttack_damage, 0);
    }
    EXPECT_FALSE(catalogue->Find(0)->weaponPrefab);  // bare hands: nothing in the hand
    EXPECT_TRUE(catalogue->Find(0)->useDefaultIdle);
    EXPECT_TRUE(catalogue->Find(2)->weaponPrefab);
}

TEST(WeaponCatalogTest, BadFilesAreNamedAndLeftOut) {
    testing_support::TempFolder folder;
    // Doubled braces come out of fmt as single ones; the one plain pair receives the id.
    const char* weapon = R"({{"id": {}, "firstAttack": {{"damage": 5}}, "secondAttack": {{"damage": 7}}}})";
    testing_support::WriteFileBytes(folder.path() / "a.json", fmt::format(fmt::runtime(weapon), 0));
    // When two files claim an id, the first by name keeps it, so a.json stays and b.json is
    // reported.
    testing_support::WriteFileBytes(folder.path() / "b.json", fmt::format(fmt::runtime(weapon), 0));  // repeated id
    testing_support::WriteFileBytes(folder.path() / "c.json", "{ not json");
    testing_support::WriteFileBytes(folder.path() / "d.json", R"({"firstAttack": {}, "secondAttack": {}})");  // no id
    testing_support::WriteFileBytes(folder.path() / "e.json", fmt::format(fmt::runtime(weapon), 2));  // id 1 missing
    testing_support::WriteFileBytes(folder.path() / "f.json", R"({"id": 3, "secondAttack": {}})");  // no first attack
    // The id and both attacks are present here, so the model's shape is what gets the whole weapon
    // rejected.
    testing_support::WriteFileBytes(folder.path() / "g.json",
                                    R"({"id": 4, "firstAttack": {}, "secondAttack": {}, "model": [{"shape": "Cone"}]})");
    LogSink log;
    const hub::WeaponCatalog catalogue = hub::WeaponCatalog::LoadFolder(folder.path());
    // The highest accepted id is 2, so there are three places, with an empty one at 1. The
    // rejected files with ids 3 and 4 do not lengthen the list.
    ASSERT_EQ(catalogue.weapons.size(), 3u);
    EXPECT_NE(catalogue.Find(0), nullptr);
    EXPECT_EQ(catalogue.Find(0)->file, (folder.path() / "a.json").string());
    // Find gives null both for the gap at 1 and for 3, which lies past the end.
    EXPECT_EQ(catalogue.Find(1), nullptr);
    EXPECT_NE(catalogue.Find(2), nullptr);
    EXPECT_EQ(catalogue.Find(3), nullptr);
    // Each rejected file must be named with its full path, so that whoever edits the weapons can
    // find it.
    for (const char* file : {"b.json", "c.json", "d.json", "f.json", "g.json"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, (folder.path() / file).string())) << file << "\n" << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no weapon has the id 1"));
    // The weapon without triggers punches by default.
    EXPECT_FALSE(catalogue.Find(0)->attackTriggerName);
}

}  // namespace
