// The race of the competition scene: the ordering and the rank, the diamonds of each rank, the
// results given once however the race ends, the countdown's display and pause, the live tables
// and the one-time page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/zumbrel_mode/competition/CompetitionFixture.h"

namespace competition_test {
namespace {

using zumbrel::StealZumbrelCompetition;

TEST_F(CompetitionTest, ParticipantsAreOrderedByMoneyWithTiesInRegistryOrder) {
    struct Case {
        std::vector<int> money;       // registry order: the real player, Bot1, Bot2, Bot3
        std::vector<int> order;       // registry indices, richest first
        // One-based place of the real player, who sits at registry index 0. In the first case 300,
        // 200, 100 and 50 belong to indices 1, 2, 0 and 3, so the player comes third.
        int rank;
    };
    const Case cases[] = {
        {{100, 300, 200, 50}, {1, 2, 0, 3}, 3},
        {{500, 500, 500, 500}, {0, 1, 2, 3}, 1},  // all equal: the registry's order
        {{10, 700, 700, 20}, {1, 2, 3, 0}, 4},    // equal bots keep their order
        {{900, 10, 900, 10}, {0, 2, 1, 3}, 1},
    };
    participants = 4;
    Build();
    // The cases share one built scene and no frame runs between them, so both the order and the
    // rank have to be worked out from the current money at the moment of the call.
    for (const Case& c : cases) {
        SetMoney(c.money);
        std::vector<int> order;
        // The pointers are turned back into registry indices by their position in people, which
        // lets the comparison tell tied participants apart.
        for (Player_Zumbrel* p : StealZumbrelCompetition::OrderedParticipants())
            order.push_back(int(std::find(people.begin(), people.end(), p) - people.begin()));
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(race->GetPlayerRank(), c.rank);
    }
}

TEST_F(CompetitionTest, EachRankPaysItsDiamondsAndOnlyFirstPlaceUnlocks) {
    // The pairs cover the edges of the table: from ninth place down the prize stays at one
    // diamond, while 0 and the -1 that stands for no rank pay nothing.
    const std::pair<int, int> table[] = {{1, 20}, {2, 18}, {8, 4}, {9, 1}, {12, 1}, {-1, 0}, {0, 0}};
    for (auto [rank, diamonds] : table) EXPECT_EQ(StealZumbrelCompetition::DiamondsForRank(rank), diamonds) << rank;

    // Ninth of twelve: one diamond, nothing unlocked, every line of the results in order.
    participants = 12;
    Build();
    std::vector<int> money;
    // Bot1 to Bot8 get 5001 to 5008 and the last three bots 10 each, so eight are richer than the
    // player's 1000. Bot8 leads, and the tie at the bottom keeps registry order, which puts Bot11
    // twelfth.
    for (int i = 0; i < 12; ++i) money.push_back(i == 0 ? 1000 : (i <= 8 ? 5000 + i : 10));
    SetMoney(money);
    race->EndCompetition();
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_TRUE(YG::YG2::saves.playerData.pvpUnlockMeme.empty());
    const std::string results = Text(race->_resultsText.Get());
    // The number after the dash is the prize and not the money: Bot8 holds 5008 but its line reads
    // 20. The line break in the searched text makes sure nothing follows the prize.
    EXPECT_NE(results.find("<color=white>1. Bot8 - 20 😂\n"), std::string::npos) << results;
    EXPECT_NE(results.find("<color=green>9. You - 1 😂\n"), std::string::npos) << results;
    EXPECT_NE(results.find("<color=white>12. Bot11 - 1 😂\n"), std::string::npos) << results;
    EXPECT_TRUE(tw.log().Contains("Competition Results:\n<color=white>1. Bot8"));
    EXPECT_TRUE(tw.log().Contains("[EndCompetition] Players count: 12"));
    EXPECT_TRUE(tw.log().Contains("[EndCompetition] Leaderboard text:\n"));
    EXPECT_TRUE(resultsPage->activeSelf());
}

TEST_F(CompetitionTest, FirstPlaceGetsTwentyDiamondsAndTheNextTrackCreature) {
    Build();
    SetMoney({9000, 10, 20});
    race->EndCompetition();
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(YG::YG2::saves.playerData.pvpUnlockMeme, std::vector<std::string>{"A"});
    // The win uses up A, the first creature of the track, so the view has already moved to the one
    // after it.
    EXPECT_EQ(unlocks->currentUnlockMeme->id, "B");
}

TEST_F(CompetitionTest, TheResultsComeOnceHoweverTheRaceEnds) {
    Build();
    SetMoney({100, 400, 300});
    tw.Step(5);
    // L: the coins, first place and the end; the clock runs on.
    tw->GetSystem<engine::Input>().PressKey(engine::KeyCode::L);
    // Gives the scene frames in which to read the key press before its effects are checked.
    tw.Frames(2);
    EXPECT_EQ(wallet->localMoney, 100 + StealZumbrelCompetition::DEBUG_MONEY);
    // Compared with a newly made record, because the debug coins belong to the race's local money
    // and must not reach the saved wallet.
    EXPECT_EQ(YG::YG2::saves.playerData.wallet.money, YG::SavesYG{}.playerData.wallet.money);  // never saved money
    EXPECT_TRUE(race->end);
    // Being over and running the clock are separate states: an early end sets the first and leaves
    // the second alone.
    EXPECT_TRUE(race->isTimerRunning);
    EXPECT_EQ(Diamonds(), 20);
    // The time running out later, and a scene event, change nothing.
    tw.Step(600);
    // About 595 of the 600 seconds were left, so this step takes the clock past zero after the
    // results were already given.
    EXPECT_FALSE(race->isTimerRunning);
    EXPECT_EQ(race->currentTime, 0);
    race->TimerCompleted();
    // Three triggers have fired by now: the key, the clock reaching zero and the direct call. One
    // results entry, 20 diamonds and a single unlocked creature show that the later two did
    // nothing.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Competition Results:"), 1);
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(YG::YG2::saves.playerData.pvpUnlockMeme, std::vector<std::string>{"A"});
}

TEST_F(CompetitionTest, TheCountdownShowsWholeMinutesAndSecondsAndStopsWhilePaused) {
    // Fractions are cut off and not rounded, so 599.5 shows 09:59 and 61.9 shows 01:01. A value
    // slightly below zero, which a last frame can leave, shows as 00:00.
    const std::pair<float, const char*> display[] = {
        {600, "10:00"}, {599.5f, "09:59"}, {61.9f, "01:01"}, {59.99f, "00:59"}, {0, "00:00"}, {-0.3f, "00:00"}};
    for (auto [seconds, text] : display) EXPECT_EQ(StealZumbrelCompetition::FormatTime(seconds), text) << seconds;

    Build();
    tw.Step(30);
    const float left = race->currentTime;
    // 600 minus 30 leaves 570; the tolerance allows for the clock moving in whole frames.
    EXPECT_NEAR(left, 570, 0.05f);
    EXPECT_EQ(Text(race->timerText.Get()), StealZumbrelCompetition::FormatTime(left));
    tw->SetTimeScale(0);
    // Longer than a few frames on purpose: with a time scale of 0 the remaining time must stay
    // exactly equal, not merely close.
    tw.Step(100);
    EXPECT_EQ(race->currentTime, left);
    tw->SetTimeScale(1);
    // One second more than the 570 that remain, so the end is reached by the clock alone.
    tw.Step(571);
    EXPECT_TRUE(race->end);
    EXPECT_EQ(Text(race->timerText.Get()), "00:00");
    EXPECT_TRUE(tw.log().Contains("Выполняется кастомный метод!"));
}

TEST_F(CompetitionTest, TheTablesShowTheTopThreeEverySecondAndDashesForMissingPlaces) {
    participants = 2;
    Build();
    SetMoney({700, 900});
    // Just over one second, enough for the tables to refresh once with the new money.
    tw.Step(1.05f);
    EXPECT_EQ(Text(race->top1Text.Get()), "Bot1 - <color=yellow>$900</color>");
    EXPECT_EQ(Text(race->top2Text.Get()), "<color=green>You</color> - <color=yellow>$700</color>");
    EXPECT_EQ(Text(race->top3Text.Get()), "3. ---\n$0");
    // Here the places are numbered and a missing one is a bare dash line, while the separate third
    // text also carries a $0 line.
    EXPECT_EQ(Text(race->leaderboardText.Get()),
              "1. Bot1 - <color=yellow>$900</color>\n2. <color=green>You</color> - <color=yellow>$700</color>\n3. ---");
    // The tables keep moving after the end.
    race->EndCompetition();
    // Written straight to the participant after the end, so the new leader can appear only if the
    // refresh still runs.
    people[0]->localMoney = 5000;
    tw.Step(1.05f);
    EXPECT_EQ(Text(race->top1Text.Get()), "<color=green>You</color> - <color=yellow>$5000</color>");
}

TEST_F(CompetitionTest, WithoutARegistryTheTablesSayUnavailable) {
    withRegistry = false;
    Build();
    tw.Step(1.05f);
    EXPECT_EQ(Text(race->top1Text.Get()), "1. ---\n$0");
    EXPECT_EQ(Text(race->top2Text.Get()), "2. ---\n$0");
    EXPECT_EQ(Text(race->top3Text.Get()), "3. ---\n$0");
    EXPECT_EQ(Text(race->leaderboardText.Get()), "Таблица лидеров недоступна");
    EXPECT_EQ(race->GetPlayerRank(), -1);
}

TEST_F(CompetitionTest, WithoutARealPlayerTheResultsShowButPayNothing) {
    withRealPlayer = false;
    Build();
    race->EndCompetition();
    EXPECT_EQ(race->GetPlayerRank(), -1);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "holds no real player"));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(YG::YG2::saves.playerData.pvpUnlockMeme.empty());
    EXPECT_TRUE(resultsPage->activeSelf());
    // The list still prints the prize of first place beside a bot, although no diamonds are
    // credited to the save.
    EXPECT_NE(Text(race->_resultsText.Get()).find("<color=white>1. Bot0 - 20 😂"), std::string::npos);
}

TEST_F(CompetitionTest, TheRacePageOpensOnTheFirstVisitOfASaveOnly) {
    Build();
    EXPECT_TRUE(infoPage->gameObject()->activeSelf());
    EXPECT_TRUE(YG::YG2::saves.playerData.competitionPageOpen);
    // Once more in the same run: the record in memory has seen it.
    tw->OpenScene(0);
    // The reopened scene needs frames to start, or the closed page would prove nothing.
    tw.Frames(2);
    EXPECT_FALSE(infoPage->gameObject()->activeSelf());
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Page 'MutationInfo' opened successfully"), 1);
}

TEST_F(CompetitionTest, ASaveThatHasSeenTheRacePageDoesNotOpenItAgain) {
    YG::SavesYG seen;
    seen.playerData.competitionPageOpen = true;
    // The record has to be stored before Build, so that the scene starts with the flag already
    // set.
    Store(seen);
    Build();
    EXPECT_FALSE(infoPage->gameObject()->activeSelf());
    EXPECT_FALSE(tw.log().Contains("Page 'MutationInfo' opened successfully"));
}

}  // namespace
}  // namespace competition_test
