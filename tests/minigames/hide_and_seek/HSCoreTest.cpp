/*
 * Plays whole rounds of hide-and-seek and checks when things happen and what they pay. Timeline
 * tests call Start, which notes the time, and then StepTo, probing just before and just after each
 * expected moment. Catch tests start the game directly and use Touch, which runs the seeker's
 * trigger handler at once, so the outcome can be read without another frame. Results are read from
 * the game's counters and labels and from the static save record, which holds both the coins and
 * the wins.
 */
#include "minigames/hide_and_seek/HSCore.h"

#include <gtest/gtest.h>

#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "minigames/hide_and_seek/HSTriggerStart.h"
#include "tests/minigames/hide_and_seek/HideSeekFixture.h"

namespace hs_test {
namespace {

using minigames::HSCore;

class HSCoreTest : public HideSeekFixture {};

TEST_F(HSCoreTest, HiderTimelineReleasesTheSeekerAt6ShrinksAt16And33And50AndPaysTheSurvivedFinalPhase) {
    BuildGame(3);
    const int coins = Coins();
    Start(false);
    tw.Frames(1);
    hub::Player* seeker = SeekerBot();
    ASSERT_NE(seeker, nullptr);
    EXPECT_TRUE(OnMap(*rig.player));
    // The seeker is not counted: four characters less the one bot that seeks.
    EXPECT_EQ(game->playersRemaingMax, 3);  // the real player and the two hiding bots
    for (hub::Player* b : bots) {
        if (b != seeker) {
            EXPECT_TRUE(OnMap(*b));
        }
    }
    EXPECT_TRUE(AtSpawn(*seeker));

    StepTo(5.9);
    EXPECT_TRUE(AtSpawn(*seeker));
    StepTo(6.1);
    EXPECT_TRUE(OnMap(*seeker));

    // The zone lies turned by 90 degrees about x, so its local z is its height. Shrinking must
    // narrow it on the ground and leave this value alone.
    const engine::Vector3 full = zoneObject->transform()->GetLocalScale();
    // Steps start 17 seconds apart. Each is probed 0.1 before, to catch an early start, and 0.2
    // after, when the width must already be smaller.
    for (float stepStart : {16.0f, 33.0f, 50.0f}) {
        SCOPED_TRACE(stepStart);
        StepTo(stepStart - 0.1);
        const engine::Vector3 before = zoneObject->transform()->GetLocalScale();
        StepTo(stepStart + 0.2);
        EXPECT_LT(zoneObject->transform()->GetLocalScale().x, before.x);
        EXPECT_FLOAT_EQ(zoneObject->transform()->GetLocalScale().z, full.z);
    }
    // After the last step's wait the 10 s final phase runs; the game is still on just before.
    StepTo(76.9);
    EXPECT_TRUE(game->isStart);
    // The last step starts at 50 and takes 17 seconds, so the final phase runs from 67 and ends
    // the game at 77.
    StepTo(77.2);
    EXPECT_FALSE(game->isStart);
    EXPECT_EQ(Coins(), coins + HSCore::WIN_COINS);
    EXPECT_EQ(game->coinCollectAmount, HSCore::WIN_COINS);
    EXPECT_EQ(cards->granted, 1);
    EXPECT_TRUE(endPanel->activeSelf());
    EXPECT_EQ(YG::YG2::saves.playerData.winCount_HideAndSeek, game->winCollectAmount);
    // Wins are whole seconds survived, so an end a moment either side of 77 may give 76 or 77.
    EXPECT_GE(game->winCollectAmount, 76);
    EXPECT_LE(game->winCollectAmount, 77);
    for (hub::Player* b : bots) {
        EXPECT_FALSE(b->isSeeker);
        EXPECT_TRUE(AtSpawn(*b));
    }
    EXPECT_TRUE(AtSpawn(*rig.player));
}

TEST_F(HSCoreTest, SeekerTimelineReleasesTheRealSeekerAt3AndEndsAfter30SecondsWithoutABonus) {
    BuildGame(2);
    const int coins = Coins();
    Start(true);
    tw.Frames(1);
    EXPECT_TRUE(rig.player->isSeeker);
    // The real player seeks here, so both bots count as hiders.
    EXPECT_EQ(game->playersRemaingMax, 2);
    for (hub::Player* b : bots) EXPECT_TRUE(OnMap(*b));
    StepTo(2.9);
    EXPECT_TRUE(AtSpawn(*rig.player));
    StepTo(3.1);
    EXPECT_TRUE(OnMap(*rig.player));

    StepTo(14.9);
    const engine::Vector3 before = zoneObject->transform()->GetLocalScale();
    StepTo(15.2);
    EXPECT_LT(zoneObject->transform()->GetLocalScale().x, before.x);

    StepTo(95.9);  // final phase from 66 s, 30 s long
    EXPECT_TRUE(game->isStart);
    StepTo(96.2);
    EXPECT_FALSE(game->isStart);
    // Time ran out with hiders still free, so the seeker gets neither the coins nor the card.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(cards->granted, 0);
    EXPECT_FALSE(rig.player->isSeeker);
}

TEST_F(HSCoreTest, AGameOf41AndAHalfSecondsAdds41Wins) {
    BuildGame(1);
    YG::YG2::saves.playerData.winCount_HideAndSeek = 7;
    game->StartHideAndSeek();
    // The half second is dropped: 41.5 seconds count as 41 wins, and 7 + 41 = 48 appears in both
    // the save and the label.
    tw.Step(41.5f);
    game->EndHideAndSeek();
    EXPECT_EQ(game->winCollectAmount, 41);
    EXPECT_EQ(YG::YG2::saves.playerData.winCount_HideAndSeek, 48);
    EXPECT_EQ(game->_winsBalance->text(), "48");
}

TEST_F(HSCoreTest, TheRealSeekerEarns25ACatchInTheWalletAndTheLastHiderPays500AndACardOnce) {
    BuildGame(2);
    game->StartHideAndSeek_PlayerSeeker();
    // The real seeker is released at 3 seconds, so the catches below happen in the open part of
    // the round.
    tw.Step(4);
    const int coins = Coins();
    Touch(*rig.player, *bots[0]);
    EXPECT_TRUE(bots[0]->isCaptured);
    EXPECT_TRUE(AtSpawn(*bots[0]));
    EXPECT_EQ(Coins(), coins + HSCore::CATCH_COINS);
    // Catch coins go straight to the wallet. This counter holds the end prize alone, so it stays
    // at 0 until the game is won.
    EXPECT_EQ(game->coinCollectAmount, 0);
    EXPECT_EQ(game->playersReaming, 1);
    EXPECT_EQ(game->_playersRemainsText->text(), "1/2");

    Touch(*rig.player, *bots[0]);  // caught already: nothing
    EXPECT_EQ(Coins(), coins + HSCore::CATCH_COINS);
    EXPECT_EQ(game->playersReaming, 1);

    // The last catch ends the game within this call. The wallet has gained two catches and one
    // prize, 25 + 25 + 500 = 550, while the counter shows 500.
    Touch(*rig.player, *bots[1]);
    EXPECT_FALSE(game->isStart);
    EXPECT_EQ(Coins(), coins + 2 * HSCore::CATCH_COINS + HSCore::WIN_COINS);
    EXPECT_EQ(game->coinCollectAmount, HSCore::WIN_COINS);
    EXPECT_EQ(cards->granted, 1);
    EXPECT_EQ(game->playersReaming, 0);
    EXPECT_TRUE(endPanel->activeSelf());
}

TEST_F(HSCoreTest, ABotSeekerCatchesABotHiderWithoutTouchingTheWallet) {
    BuildGame(3);
    game->StartHideAndSeek();
    tw.Step(7);
    hub::Player* seeker = SeekerBot();
    ASSERT_NE(seeker, nullptr);
    hub::Player* hider = bots[0] == seeker ? bots[1] : bots[0];
    const int coins = Coins();
    Touch(*seeker, *hider);
    EXPECT_TRUE(hider->isCaptured);
    EXPECT_TRUE(AtSpawn(*hider));
    // Three hiders at the start, two hiding bots and the real player, less the one caught.
    EXPECT_EQ(game->playersReaming, 2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(game->isStart);
}

TEST_F(HSCoreTest, TheRealHiderCaughtAsTheLastHiderEndsTheGameOnceWithItsWinsAddedOnce) {
    BuildGame(2);
    game->StartHideAndSeek();
    tw.Step(7);
    hub::Player* seeker = SeekerBot();
    hub::Player* other = bots[0] == seeker ? bots[1] : bots[0];
    Touch(*seeker, *other);
    tw.Step(3);
    // Read before the last catch. No time passes during Touch, so the total added at the end must
    // equal this number.
    const int wins = game->winCollectAmount;
    Touch(*seeker, *rig.player);
    EXPECT_FALSE(game->isStart);
    EXPECT_EQ(YG::YG2::saves.playerData.winCount_HideAndSeek, wins);
    EXPECT_EQ(cards->granted, 0);
    // The game is already over, so a second end must not add the wins again.
    game->EndHideAndSeek();
    EXPECT_EQ(YG::YG2::saves.playerData.winCount_HideAndSeek, wins);
}

TEST_F(HSCoreTest, AHiderStartWithoutBotsWarnsAndPlaysOn) {
    BuildGame(0);
    game->StartHideAndSeek();
    tw.Frames(1);
    EXPECT_TRUE(game->isStart);
    // With nobody to seek, the start logs this message and the round still runs.
    EXPECT_TRUE(tw.log().Contains("No bot in the scene to seek"));
}

TEST_F(HSCoreTest, TheRolePageOpensOnlyWhileIdleAndClosesOnLeavingEitherWay) {
    BuildGame(1);
    engine::GameObject* pad = tw->CreateGameObject("Pad");
    auto* trigger = pad->AddComponent<minigames::HSTriggerStart>();
    trigger->OnTriggerEnter(Body(*bots[0]));  // a bot opens nothing
    EXPECT_FALSE(rolePage->activeSelf());
    trigger->OnTriggerEnter(RealBody());
    EXPECT_TRUE(rolePage->activeSelf());
    game->StartHideAndSeek();
    tw.Frames(1);
    EXPECT_FALSE(rolePage->activeSelf());
    trigger->OnTriggerEnter(RealBody());
    EXPECT_FALSE(rolePage->activeSelf());
    // Opened by hand, since the pad refuses to open it during a game; leaving the pad must close
    // it in that case too.
    rolePage->SetActive(true);
    trigger->OnTriggerExit(RealBody());
    EXPECT_FALSE(rolePage->activeSelf());
}

TEST_F(HSCoreTest, AQuitRightAfterTheEndKeepsTheCoinsTheCardAndTheWins) {
    BuildGame(1);
    game->StartHideAndSeek_PlayerSeeker();
    tw.Step(5);
    const int coins = Coins();
    Touch(*rig.player, *bots[0]);  // the last hider: +25, +500, card, wins in one frame
    // Called with no frame after the catch, so rewards that waited for a later frame to reach the
    // record would be missing from the save.
    YG::YG2::SaveOnLeaving();
    // Reads back the stored text and not the record in memory, so the test covers writing and
    // reading as well.
    auto json = engine::json::Parse(tw.prefs().GetString("YG2_SavesData"));
    ASSERT_TRUE(json);
    YG::SavesYG record;
    YG::SaveReadReport report;
    ASSERT_TRUE(YG::SaveJsonReader::Read(*json, record, report));
    EXPECT_EQ(record.playerData.balance, coins + HSCore::CATCH_COINS + HSCore::WIN_COINS);
    EXPECT_EQ(record.playerData.winCount_HideAndSeek, game->winCollectAmount);
    // Without this the comparison above would also pass if both sides were 0.
    EXPECT_GT(record.playerData.winCount_HideAndSeek, 0);
}

}  // namespace
}  // namespace hs_test
