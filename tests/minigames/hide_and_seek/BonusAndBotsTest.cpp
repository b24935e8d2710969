/*
 * Runs the bonus shop and the bots' behaviour in a small world, moving time on with Step and
 * Frames and then reading component fields. The bonus tests build on BuildShop and mostly start a
 * game next, because a bonus is refused in the lobby; the effects show in the player's speed, jump
 * count or the bots' outlines, and in the saved stock. The bot tests build on BuildBots, which
 * bakes a mesh and adds bots with brains, and they set roles and captures by hand instead of
 * playing a round. Stock and coins live in the static save record, so tests read and write them
 * there.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/render/Outline.h"
#include "engine/ui/Image.h"
#include "hub_character/PlayerMovement.h"
#include "minigames/hide_and_seek/BonusManager.h"
#include "minigames/hide_and_seek/BonusView.h"
#include "minigames/hide_and_seek/NPC_HS.h"
#include "tests/minigames/hide_and_seek/HideSeekFixture.h"

namespace hs_test {
namespace {

using engine::Vector3;
using minigames::Bonus;
using minigames::BonusManager;
using minigames::BonusType;

class BonusTest : public HideSeekFixture {
protected:
    // The position in bonusList is the id that UseBonus, BuyBonus, the saved inventory and the
    // count labels share, so the order here must stay: 0 speed, 1 jump, 2 dust. The two numbers in
    // each entry are its duration in seconds and its price in coins.
    void BuildShop(int bots = 0) {
        BuildGame(bots);
        tw->BeginBuild();
        shop = tw->CreateGameObject("BonusManager")->AddComponent<BonusManager>();
        shop->realPlayer = rig.player;
        shop->bonusList = {Bonus{"speed", BonusType::SpeedX2, 10, 150, {}},
                           Bonus{"jump", BonusType::DoubleJump, 10, 100, {}},
                           Bonus{"dust", BonusType::ObviousDust, 5, 200, {}}};
        shop->bonusViewTemplate = [](engine::World& w) {
            engine::GameObject* go = w.CreateGameObject("BonusView");
            auto* view = go->AddComponent<minigames::BonusView>();
            view->_fillImage = go->AddComponent<engine::Image>();
            return go;
        };
        // One label for each of the three bonuses, in the same order as bonusList.
        for (int i = 0; i < 3; ++i) shop->bonusAmountView.emplace_back(Label("Count"));
        tw->EndBuild();
        tw.Frames(1);
    }
    // Returns a reference into the save record, so a test can set the stock as well as read it.
    // The tests count from a stock of 5.
    int& Owned(int id) { return YG::YG2::saves.bonusInventory.inventory[size_t(id)]; }
    float Speed() const { return rig.player->playerMovement->currentMoveSpeed; }
    BonusManager* shop = nullptr;
};

TEST_F(BonusTest, ASecondUseRestartsTheTimeWithoutDoublingTheSpeedTwice) {
    BuildShop();
    const float speed = Speed();
    Start(false);
    tw.Step(1);
    shop->UseBonus(0);
    EXPECT_FLOAT_EQ(Speed(), speed * 2);
    // About 6 of the 10 seconds are left here. The second use sets the time back to 10 instead of
    // adding to it, and the list still holds one bonus, while the stock goes from 5 to 3.
    tw.Step(4);
    shop->UseBonus(0);
    ASSERT_EQ(shop->existingBonuses.size(), 1u);
    EXPECT_FLOAT_EQ(shop->existingBonuses[0]->remainingTime, 10);
    EXPECT_FLOAT_EQ(Speed(), speed * 2);
    EXPECT_EQ(Owned(0), 3);
    EXPECT_EQ(shop->bonusAmountView[0]->text(), "x3");
    // Half a second more than the full 10, so the bonus has run out and the speed must be back at
    // its starting value, not at half or double of it.
    tw.Step(10.5f);
    EXPECT_TRUE(shop->existingBonuses.empty());
    EXPECT_FLOAT_EQ(Speed(), speed);
}

TEST_F(BonusTest, ATenSecondBonusShowsATenthAfterOneTickAndGoesOnTheTenth) {
    BuildShop();
    Start(false);
    tw.Step(0.5f);
    shop->UseBonus(1);
    minigames::BonusView* view = shop->existingBonuses.at(0).Get();
    engine::Image* fill = view->_fillImage.Get();
    EXPECT_EQ(rig.controller->defaultJumpCount, 2);
    int ticks = 0;
    // The remaining time changes once a tick while many frames pass between ticks, so the loop
    // counts changes of this value, not frames.
    float last = view->remainingTime;
    while (!shop->existingBonuses.empty() && ticks < 20) {
        tw.Frames(1);
        // The last tick removes the bonus, so the list is checked before the view is read again,
        // and the removal itself is counted as a tick.
        if (shop->existingBonuses.empty()) {
            ++ticks;
            break;
        }
        if (view->remainingTime != last) {
            ++ticks;
            last = view->remainingTime;
            if (ticks == 1) {
                // The fill shows the share of time used up: one tick of ten gives 0.1.
                EXPECT_NEAR(fill->fillAmount(), 0.1f, 1e-5f);
            }
        }
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(rig.controller->defaultJumpCount, 1);
}

TEST_F(BonusTest, UseOutsideAGameOrWithoutStockOrOutsideTheListChangesNothing) {
    BuildShop();
    shop->UseBonus(0);  // lobby
    EXPECT_EQ(Owned(0), 5);
    EXPECT_TRUE(shop->existingBonuses.empty());
    Start(false);
    tw.Frames(1);
    // A game is running now, so the empty stock is the one reason left for the refusal.
    Owned(2) = 0;
    shop->UseBonus(2);
    EXPECT_TRUE(shop->existingBonuses.empty());
    const auto before = YG::YG2::saves.bonusInventory.inventory;
    // Valid ids are 0 to 2. The list takes one below, the first one past the end and some further
    // out, and neither using nor buying may touch the stock.
    for (int id : {-1, 3, 4, 99}) {
        SCOPED_TRACE(id);
        shop->UseBonus(id);
        shop->BuyBonus(id);
    }
    EXPECT_EQ(YG::YG2::saves.bonusInventory.inventory, before);
    EXPECT_TRUE(shop->existingBonuses.empty());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "bonus 3 is not offered here"));
}

TEST_F(BonusTest, BuyingWithExactlyThePriceLeavesNoCoinsAndTooFewBuysNothing) {
    BuildShop();
    // Exactly the price of bonus 0, which must be enough. The 0 coins left are then short of the
    // 100 that bonus 1 costs.
    YG::YG2::saves.playerData.balance = 150;
    shop->BuyBonus(0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Owned(0), 6);
    EXPECT_EQ(shop->bonusAmountView[0]->text(), "x6");
    shop->BuyBonus(1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Owned(1), 5);
}

TEST_F(BonusTest, TheRevealOutlinesOnlyHidingBotsAndEndsWithTheBonus) {
    BuildShop(3);
    Start(false);
    // A bot seeker is held at the spawn for the first 6 seconds, so at 7 it is already out on the
    // map.
    tw.Step(7);
    hub::Player* seeker = SeekerBot();
    ASSERT_NE(seeker, nullptr);
    hub::Player* caught = bots[0] == seeker ? bots[1] : bots[0];
    // Setting the flag directly skips the game's own catch handling, so the bot stays where it is
    // and the round goes on.
    caught->isCaptured = true;
    shop->UseBonus(2);
    for (hub::Player* b : bots) {
        const bool outlined = b->_outline->enabled();
        EXPECT_EQ(outlined, b != caught) << b->name();  // the seeker wears its own outline
    }
    // With three bots, one seeking and one caught, exactly one is left to be found here.
    hub::Player* hider = nullptr;
    for (hub::Player* b : bots)
        if (b != seeker && b != caught) hider = b;
    // The reveal lasts 5 seconds, so 5.5 puts the check just after its end.
    tw.Step(5.5f);
    EXPECT_FALSE(hider->_outline->enabled());
}

class BotsTest : public HideSeekFixture {
protected:
    // Builds the stage without bots, bakes a flat mesh and then adds bots with their brains on, 3
    // m apart along x from 40: 40, 43, 46. No game is started, so roles stay as the test sets
    // them.
    void BuildBots(int count) {
        BuildGame(0);
        tw->GetSystem<engine::NavMeshSystem>().Bake({engine::NavMeshBuildSource::Box({0, -0.25f, 0}, {200, 0.5f, 200})});
        for (int i = 0; i < count; ++i) {
            hub::Player* bot = scenes::prefabs::BuildHideSeekBot(tw.world(), {40 + 3.0f * float(i), 0, 0}, i, true);
            registry->allPlayers.emplace_back(bot);
            bots.push_back(bot);
        }
        tw.Frames(2);
    }
    minigames::NPC_HS& Brain(hub::Player& p) { return *p.GetComponent<minigames::NPC_HS>(); }
    void Place(hub::Player& p, Vector3 at) { p.TeleportPlayer(at); }
};

TEST_F(BotsTest, TheSeekerTakesTheNearestUncaughtWithin10MAndDropsOneCaughtOrTooFar) {
    BuildBots(3);
    hub::Player& seeker = *bots[0];
    seeker.isSeeker = true;
    minigames::NPC_HS& brain = Brain(seeker);
    Place(seeker, {40, 0, 0});
    Place(*bots[1], {40, 0, 4});   // nearer, but caught
    Place(*bots[2], {40, 0, 8});
    bots[1]->isCaptured = true;
    brain.FindNearestTarget();
    EXPECT_EQ(brain.target.Get(), bots[2]);

    // 11 m is past the 10 m limit, so the next frame must let the target go.
    Place(*bots[2], {40, 0, 11});
    tw.Frames(1);
    EXPECT_EQ(brain.target.Get() == bots[2], false);

    // Bot 1 is freed, made the target and then caught again, which gives the brain a target that
    // becomes invalid while it is held.
    bots[1]->isCaptured = false;
    brain.target = bots[1];
    bots[1]->isCaptured = true;
    tw.Frames(1);
    EXPECT_NE(brain.target.Get(), bots[1]);
}

TEST_F(BotsTest, TheSeekerCatchesWithin2M) {
    BuildBots(2);
    bots[0]->isSeeker = true;
    Place(*bots[0], {40, 0, 0});
    Place(*bots[1], {40, 0, 1.5f});
    tw.Frames(1);
    EXPECT_TRUE(bots[1]->isCaptured);
}

TEST_F(BotsTest, AJumpFollowsItsArcWithTheAgentOffAndLandsBackOnTheMesh) {
    BuildBots(1);
    minigames::NPC_HS& brain = Brain(*bots[0]);
    Place(*bots[0], {40, 0, 0});
    tw.Frames(1);
    const Vector3 start = bots[0]->transform()->GetPosition();
    const Vector3 end = start + Vector3{0, 0, 4};
    brain.JumpTo(end);
    EXPECT_FALSE(brain.agent->enabled());
    // The jump takes about a second, so this is its middle: half of the 4 m covered and the body
    // at the full jumpHeight.
    tw.Step(0.5f);
    const Vector3 mid = bots[0]->transform()->GetPosition();
    EXPECT_NEAR(mid.z, start.z + 2, 0.15f);
    EXPECT_NEAR(mid.y, start.y + brain.jumpHeight, 0.1f);
    // Brings the total to 1.05 seconds, just past landing, when the agent must be on again.
    tw.Step(0.55f);
    EXPECT_FALSE(brain.isJumping);
    EXPECT_TRUE(brain.agent->enabled());
    EXPECT_NEAR(bots[0]->transform()->GetPosition().z, end.z, 0.3f);
}

TEST_F(BotsTest, AHiderMovesForItsHideTimeThenStaysStillForItsStayTime) {
    BuildBots(1);
    minigames::NPC_HS& brain = Brain(*bots[0]);
    ASSERT_TRUE(brain.isInitialized);
    EXPECT_GE(brain.hideTime, 5);
    EXPECT_LE(brain.hideTime, 10);
    EXPECT_TRUE(brain.isHiding);
    // Both times vary between runs, so the step is taken from the bot's current timer, with 0.1
    // added to get past the switch.
    tw.Step(brain.currentHideTimer + 0.1f);
    EXPECT_FALSE(brain.isHiding);
    EXPECT_GE(brain.stayTime, 10);
    EXPECT_LE(brain.stayTime, 15);
    tw.Step(brain.currentStayTimer + 0.1f);
    EXPECT_TRUE(brain.isHiding);
}

}  // namespace
}  // namespace hs_test
