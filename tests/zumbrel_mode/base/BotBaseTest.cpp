/*
 * Checks how a bot's base stocks itself with random creatures and how, once every slot is filled,
 * it is cleared and stocked again about a minute later. The tests usually empty the random stock
 * that Build leaves, fill the slots by hand and step game time, following the countdown through
 * its log lines. Locked slots and creatures carried off by a thief are covered because both affect
 * whether the base counts as full.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/creatures/Carry.h"

using namespace zumbrel_test;

namespace {

class BotBaseTest : public ZumbrelModeTest {
protected:
    BotBaseTest() {
        // Set in the constructor so that they are in place before any test calls Build. The two
        // high rarities give the random fill something it must not pick.
        withBot = true;
        catalogue.push_back(MakeDefinition("crown", RareType::Mythical, 5000, 50));
        catalogue.push_back(MakeDefinition("halo", RareType::Legendary, 9000, 90));
    }

    int Filled() const {
        int n = 0;
        for (const auto& point : botBase->zumbrelPoints) n += point->HasZumbrel() ? 1 : 0;
        return n;
    }
    // Every slot of the bot's base holds a creature placed by the test.
    void FillAll() {
        for (int i = 0; i < int(botBase->zumbrelPoints.size()); ++i)
            if (!Slot(botBase, i)->HasZumbrel()) Place("pebble", botBase, i);
    }
    void Empty() {
        // Removes the creatures only; ClearPoint leaves the coin piles on the slots.
        for (const auto& point : botBase->zumbrelPoints)
            if (point->HasZumbrel()) point->ClearPoint(true);
        tw.Frames(1);
    }
};

TEST_F(BotBaseTest, TheFillPutsOneToThreeLowCreaturesWithSmallPilesOnAnySlot) {
    Build();
    Slot(botBase, 2)->isUnlock = false;  // a locked slot takes part as well
    std::set<int> counts;
    std::set<RareType> rarities;
    bool lockedFilled = false;
    // Round 0 examines the stock made by Build, later rounds a fresh fill. Many rounds are needed
    // because the checks after the loop want every count, every low rarity and the locked slot to
    // have turned up.
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            Empty();
            botBase->SpawnRandomMemesForAI();
        }
        int filled = Filled();
        counts.insert(filled);
        for (const auto& point : botBase->zumbrelPoints) {
            if (!point->HasZumbrel()) continue;
            rarities.insert(point->zumbrelInWorld->zumbrel->rare);
            EXPECT_GE(point->money, 10);
            EXPECT_LE(point->money, 99);
            EXPECT_TRUE(point->zumbrelConnected);
            EXPECT_EQ(point->zumbrelInWorld->owner.Get(), bot);
            lockedFilled |= point.Get() == Slot(botBase, 2);
        }
    }
    // Set equality works both ways: a fill of 0 or 4 fails, and so does a count that never
    // occurred.
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(rarities, (std::set<RareType>{RareType::Common, RareType::Uncommon, RareType::Rare}));
    EXPECT_TRUE(lockedFilled);
}

TEST_F(BotBaseTest, InTheCompetitionBotBasesStartEmpty) {
    competition = true;
    Build();
    EXPECT_EQ(Filled(), 0);
}

TEST_F(BotBaseTest, AFullBaseIsRefreshedSixtyToSixtyOneSecondsLaterKeepingItsPiles) {
    Build();
    Empty();
    Slot(botBase, 0)->money = 77;
    FillAll();
    std::optional<double> cleared = SecondsUntil("Clearing all bot points after delay", 65);
    ASSERT_TRUE(cleared.has_value());
    // A full minute at the least, up to one second more before the refresh, and 0.05 s for frame
    // rounding.
    EXPECT_GE(*cleared, 60);
    EXPECT_LE(*cleared, 61.05);
    EXPECT_TRUE(tw.log().Contains("Bot all points filled - starting 5s countdown"));
    int filled = Filled();
    EXPECT_GE(filled, 1);
    EXPECT_LE(filled, 3);
    // A slot the new fill left empty keeps its old pile.
    if (!Slot(botBase, 0)->HasZumbrel()) {
        EXPECT_EQ(Slot(botBase, 0)->money, 77);
    }
}

TEST_F(BotBaseTest, ASlotEmptiedDuringTheCountdownCancelsIt) {
    Build();
    Empty();
    FillAll();
    tw.Step(30);
    Slot(botBase, 1)->ClearPoint(true);
    // Just over a second is enough for the base to notice the gap.
    tw.Step(1.1f);
    EXPECT_TRUE(tw.log().Contains("Bot points not all filled - resetting timer"));
    // Now 66.1 s after the first filling, beyond the 61.05 s limit, so a countdown that had merely
    // gone on would have cleared the base by now.
    tw.Step(35);
    EXPECT_FALSE(tw.log().Contains("Clearing all bot points after delay"));
    // Full again: a new countdown from zero.
    FillAll();
    std::optional<double> cleared = SecondsUntil("Clearing all bot points after delay", 65);
    ASSERT_TRUE(cleared.has_value());
    // Resuming the old countdown would finish after about 30 s.
    EXPECT_GE(*cleared, 60);
}

TEST_F(BotBaseTest, AnEmptyLockedSlotKeepsTheBaseFromCountingAsFull) {
    Build();
    Empty();
    Slot(botBase, 2)->isUnlock = false;
    Place("pebble", botBase, 0);
    Place("pebble", botBase, 1);
    // GetFreeZumbrelPoint skips locked slots, but fullness counts them: two of three filled is not
    // full.
    EXPECT_FALSE(botBase->AllPointsFilled());
    tw.Step(70);
    EXPECT_FALSE(tw.log().Contains("Bot all points filled"));
}

TEST_F(BotBaseTest, ARefreshTakesTheStolenCreatureOutOfTheThiefsHands) {
    Build();
    Empty();
    FillAll();
    tw.Step(30);
    ZumbrelInWorld* loot = Slot(botBase, 0)->zumbrelInWorld.Get();
    loot->Action(player);
    auto* hands = player->GetComponent<zumbrel::Carry>();
    ASSERT_TRUE(hands->IsCarrying());
    EXPECT_TRUE(botBase->AllPointsFilled());  // carried off, it still counts
    // 30 + 31.5 = 61.5 s, past the latest refresh, which shows that the theft did not restart the
    // countdown. loot is not used after this point, as the refresh clears its slot.
    tw.Step(31.5f);
    EXPECT_TRUE(tw.log().Contains("Clearing all bot points after delay"));
    EXPECT_FALSE(hands->IsCarrying());
    EXPECT_FALSE(hands->isCarry);
}

}  // namespace
