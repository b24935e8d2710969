// The weapon upgrade screen: the chance test, what each box does by level, the floors of a
// failure, the slot list and its selection, and the portals following an upgrade.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/Weapon.h"
#include "minigames/killer/KillerLobby.h"
#include "minigames/killer/TeleportToKillerLocation.h"
#include "minigames/killer/UpgradeSlot.h"
#include "minigames/killer/WeaponUpgrade.h"
#include "tests/support/TestWorld.h"

namespace {

using minigames::WeaponUpgrade;

// Serves as the screen's _upgradeSlotPrefab, a plain function that makes one slot object in the
// world it is given. The UpgradeSlot component must be on it, since the tests read weaponData
// through upgradeSlots.
engine::GameObject* Slot(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("UpgradeSlot");
    go->AddComponent<minigames::UpgradeSlot>();
    return go;
}

class WeaponUpgradeTest : public ::testing::Test {
protected:
    // The screen gets its combat, container and slot prefab before EndBuild, and the inventory is
    // filled before UpdateView, because the slot list is made from the inventory at that call.
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        club.id = 1;
        club.canUpgrade = true;
        club.firstAttack_damage = 10;
        fists.id = 0;
        tw->BeginBuild();
        tw->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
        combat = tw->CreateGameObject("Player")->AddComponent<hub::Combat>();
        engine::GameObject* screenObject = tw->CreateGameObject("WeaponUpgrade");
        screen = screenObject->AddComponent<WeaponUpgrade>();
        screen->combat = combat;
        screen->_weaponContainer = tw->CreateGameObject("Container")->transform();
        screen->_upgradeSlotPrefab = Slot;
        tw->EndBuild();
        // Fists (not upgradable), then two clubs.
        for (const Weapon* w : {&fists, &club, &club}) {
            // Each record keeps its own level and multiplier, while both club records are made
            // from the one club Weapon, so a change to club.canUpgrade reaches the screen through
            // the record.
            auto record = hub::MakeWeaponData(w->id, w);
            record->isNull = false;
            combat->weaponInventory.push_back(record);
        }
        screen->UpdateView(false);
    }
    // Selecting works as a toggle: if the slot is already selected, _SelectSlot clears it,
    // Selected() gives null and the writes below would go through a null record. Call this with
    // the slot unselected. The returned record is the inventory's own, so later upgrades show in
    // it.
    hub::WeaponDataPtr Select(int slot, int level, float multiplier) {
        screen->_SelectSlot(slot);
        auto w = screen->Selected();
        w->currentLvl = level;
        w->damageMultiplier = multiplier;
        return w;
    }

    testing_support::TestWorld tw;
    Weapon club, fists;
    hub::Combat* combat = nullptr;
    WeaponUpgrade* screen = nullptr;
};

TEST(WeaponUpgradeChance, SuccessWhenTheDrawIsAtMostTheChance) {
    testing_support::TestWorld tw;
    int hits = 0;
    for (int i = 0; i < 2000; ++i) hits += WeaponUpgrade::GetRandomChance(63) ? 1 : 0;
    // About 1260 hits are expected from 2000 draws. The standard deviation of the share is near
    // 0.011, so a margin of 0.04 rarely fails by chance.
    EXPECT_NEAR(hits / 2000.0, 0.63, 0.04);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(WeaponUpgrade::GetRandomChance(100));
        EXPECT_TRUE(WeaponUpgrade::GetRandomChance(250));  // clamped to 100
    }
}

TEST_F(WeaponUpgradeTest, OnlyUpgradableWeaponsAreListedAndASelectionSurvivesARebuild) {
    // The fists take inventory place 0 but get no slot, so slot 0 stands for inventory place 1 and
    // slot 1 for place 2.
    ASSERT_EQ(screen->upgradeSlots.size(), 2u);
    EXPECT_EQ(screen->upgradeSlots[0]->weaponData, combat->weaponInventory[1]);
    screen->_SelectSlot(1);
    EXPECT_EQ(screen->Selected(), combat->weaponInventory[2]);
    screen->UpdateView(false);
    // Both clubs share a weapon id, so the records themselves are compared to prove that the
    // rebuild kept the second club and not its twin.
    EXPECT_EQ(screen->Selected(), combat->weaponInventory[2]);
    screen->_SelectSlot(1);  // pressed again: cleared
    EXPECT_EQ(screen->Selected(), nullptr);
    EXPECT_EQ(screen->selectedSlotId, -1);
}

TEST_F(WeaponUpgradeTest, TheDefaultBoxIsSureBelowLevelThreeAndAFailureCostsALevel) {
    auto& killer = YG::YG2::saves.killer;
    killer.defaultUpgradeBox = 1000;
    auto w = Select(0, 1, 1);
    screen->DefaultWeaponUpgrade();
    screen->DefaultWeaponUpgrade();
    // Two sure steps add one level and 1.5 to the multiplier each: level 1, 2, 3 and multiplier 1,
    // 2.5, 4.
    EXPECT_EQ(w->currentLvl, 3);
    EXPECT_FLOAT_EQ(w->damageMultiplier, 4);
    int ups = 0, downs = 0;
    for (int i = 0; i < 400; ++i) {
        // Level and multiplier are put back before each draw, so the 400 tries share one chance.
        // From 4.5 a success gives 6 and a failure 3.
        w->currentLvl = 3;
        w->damageMultiplier = 4.5f;
        screen->DefaultWeaponUpgrade();
        if (w->currentLvl == 4) {
            ++ups;
            EXPECT_FLOAT_EQ(w->damageMultiplier, 6);
        } else {
            ++downs;
            EXPECT_EQ(w->currentLvl, 2);
            EXPECT_FLOAT_EQ(w->damageMultiplier, 3);
        }
    }
    EXPECT_NEAR(ups / 400.0, 0.63, 0.08);
    // A box is spent per try whatever the result: 2 sure upgrades and 400 draws.
    EXPECT_EQ(killer.defaultUpgradeBox, 1000 - 402);

    // The advanced box always works.
    killer.advancedUpgradeBox = 50;
    // The last draw left level 2 or 4, so the gain is measured from the level found here.
    const int before = w->currentLvl;
    for (int i = 0; i < 50; ++i) screen->AdvancedWeaponUpgrade();
    EXPECT_EQ(killer.advancedUpgradeBox, 0);
    EXPECT_EQ(w->currentLvl, before + 50);
}

TEST_F(WeaponUpgradeTest, AFailureNeverGoesBelowLevelOneOrMultiplierOne) {
    // At level 1 a failure takes nothing, so 2.5 stays. From level 2 with 1.5 the level drops to 1
    // and the multiplier, which would reach 0, stops at 1. Level 5 with 7 loses the full step to 4
    // and 5.5.
    const struct {
        int level;
        float multiplier;
        int levelAfter;
        float multiplierAfter;
    } cases[] = {{1, 1, 1, 1}, {1, 2.5f, 1, 2.5f}, {2, 1.5f, 1, 1}, {5, 7, 4, 5.5f}};
    for (const auto& k : cases) {
        auto w = Select(0, k.level, k.multiplier);
        // Called directly, so the outcome does not hang on a draw.
        screen->FailUpgrade();
        EXPECT_EQ(w->currentLvl, k.levelAfter) << k.level;
        EXPECT_FLOAT_EQ(w->damageMultiplier, k.multiplierAfter) << k.level;
        screen->_SelectSlot(0);  // clear for the next case
    }
}

TEST_F(WeaponUpgradeTest, NoBoxIsSpentWithoutASelectionOrOnAWeaponThatTakesNoUpgrades) {
    auto& killer = YG::YG2::saves.killer;
    killer.defaultUpgradeBox = 3;
    screen->DefaultWeaponUpgrade();  // nothing selected
    EXPECT_EQ(killer.defaultUpgradeBox, 3);
    auto w = Select(0, 1, 1);
    // Cleared after the selection, so the slot is still selected and the refusal has to come when
    // the box is about to be spent.
    club.canUpgrade = false;
    screen->DefaultWeaponUpgrade();
    EXPECT_EQ(killer.defaultUpgradeBox, 3);
    club.canUpgrade = true;
    killer.defaultUpgradeBox = 0;  // no box: refused
    screen->DefaultWeaponUpgrade();
    // Below level three the default box is sure, so an accepted press would have shown level 2
    // here.
    EXPECT_EQ(w->currentLvl, 1);
}

TEST_F(WeaponUpgradeTest, AnUpgradeFromSevenToEightMovesTheLobbysOpenPortalAtOnce) {
    tw->BeginBuild();
    auto* lobby = tw->CreateGameObject("KillerLobby")->AddComponent<minigames::KillerLobby>();
    engine::GameObject* vfxA = tw->CreateGameObject("A");
    engine::GameObject* vfxB = tw->CreateGameObject("B");
    auto* two = tw->CreateGameObject("Portal2")->AddComponent<minigames::TeleportToKillerLocation>();
    two->minLvl = 3;
    two->maxLvl = 7;
    two->_portalVFX.emplace_back(vfxA);
    auto* three = tw->CreateGameObject("Portal3")->AddComponent<minigames::TeleportToKillerLocation>();
    three->minLvl = 8;
    three->maxLvl = 12;
    three->_portalVFX.emplace_back(vfxB);
    lobby->portals = {two, three};
    tw->EndBuild();
    // Level 7 is the top of the first portal's range of 3 to 7, and one step more falls into the
    // second's range of 8 to 12.
    auto w = Select(0, 7, 10.5f);
    combat->currentWeapon = w;
    lobby->UpdatePortalView();
    EXPECT_TRUE(vfxA->activeSelf());
    EXPECT_FALSE(vfxB->activeSelf());
    YG::YG2::saves.killer.advancedUpgradeBox = 1;
    // The advanced box cannot fail, which keeps the step to 8 certain. UpdatePortalView is not
    // called again by the test, so the upgrade itself has to refresh the portals.
    screen->AdvancedWeaponUpgrade();
    EXPECT_EQ(w->currentLvl, 8);
    EXPECT_FALSE(vfxA->activeSelf());
    EXPECT_TRUE(vfxB->activeSelf());
}

}  // namespace
