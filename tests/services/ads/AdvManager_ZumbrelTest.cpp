/*
 * Lets an ad break run on a simulated clock and checks its course: after the set number of seconds
 * a panel opens with a countdown, the game freezes, and two real seconds later the panel gives way
 * to the ad-pause page. The break acts on the game through a pause interface, whose fake turns a
 * pause into a time scale of 0, so game time and real time drift apart. Breaks are counted from
 * the log. A test calls Build before it steps the world, as the panel and the manager do not exist
 * until then.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "services/ads/AdvManager_Zumbrel.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using services::AdvManager_Zumbrel;

namespace {

// The creature pause as the ad break sees it: a time scale of 0 while paused, and the ad-pause
// page held until Resume (the player's input).
class FakePause final : public Behaviour, public services::IPauseManager_Zumbrel {
public:
    void AdBreakPause(bool state) override {
        paused = state;
        world().SetTimeScale(state ? 0.0f : 1.0f);
    }
    // The page and the pause follow the same flag here, so an open page always comes with a
    // stopped game.
    void AdBreakPauseAd(bool state) override {
        adPage = state;
        AdBreakPause(state);
    }
    bool AdBreakPaused() const override { return paused; }
    void Resume() {
        adPage = false;
        AdBreakPause(false);
    }
    bool paused = false;
    bool adPage = false;
};

class AdvManagerZumbrelTest : public ::testing::Test {
protected:
    // The language is shared by the whole process, so it is set before each test and set to "ru"
    // after it.
    void SetUp() override { services::SetFacadeLanguageCode("en"); }
    void TearDown() override { services::SetFacadeLanguageCode("ru"); }

    void Build(int timer) {
        // Nothing hands this object to the manager, which has to find it in the world.
        pause = tw->CreateGameObject("PauseManager")->AddComponent<FakePause>();
        panel = tw->CreateGameObject("AdvPanel");
        panel->SetActive(false);
        adv = tw->CreateGameObject("AdvManager")->AddComponent<AdvManager_Zumbrel>();
        adv->timerBeforeAdvertising = timer;
        adv->_advPanel = panel;
        adv->advText = "panel text";
    }
    int Breaks() { return tw.log().Count(LogLevel::Info, "Показываем рекламу: "); }

    testing_support::TestWorld tw;
    FakePause* pause = nullptr;
    GameObject* panel = nullptr;
    AdvManager_Zumbrel* adv = nullptr;
};

}  // namespace

TEST_F(AdvManagerZumbrelTest, BreakPausesForTwoRealSecondsThenHoldsTheAdPage) {
    Build(60);
    tw.Step(59.9f);
    EXPECT_EQ(Breaks(), 0);
    while (Breaks() == 0 && tw->time().time < 61) tw.Frames(1);
    EXPECT_EQ(Breaks(), 1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(adv->advText, "The ad will be displayed in <color=yellow>2</color> seconds");

    tw.Frames(1);
    EXPECT_TRUE(tw.log().Contains("ADV START"));
    EXPECT_EQ(tw->time().timeScale, 0);
    // Game time stands still from here on, so the text can change only if the countdown uses real
    // time. 60 frames make one second: the first 60 bring it from 2 to 1.0, the next 60 end it.
    tw.Frames(60);
    EXPECT_EQ(adv->advText, "The ad will be displayed in <color=yellow>1.0</color> seconds");
    EXPECT_FALSE(pause->adPage);
    tw.Frames(60);
    EXPECT_TRUE(pause->adPage);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(tw->time().timeScale, 0) << "held until the player moves";

    // Paused time does not count towards the next break.
    tw.Step(30);
    // The 30 s above added no game time, so the next break is due 60 s after this call: 59.5 s is
    // short of it, 60.2 s is past it.
    pause->Resume();
    tw.Step(59.5f);
    EXPECT_EQ(Breaks(), 1);
    tw.Step(0.7f);
    EXPECT_EQ(Breaks(), 2);
}

TEST_F(AdvManagerZumbrelTest, ResumedDuringTheCountdownEndsWithoutThePage) {
    Build(10);
    tw.Step(10.5f);
    ASSERT_EQ(tw->time().timeScale, 0);
    // The pause is lifted about half a second into the countdown. The 3 s that follow outlast the
    // countdown but not the next 10 s interval, so a second break cannot blur the result.
    pause->Resume();
    tw.Step(3);
    EXPECT_FALSE(pause->adPage);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(tw->time().timeScale, 1);
}

TEST_F(AdvManagerZumbrelTest, LanguageWithoutTextsKeepsThePanelTextAndStillPauses) {
    services::SetFacadeLanguageCode("de");
    Build(5);
    // The break starts at 5 s, so this stops one second into the countdown; the next step goes
    // past its end.
    tw.Step(6);
    EXPECT_EQ(adv->advText, "panel text");
    tw.Step(2.5f);
    EXPECT_TRUE(pause->adPage);
}

TEST_F(AdvManagerZumbrelTest, NoIntervalMeansNoBreaks) {
    Build(0);
    tw.Step(10);
    EXPECT_EQ(Breaks(), 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "[AdvManager_Zumbrel] timerBeforeAdvertising is 0; ad breaks are off"));
    EXPECT_EQ(tw->time().timeScale, 1);
}
