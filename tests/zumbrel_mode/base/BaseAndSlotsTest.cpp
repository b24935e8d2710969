/*
 * Checks how a base hands out its slots and how a slot earns, pays out and saves, on a small base
 * built by the shared fixture. A test first sets the fixture's fields, such as slot counts, bot or
 * competition, and then calls Build, which reads them. Place puts a catalogue creature on a slot,
 * game time is stepped to let income arrive, and the results are read from the slots, the wallet,
 * the save record and the log. The real player and the bot follow different rules for income and
 * notices, so several tests compare the two.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/TextMesh3D.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"

using namespace zumbrel_test;
using engine::LogLevel;

namespace {

class BaseAndSlotsTest : public ZumbrelModeTest {};

// Slot layouts as strings, one letter per slot: '.' free, 'L' locked, 'X' holding a creature,
// 'S' holding a creature lifted by a thief. The answer is the index of the first free slot, -1 for
// none.
struct FreeSlotCase {
    // Needs one letter for each of the five slots, because the loop reads indices 0 to 4 without
    // checking the length.
    const char* layout;
    int expected;
};

TEST_F(BaseAndSlotsTest, FirstFreeSlotGoesByArrayOrderSkippingLockedHeldAndLiftedSlots) {
    groundSlots = 5;
    upperSlots = 0;
    withBot = true;
    Build();
    // In "SX..." slot 0 still counts as taken although its creature is lifted, so the answer is 2.
    // "XLSLX" mixes held, locked and lifted slots and leaves none, hence -1.
    const FreeSlotCase cases[] = {
        {".....", 0}, {"L.X..", 1}, {"LX...", 2}, {"XXXX.", 4}, {"SX...", 2}, {"XLSLX", -1}, {"XXXXX", -1},
    };
    for (const FreeSlotCase& c : cases) {
        SCOPED_TRACE(c.layout);
        for (int i = 0; i < 5; ++i) {
            ZumbrelPoint* slot = Slot(base, i);
            // The base is reused from case to case, so the previous layout's creature goes before
            // the new letter is applied. Steal comes last because it needs a placed creature.
            if (slot->HasZumbrel()) slot->ClearPoint(true);
            slot->isUnlock = c.layout[i] != 'L';
            if (c.layout[i] == 'X' || c.layout[i] == 'S') Place("pebble", base, i);
            if (c.layout[i] == 'S') slot->zumbrelInWorld->Steal(true);
        }
        // Cleared after the setup, so the message check below sees only what GetFreeZumbrelPoint
        // logs.
        tw.log().Clear();
        ZumbrelPoint* free = base->GetFreeZumbrelPoint();
        EXPECT_EQ(free ? free->id : -1, c.expected);
        // Only the real player is told that the base is full.
        EXPECT_EQ(tw.log().Contains("[Message_Zumbrel] Your base is full!"), c.expected < 0);
        tw.Frames(1);
    }
    tw.log().Clear();
    // Fills the bot's base. The bot's full base leaves a log line but shows no message.
    for (int i = 0; i < 3; ++i) Place("pebble", botBase, i);
    EXPECT_EQ(botBase->GetFreeZumbrelPoint(), nullptr);
    EXPECT_FALSE(tw.log().Contains("[Message_Zumbrel]"));
    EXPECT_TRUE(tw.log().Contains("Все слоты заняты"));
}

TEST_F(BaseAndSlotsTest, SecondFloorSlotsOpenOnlyWithTheSavedSecondFloor) {
    groundSlots = 1;
    upperSlots = 2;
    Build();
    Place("pebble", base, 0);
    EXPECT_EQ(base->GetFreeZumbrelPoint(), nullptr);
    EXPECT_FALSE(base->_2floor->activeSelf());

    // With one ground slot the upper ids begin at 1. The flag has to be set before Update2Floor,
    // which opens the floor from it.
    YG::YG2::saves.playerData.unlock2Floor = true;
    base->Update2Floor();
    ASSERT_NE(base->GetFreeZumbrelPoint(), nullptr);
    EXPECT_EQ(base->GetFreeZumbrelPoint()->id, 1);
    EXPECT_TRUE(base->_2floor->activeSelf());
}

TEST_F(BaseAndSlotsTest, IncomeArrivesOncePerSecondDoubledForTheRealPlayerIntoThePile) {
    withBot = true;
    Build();
    Place("pebble", base, 0);        // income 7
    Place("gem", base, 1);           // diamonds only
    Place("pebble", botBase, 0);
    int botMoneyBefore = bot->localMoney;

    // 0.3 s frames: the first income comes on the 4th frame (1.2 s); the overshoot is dropped.
    tw->SetFrameSeconds(0.3f);
    tw.Frames(3);
    EXPECT_EQ(Slot(base, 0)->money, 0);
    tw.Frames(1);
    EXPECT_EQ(Slot(base, 0)->money, 14);
    EXPECT_EQ(Slot(botBase, 0)->money, 7);
    // A bot's income also goes straight into localMoney, without a walk over the pad.
    EXPECT_EQ(bot->localMoney, botMoneyBefore + 7);
    tw.Frames(4);
    EXPECT_EQ(Slot(base, 0)->money, 28);
    EXPECT_EQ(Slot(base, 1)->money, 0);
    EXPECT_EQ(Slot(base, 0)->_balanceView->text(), "$28");
    EXPECT_TRUE(Slot(base, 0)->_balanceView->gameObject()->activeSelf());
    EXPECT_FALSE(Slot(base, 1)->_balanceView->gameObject()->activeSelf());

    // A lifted creature earns nothing.
    Slot(base, 0)->zumbrelInWorld->Steal(true);
    // 8 frames are 2.4 s, long enough for two incomes if the creature still earned.
    tw.Frames(8);
    EXPECT_EQ(Slot(base, 0)->money, 28);
}

TEST_F(BaseAndSlotsTest, TheOwnerCollectsThePileOnThePadAndOthersCollectNothing) {
    withBot = true;
    Build();
    Place("pebble", base, 0);
    Place("pebble", botBase, 0);
    // Three incomes of 14 make 42; the extra 0.05 s absorbs frame rounding.
    tw.Step(3.05f);
    int pile = Slot(base, 0)->money;
    ASSERT_EQ(pile, 42);
    int before = Money();

    // The bot walks over the real player's pad: nothing.
    Vector3 pad = Slot(base, 0)->transform()->GetPosition() + Vector3{0, 0, scenes::ZumbrelBaseMeasures::padOffset};
    Walk(bot, {pad.x, 0, 12});
    Walk(bot, pad);
    // At least, not equal: income goes on while the bot walks.
    EXPECT_GE(Slot(base, 0)->money, pile);
    Walk(bot, {pad.x, 0, 12});
    Walk(bot, {12, 0, 12});
    // Read again because the pile grew during the bot's visit.
    pile = Slot(base, 0)->money;

    // The real player walks in through the entrance and onto the pad.
    Walk(player, {pad.x, 0, 12});
    EXPECT_FALSE(base->playerInBase);
    Walk(player, pad);
    EXPECT_TRUE(base->playerInBase);
    // Taken from the wallet, so it includes coins that arrived during the walk and may exceed
    // pile.
    int collected = Money() - before;
    EXPECT_GE(collected, pile);
    EXPECT_EQ(Slot(base, 0)->money, 0);
    EXPECT_FALSE(Slot(base, 0)->_balanceView->gameObject()->activeSelf());
    EXPECT_EQ(YG::YG2::saves.baseData.moneysId[0], 0);
    EXPECT_TRUE(tw.log().Contains("[ZumbrelPoint] Collected " + std::to_string(collected) + " coins from slot 0"));

    // The real player on the bot's pad: the bot's pile stays.
    int botPile = Slot(botBase, 0)->money;
    Vector3 botPad = Slot(botBase, 0)->transform()->GetPosition() + Vector3{0, 0, 2};
    player->TeleportPlayer({botPad.x, 0, botPad.z + 10});
    Walk(player, {botPad.x, 0, botPad.z + 10});
    Walk(player, botPad);
    EXPECT_GE(Slot(botBase, 0)->money, botPile);
}

TEST_F(BaseAndSlotsTest, ClearingKeepsThePileAndSavesTheSlotEmpty) {
    Build();
    Place("pebble", base, 0);
    // Two incomes of 14 give the 28 expected below, both on the slot and in the save.
    tw.Step(2.05f);
    EXPECT_EQ(YG::YG2::saves.baseData.zumbrelsId[0], "pebble");
    Slot(base, 0)->ClearPoint(true);
    EXPECT_EQ(Slot(base, 0)->money, 28);
    EXPECT_EQ(YG::YG2::saves.baseData.zumbrelsId[0], "");
    EXPECT_EQ(YG::YG2::saves.baseData.zumbrelsDate[0], "");
    EXPECT_EQ(YG::YG2::saves.baseData.moneysId[0], 28);
    // Clearing an already empty slot is allowed and only logs a warning.
    Slot(base, 0)->ClearPoint(false);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "zumbrelInWorld is already null in ClearPoint"));
}

TEST_F(BaseAndSlotsTest, InTheCompetitionSlotsAreNotSaved) {
    competition = true;
    Build();
    Place("pebble", base, 0);
    // Runs past the 5 s interval at which slots save, so a periodic save would show up as well.
    tw.Step(6);
    EXPECT_EQ(YG::YG2::saves.baseData.zumbrelsId[0], "");
    EXPECT_EQ(YG::YG2::saves.baseData.moneysId[0], 0);
}

TEST_F(BaseAndSlotsTest, ASlotIdOutsideTheSavedSlotsIsLoggedAndNotSaved) {
    Build();
    // The record has 18 entries, ids 0 to 17, so 18 is the first id outside it. The loop below
    // makes sure that no other entry was written instead.
    Slot(base, 0)->id = 18;
    Place("pebble", base, 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Slot id 18 is outside the saved slots 0..17"));
    for (const std::string& id : YG::YG2::saves.baseData.zumbrelsId) EXPECT_EQ(id, "");
}

}  // namespace
