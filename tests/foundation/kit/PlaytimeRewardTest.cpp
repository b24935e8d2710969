/*
 * Checks that the playtime counter adds each second of game time once, whether it counts live or
 * catches up at the next scene load. Every test opens in scene 0, whose counter is the one
 * Instance() returns from then on. Scene 2 brings a second counter, which has to give way to the
 * first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/kit/PlaytimeReward.h"
#include "tests/support/TestWorld.h"

using foundation::PlaytimeReward;

namespace {

// Scenes that hold a playtime counter (the boot scene does) or nothing at all.
class PlaytimeRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i <= 15; ++i)
            tw->RegisterScene(i, "Scene" + std::to_string(i), [](engine::World& w) {
                if (w.activeSceneIndex() == 0 || w.activeSceneIndex() == 2)
                    w.CreateGameObject("PlaytimeReward")->AddComponent<PlaytimeReward>();
            });
        tw->OpenScene(0);
    }
    // Asks for the instance on every call instead of keeping a pointer across scene loads.
    PlaytimeReward& Counter() { return *PlaytimeReward::Instance(); }
    // Loads `scene` and spends `seconds` of game time in it.
    void Spend(int scene, float seconds) {
        tw->LoadScene(scene);
        // This frame is play time as well; the tolerances of 0.1 s absorb it.
        tw.Frames(1);
        tw.Step(seconds);
    }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(PlaytimeRewardTest, EverySecondCountsOnceWhereverItWasSpent) {
    struct Row {
        int scene;
        float seconds;
    };
    // The hub is counted frame by frame, scenes 1 and 15 at the next load; none twice.
    const Row rows[] = {{2, 60}, {15, 60}, {1, 30}, {4, 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        const float before = Counter().globalTimer;
        Spend(row.scene, row.seconds);
        // Read before leaving the scene, so it holds only what was counted live. For the row {15,
        // 60} it stays near 0, and the load of scene 3 then brings the total to 60; for {2, 60} it
        // is already 60 and the load adds nothing.
        const float live = Counter().globalTimer - before;
        Spend(3, 0);
        const float total = Counter().globalTimer - before;
        EXPECT_NEAR(total, row.seconds, 0.1f);
        if (row.scene == 1 || row.scene == 15)
            EXPECT_NEAR(live, 0, 0.05f);
        else
            EXPECT_NEAR(live, row.seconds, 0.1f);
    }
    EXPECT_TRUE(tw.log().Contains("Scene loaded. Total playtime: "));
}

TEST_F(PlaytimeRewardTest, ASecondCounterDestroysItselfAndTheFirstKeepsCounting) {
    PlaytimeReward* first = PlaytimeReward::Instance().Get();
    Spend(2, 5);  // the hub holds a copy of its own
    EXPECT_EQ(PlaytimeReward::Instance().Get(), first);
    EXPECT_EQ(tw->FindObjectsOfType<PlaytimeReward>().size(), 1u);
    EXPECT_NEAR(first->globalTimer, 5, 0.1f);
}

TEST_F(PlaytimeRewardTest, PausedTimerAndPausedGame) {
    Spend(4, 0);
    Counter().PauseTimer();
    const float before = Counter().globalTimer;
    tw.Step(20);
    EXPECT_FLOAT_EQ(Counter().globalTimer, before) << "no live counting while the timer is paused";
    Counter().ResumeTimer();
    Spend(5, 0);
    EXPECT_NEAR(Counter().globalTimer - before, 20, 0.1f) << "the load still counts the stretch";

    // If the load counted real time, these 30 s would raise the difference from 20 to 50.
    tw->SetTimeScale(0);
    tw.Step(30);
    Spend(4, 0);
    tw->SetTimeScale(1);
    EXPECT_NEAR(Counter().globalTimer - before, 20, 0.1f) << "a paused game counts nothing";
}
