/*
 * Follows single creatures through buying, carrying, placing, selling, stealing and vanishing. An
 * Action call by a participant starts most of these, and its outcome depends on who owns the
 * creature, whether it is being carried and whether the actor has a free slot. Ownership, the
 * carrier's hands, the slot and the saved record have to change together, so the tests check them
 * side by side. Placing happens by walking into the base, which is why the carrying tests move the
 * participant and do not call a method for it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/creatures/ZumbrelHeadInfo.h"

using namespace zumbrel_test;
using zumbrel::Carry;
using zumbrel::ZumbrelState;

namespace {

class CreatureInWorldTest : public ZumbrelModeTest {
protected:
    Carry* Hands(Player_Zumbrel* who) { return who->GetComponent<Carry>(); }
    // Through the base's opening to just inside it.
    void CarryHome(Player_Zumbrel* who, Base_Zumbrel* home) {
        // The base is approached in two straight legs, first to a point 12 units in front of it
        // and then inwards to 3, so the walk goes through the opening.
        Vector3 at = home->transform()->GetPosition();
        Walk(who, at + Vector3{0, 0, 12});
        Walk(who, at + Vector3{0, 0, 3});
    }
    // The record as it reached the device.
    YG::SavesYG Stored() {
        YG::SavesYG out;
        YG::SaveReadReport report;
        auto json = engine::json::Parse(tw.prefs().GetString("YG2_SavesData"));
        // If the stored text does not parse, the default record is returned, and the expectations
        // on its contents then fail.
        if (json) YG::SaveJsonReader::Read(*json, out, report);
        return out;
    }
};

TEST_F(CreatureInWorldTest, ABoughtCreatureIsPaidCarriedHomeAndTakesTheFirstFreeSlot) {
    Build();
    ZumbrelInWorld* creature = Free("pebble", {0, 0, 30});
    creature->Action(player);
    // The price is taken at the purchase, before the creature has reached the base.
    EXPECT_EQ(Money(), 2500 - 100);
    EXPECT_TRUE(Hands(player)->IsCarrying());
    EXPECT_EQ(creature->owner.Get(), player);
    // A bought creature must not vanish from the buyer's hands, so its countdown is dropped.
    // Interaction is off as well until it stands on a slot.
    EXPECT_FALSE(creature->hasDespawnTimer);
    EXPECT_FALSE(creature->canInteraction);
    EXPECT_FALSE(creature->_zumbrelHeadInfo->gameObject()->activeSelf());
    EXPECT_TRUE(creature->transform()->IsChildOf(player->transform()));

    CarryHome(player, base);
    EXPECT_FALSE(Hands(player)->IsCarrying());
    EXPECT_EQ(creature->state, ZumbrelState::Sell);
    EXPECT_EQ(creature->zumbrelPoint.Get(), Slot(base, 0));
    EXPECT_TRUE(Slot(base, 0)->zumbrelConnected);
    EXPECT_TRUE(creature->canInteraction);
    EXPECT_TRUE(creature->transform()->IsChildOf(Slot(base, 0)->transform()));
    // Placing writes the record to the device.
    tw.Step(0.6f);
    YG::SavesYG stored = Stored();
    EXPECT_EQ(stored.baseData.zumbrelsId[0], "pebble");
    // The slot's date is saved along with the id; both arrays use the slot's index.
    EXPECT_FALSE(stored.baseData.zumbrelsDate[0].empty());
    EXPECT_EQ(stored.playerData.wallet.money, 2400);
}

TEST_F(CreatureInWorldTest, ABuyIsRefusedWithoutMoneyWithAFullBaseAndWithBusyHands) {
    // One slot in total, so a single placed creature makes the base full.
    groundSlots = 1;
    upperSlots = 0;
    Build();
    ZumbrelInWorld* dear = Free("gem", {0, 0, 30});  // 1000 coins
    // One coin short of the price, the closest case that must still be refused.
    YG::YG2::saves.playerData.wallet.money = 999;
    dear->Action(player);
    EXPECT_EQ(Money(), 999);
    EXPECT_FALSE(Hands(player)->IsCarrying());
    // A refused purchase leaves the creature on the market, with its countdown still going.
    EXPECT_TRUE(dear->hasDespawnTimer);
    EXPECT_TRUE(tw.log().Contains("[Message_Zumbrel] Not enough money!"));

    ZumbrelInWorld* cheap = Free("fern", {4, 0, 30});
    cheap->Action(player);
    EXPECT_TRUE(Hands(player)->IsCarrying());
    // After the fern the wallet holds 974, so the gem is out of reach too, yet the message about
    // busy hands must still appear.
    dear->Action(player);
    EXPECT_EQ(Money(), 999 - 25);
    EXPECT_TRUE(tw.log().Contains("у игрока уже есть зумбрел в руках"));

    CarryHome(player, base);
    // Cleared so that the message checked next can come only from the action that follows.
    tw.log().Clear();
    dear->Action(player);
    EXPECT_EQ(Money(), 999 - 25);
    EXPECT_TRUE(tw.log().Contains("[Message_Zumbrel] Your base is full!"));
    EXPECT_FALSE(Hands(player)->IsCarrying());
}

TEST_F(CreatureInWorldTest, SellingPaysHalfThePriceRoundedDownAndKeepsThePile) {
    catalogue.push_back(MakeDefinition("crumb", RareType::Common, 1, 1));
    withBot = true;
    Build();
    struct Row {
        const char* id;
        int paid;
    } rows[] = {{"fern", 12}, {"crumb", 0}, {"pebble", 50}};
    // Half of 25 is 12.5 and pays 12, half of 1 pays 0, and half of 100 pays 50. A sale worth
    // nothing still removes the creature.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        ZumbrelInWorld* creature = Place(row.id, base, 0);
        // Gives the creature a second to earn on the slot, so there is a pile that the sale could
        // wrongly take or clear.
        tw.Step(1.05f);
        int pile = Slot(base, 0)->money;
        int before = Money();
        creature->Action(player);
        // The removal is checked a frame later, which gives the destroyed creature time to leave
        // the slot.
        tw.Frames(1);
        EXPECT_EQ(Money() - before, row.paid);
        EXPECT_FALSE(Slot(base, 0)->HasZumbrel());
        EXPECT_EQ(Slot(base, 0)->money, pile);
        // Empties the pile by hand, because the sale leaves it and the next creature goes onto the
        // same slot.
        Slot(base, 0)->SetMoney(0);
    }
    // A bot acting on its own creature neither sells it nor gets anything.
    ZumbrelInWorld* botOwn = Place("pebble", botBase, 0);
    int botMoney = bot->localMoney;
    botOwn->Action(bot);
    tw.Frames(1);
    EXPECT_TRUE(Slot(botBase, 0)->HasZumbrel());
    EXPECT_EQ(bot->localMoney, botMoney);
}

TEST_F(CreatureInWorldTest, AStolenCreatureMovesToTheThiefsBaseOrBackWhenTheThiefIsPushed) {
    withBot = true;
    Build();
    ZumbrelInWorld* loot = Place("pebble", botBase, 1);
    ZumbrelInWorld* other = Place("fern", botBase, 2);
    tw.Frames(1);

    // Steal, carry home: the robbed slot is emptied, the creature earns on the thief's base.
    loot->Action(player);
    EXPECT_TRUE(loot->isSteal);
    // The slot is marked as not connected as soon as the theft starts, while the creature is still
    // on its way.
    EXPECT_FALSE(Slot(botBase, 1)->zumbrelConnected);
    EXPECT_EQ(loot->owner.Get(), player);
    EXPECT_TRUE(tw.log().Contains("[UISound] StealZumbrel"));
    // Acting on a creature in someone's hands does nothing.
    loot->Action(bot);
    EXPECT_EQ(loot->owner.Get(), player);

    // Puts the thief in the open first, so that the walk home does not start inside the other
    // base.
    player->TeleportPlayer({0, 0, 20});
    CarryHome(player, base);
    EXPECT_FALSE(Slot(botBase, 1)->HasZumbrel());
    EXPECT_EQ(loot->zumbrelPoint.Get(), Slot(base, 0));
    EXPECT_FALSE(loot->isSteal);
    EXPECT_EQ(YG::YG2::saves.baseData.zumbrelsId[0], "pebble");

    // A thief knocked down on the way drops the creature back on its slot.
    player->TeleportPlayer({40, 0, 20});
    tw.Frames(1);
    other->Action(player);
    ASSERT_TRUE(Hands(player)->IsCarrying());
    // Raises the event directly, which tests the dropping without having to stage a push.
    player->knockedDown.Invoke();
    EXPECT_FALSE(Hands(player)->IsCarrying());
    // Ownership goes back to the robbed bot together with the slot, so the creature is again
    // exactly where it was before the theft.
    EXPECT_EQ(other->owner.Get(), bot);
    EXPECT_TRUE(Slot(botBase, 2)->zumbrelConnected);
    EXPECT_TRUE(other->transform()->IsChildOf(Slot(botBase, 2)->transform()));
    EXPECT_TRUE(other->canInteraction);
}

TEST_F(CreatureInWorldTest, AThiefWithAFullBaseStealsNothing) {
    groundSlots = 1;
    upperSlots = 0;
    withBot = true;
    Build();
    Place("fern", base, 0);
    ZumbrelInWorld* loot = Place("pebble", botBase, 0);
    tw.log().Clear();
    loot->Action(player);
    EXPECT_FALSE(loot->isSteal);
    EXPECT_FALSE(Hands(player)->IsCarrying());
    EXPECT_TRUE(tw.log().Contains("[Message_Zumbrel] Your base is full!"));
    // The refusal comes before the theft begins, so not even its sound is played.
    EXPECT_FALSE(tw.log().Contains("[UISound] StealZumbrel"));
}

TEST_F(CreatureInWorldTest, AFreeCreatureVanishesAfterThirtySecondsAndItsSpotIsFilledAgain) {
    marketCount = 1;
    Build();
    manager->poofParticle = scenes::MakePoofPrefab();
    std::vector<ZumbrelInWorld*> free = tw->FindObjectsOfType<ZumbrelInWorld>();
    ASSERT_EQ(free.size(), 1u);
    // A Ref turns false once its object is destroyed, while the raw pointer in the list would be
    // left dangling. The position is copied for the same reason.
    engine::Ref<ZumbrelInWorld> first = free[0];
    Vector3 spot = first->transform()->GetPosition();
    EXPECT_NEAR(first->timeLeft(), ZumbrelInWorld::DESPAWN_SECONDS, 0.02f);

    // Half a second before the limit of 30; the step after it ends at 30.1, just past it.
    tw.Step(29.5f);
    EXPECT_TRUE(first);
    tw.Step(0.6f);
    EXPECT_FALSE(first);
    engine::GameObject* poof = tw->Find("Poof");
    ASSERT_NE(poof, nullptr);
    EXPECT_NEAR(glm::distance(poof->transform()->GetPosition(), spot), 0, 1e-4f);
    free = tw->FindObjectsOfType<ZumbrelInWorld>();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_NEAR(glm::distance(free[0]->transform()->GetPosition(), spot), 0, 1e-4f);
    // The replacement starts a countdown of its own, so the spot keeps being refilled.
    EXPECT_TRUE(free[0]->hasDespawnTimer);

    // A creature the real player bought never vanishes.
    engine::Ref<ZumbrelInWorld> bought = free[0];
    bought->Action(player);
    // Ten seconds past the limit. By then the first puff has gone as well, so finding one would
    // mean that something vanished again.
    tw.Step(40);
    EXPECT_EQ(tw->Find("Poof"), nullptr);
    EXPECT_TRUE(bought);
    EXPECT_TRUE(Hands(player)->IsCarrying());
    EXPECT_EQ(tw->FindObjectsOfType<ZumbrelInWorld>().size(), 1u);
}

TEST_F(CreatureInWorldTest, HandsWhoseCreatureWasDestroyedElsewhereAreFreeAgain) {
    Build();
    ZumbrelInWorld* held = Free("fern", {0, 0, 30});
    held->Action(player);
    // Destroys the creature behind the back of the hands that hold it, with no drop or placing to
    // tell them.
    tw->Destroy(held->gameObject());
    tw.Frames(2);
    // Without this release the player would count as carrying for good, and each later purchase
    // would be refused.
    EXPECT_FALSE(Hands(player)->isCarry);
    ZumbrelInWorld* next = Free("fern", {4, 0, 30});
    next->Action(player);
    EXPECT_TRUE(Hands(player)->IsCarrying());
    EXPECT_EQ(Hands(player)->stealZumbrelInWorld.Get(), next);
}

}  // namespace
