/*
 * Checks which interaction zone is lit near the player and what its button does. A zone lights
 * only while the hammer is in hand, and the lit one is kept in currentActiveZone, which the zones
 * share. ActivateZone stands for the player touching a zone, and Click on the display then runs
 * the action of the lit zone. An own creature goes into the bar at once, a rival's waits for the
 * reward of an ad, and a destroy zone removes its object.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/targets/RewardTargets.h"
#include "scenes/SingingPrefabs.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/displays/ItemCanvasSystem.h"
#include "singing_mode/items/Hammer.h"
#include "singing_mode/zones/DestroyZone.h"
#include "singing_mode/zones/UIEquipZone.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

// The rewarded-ad service as the mode sees it: remembers what was asked.
class FakeAds final : public engine::Behaviour, public services::IRewardedAd {
public:
    void SetStealEgg(services::IEgg* egg) override { stealEgg = egg; }
    void SetStealZumbrel(services::IUIEquipZone* zone) override { stealZumbrel = zone; }
    // Only the id is noted and no reward follows by itself, so a test can look at the state
    // between the request and the reward.
    void MyRewardAdvShow(const std::string& id) override { shown.push_back(id); }
    services::TargetRef<services::IEgg> stealEgg;
    services::TargetRef<services::IUIEquipZone> stealZumbrel;
    std::vector<std::string> shown;
};

class ZonesTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        tw->BeginBuild();
        engine::GameObject* canvasObject = tw->CreateGameObject("ItemCanvasSystem");
        engine::GameObject* buttons = tw->CreateGameObject("Buttons");
        auto* canvas = canvasObject->AddComponent<ItemCanvasSystem>();
        canvas->_buyDisplayPrefab = scenes::MakeActionButton;
        canvas->_equipDisplayPrefab = scenes::MakeActionButton;
        canvas->_buyDisplayCanvas = buttons->transform();
        player = tw->CreateGameObject("Player");
        // The hammer is a child of the player, so it moves along when a test moves the player.
        engine::GameObject* hammerObject = tw->CreateGameObject("Hammer", player->transform());
        hammer = hammerObject->AddComponent<Hammer>();
        ads = tw->CreateGameObject("RewardedAD")->AddComponent<FakeAds>();
        tw->EndBuild();
        tw.Frames(1);
        equip = ItemCanvasSystem::GetEquipDisplay();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // display without checking it for null.
        ASSERT_NE(equip, nullptr);
    }
    // Places a creature on the ground and returns its zone. Owner and size are set before
    // OnSpawnToGround, so they are in place when it runs.
    UIEquipZone* Creature(const engine::Vector3& at, bool rival = false) {
        auto* z = Spawn<ZumbrelSings>(creature, at);
        z->NowEnemy = rival;
        z->SetSize(2);
        z->OnSpawnToGround();
        // Only an own creature gets a save record. A rival's must start without one, so that a
        // record showing up later proves it changed hands.
        if (!rival) {
            saves->AddZumbrelData(z->Data);
            saves->SaveZumbrelsData();
        }
        tw.Frames(1);
        return z->GetComponent<UIEquipZone>();
    }
    // Holding the hammer takes two steps, switching its object on and making it the bar's item in
    // hand. PutHammerAway reverses both.
    void TakeHammer() {
        hammer->gameObject()->SetActive(true);
        bar->SetItemInHand(hammer);
    }
    void PutHammerAway() {
        hammer->gameObject()->SetActive(false);
        bar->SetItemInHand(nullptr);
    }
    engine::GameObject* player = nullptr;
    Hammer* hammer = nullptr;
    FakeAds* ads = nullptr;
    BuyDisplay* equip = nullptr;
};

TEST_F(ZonesTest, TheNearestTouchedZoneLightsAndOnlyAStrictlyNearerOneTakesOver) {
    UIEquipZone* a = Creature({1, 0, 0});
    UIEquipZone* b = Creature({-1.5f, 0, 0});
    // Without the hammer in hand nothing lights.
    a->ActivateZone(*player->transform());
    EXPECT_FALSE(a->isActive);

    TakeHammer();
    // From the origin, a is 1 away and b is 1.5, so touching b as well leaves a lit.
    a->ActivateZone(*player->transform());
    b->ActivateZone(*player->transform());
    EXPECT_TRUE(a->isActive);
    EXPECT_FALSE(b->isActive);
    EXPECT_EQ(BaseInteractionZone::currentActiveZone.Get(), a);
    EXPECT_TRUE(equip->IsShown());
    EXPECT_EQ(equip->_titleText->text(), "Pick up");

    player->transform()->SetPosition({-0.25f, 0, 0});  // equal distance: the lit one keeps it
    b->ActivateZone(*player->transform());
    EXPECT_TRUE(a->isActive);
    // At -0.25 both zones were 1.25 away. From here a is 1.3 away and b 1.2, so b takes over and a
    // goes dark, as one zone is lit at a time.
    player->transform()->SetPosition({-0.3f, 0, 0});
    b->ActivateZone(*player->transform());
    EXPECT_FALSE(a->isActive);
    EXPECT_TRUE(b->isActive);

    // No zone is called here: putting the hammer away is enough to unlight the zone, hide the
    // display and clear the shared reference.
    PutHammerAway();
    EXPECT_FALSE(b->isActive);
    EXPECT_FALSE(equip->IsShown());
    EXPECT_EQ(BaseInteractionZone::currentActiveZone.Get(), nullptr);
}

TEST_F(ZonesTest, PickingUpAnOwnCreatureMovesItIntoTheBarSaved) {
    UIEquipZone* zone = Creature({1, 0, 0});
    auto* z = zone->GetComponent<ZumbrelSings>();
    TakeHammer();
    zone->ActivateZone(*player->transform());
    equip->Click();
    EXPECT_FALSE(z->gameObject()->activeSelf());
    ASSERT_EQ(bar->GetSlots().size(), 2u);
    EXPECT_EQ(bar->GetSlots()[1]->GetItem(), z);
    // The record made when the creature was placed is kept and not doubled. Only its HasSpawned
    // turns false, as the creature is no longer on the ground.
    ASSERT_EQ(saves->ZumbrelsData.size(), 1u);
    EXPECT_FALSE(saves->ZumbrelsData[0].HasSpawned);
    EXPECT_TRUE(ads->shown.empty());
}

TEST_F(ZonesTest, ARivalCreatureChangesHandsOnlyWhenItsRewardArrivesAndOnlyOnce) {
    UIEquipZone* zone = Creature({1, 0, 0}, true);
    auto* z = zone->GetComponent<ZumbrelSings>();
    TakeHammer();
    zone->ActivateZone(*player->transform());
    EXPECT_EQ(equip->_titleText->text(), "Steal");
    // The click only asks for the ad and names this zone as its target. The creature stays in the
    // scene and unsaved until the reward comes.
    equip->Click();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"stealZumbrel_SingsZumbrel"});
    EXPECT_EQ(ads->stealZumbrel.Get(), zone);
    EXPECT_TRUE(z->gameObject()->activeSelf());
    EXPECT_TRUE(saves->ZumbrelsData.empty());

    // Calling PickUpMeme directly plays the part of the reward arriving.
    zone->PickUpMeme();
    EXPECT_FALSE(z->gameObject()->activeSelf());
    ASSERT_EQ(saves->ZumbrelsData.size(), 1u);
    EXPECT_TRUE(z->NowEnemy) << "it stays the rival's until it is placed";
    // A second reward for the same ad, or one for a creature already taken, gives nothing.
    zone->PickUpMeme();
    EXPECT_EQ(saves->ZumbrelsData.size(), 1u);
    EXPECT_EQ(bar->GetSlots().size(), 2u);
}

TEST_F(ZonesTest, ADestroyZoneShowsItsPriceAndRemovesItsObjectForNothing) {
    tw->BeginBuild();
    engine::GameObject* rock = tw->CreateGameObject("Rock");
    auto* zone = rock->AddComponent<DestroyZone>();
    zone->_price = 250;
    engine::GameObject* buttons = tw->CreateGameObject("Buttons");
    // This zone has a display of its own, made with the function the fixture uses as a prefab, and
    // not the shared equip display.
    zone->_display = scenes::MakeActionButton(tw.world(), buttons->transform());
    tw->EndBuild();
    tw.Frames(1);
    TakeHammer();
    zone->ActivateZone(*player->transform());
    EXPECT_EQ(zone->_display->_titleText->text(), "250");
    int before = YG::YG2::saves.playerData.balanceSingsZumbrel;
    // The reference turns false once the object is destroyed, whereas the raw pointer could not be
    // tested after that.
    engine::Ref<engine::GameObject> rockRef(rock);
    zone->_display->Click();
    tw.Frames(1);
    EXPECT_FALSE(rockRef);
    EXPECT_EQ(YG::YG2::saves.playerData.balanceSingsZumbrel, before);
}

}  // namespace
}  // namespace singing_test
