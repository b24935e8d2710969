/*
 * Checks that a pause stops game time, opens the right page and later gives back the scene's own
 * time scale, for the hub's PauseManager and for PauseManager_Zumbrel. SetUp prepares two closed
 * pages, a scene slowed to 0.5 and a Clockwork that counts what still runs. A test then calls
 * BuildHub or BuildCreature, which adds the managers, ends the build that SetUp left open and runs
 * one frame. After that it drives the manager and reads the results from the world's time scale,
 * the listener's volume and the pages' active flags.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/creature_kit/PauseManager_Zumbrel.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/kit/PauseManager.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/TargetRef.h"
#include "tests/support/TestWorld.h"

using namespace foundation;
using engine::GameObject;
using engine::KeyCode;

namespace {

// Counts what keeps running: routines on game time, on real time, frame by frame, and updates.
struct Counts {
    int scaledTicks = 0, realtimeTicks = 0, frames = 0, updates = 0;
};

class Clockwork final : public engine::Behaviour, public Counts {
public:
    // Starts at -1, a value no frame delta takes, so a later reading of 0 shows that Update ran
    // and saw frozen time.
    float scaledDelta = -1;

    // Each kind of wait gets its own endless routine, so a wait that stands still cannot hold up
    // the counts of the other two.
    void Start() override {
        StartCoroutine(Scaled());
        StartCoroutine(Realtime());
        StartCoroutine(Frames());
    }
    void Update() override {
        ++updates;
        scaledDelta = Time().deltaTime;
    }

private:
    engine::Routine Scaled() {
        for (;;) {
            co_await engine::WaitForSeconds(0.1);
            ++scaledTicks;
        }
    }
    engine::Routine Realtime() {
        for (;;) {
            co_await engine::WaitForSecondsRealtime(0.1);
            ++realtimeTicks;
        }
    }
    engine::Routine Frames() {
        for (;;) {
            co_await engine::NextFrame();
            ++frames;
        }
    }
};

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        // The build stays open when SetUp returns. BuildHub or BuildCreature must end it, which
        // puts the pages and the world's characteristics in place before the managers.
        tw->BeginBuild();
        world = tw->CreateGameObject("World")->AddComponent<WorldCharacteristic>();
        world->WORLD_TIMESCALE_CURRENT = 0.5f;  // a slowed-down scene
        settingsPage = MakePage("Settings");
        adPage = MakePage("AdvertisementPause");
        clockwork = tw->CreateGameObject("Clockwork")->AddComponent<Clockwork>();
    }
    // The page's object is left inactive, so a page found open later was opened by the code under
    // test.
    Page* MakePage(const char* name) {
        GameObject* go = tw->CreateGameObject(name);
        auto* page = go->AddComponent<Page>();
        page->pageName = name;
        go->SetActive(false);
        return page;
    }
    void BuildHub() {
        tw->CreateGameObject("Pages")->AddComponent<PageManager>();
        hub = tw->CreateGameObject("Pause")->AddComponent<PauseManager>();
        tw->EndBuild();
        tw.Frames(1);
    }
    void BuildCreature() {
        tw->CreateGameObject("Pages")->AddComponent<PageManager_Zumbrel>();
        creature = tw->CreateGameObject("Pause")->AddComponent<PauseManager_Zumbrel>();
        tw->EndBuild();
        tw.Frames(1);
    }
    engine::Input& input() { return tw->GetSystem<engine::Input>(); }
    static bool Open(const Page* page) { return page->gameObject()->activeSelf(); }

    // The pointers below refer to objects that live in this world. They are good only until the
    // object is destroyed, so the test that destroys the hub's object no longer uses `hub`
    // afterwards.
    testing_support::TestWorld tw;
    WorldCharacteristic* world = nullptr;
    Page* settingsPage = nullptr;
    Page* adPage = nullptr;
    Clockwork* clockwork = nullptr;
    // Only the manager that was built gets its pointer set; the other one stays null for that
    // test.
    PauseManager* hub = nullptr;
    PauseManager_Zumbrel* creature = nullptr;
};

}  // namespace

TEST_F(PauseTest, PauseFreezesGameTimeWhileRealTimeFramesAndButtonsGoOn) {
    BuildHub();
    PauseManager::Pause(true);
    EXPECT_TRUE(hub->isPause);
    EXPECT_EQ(tw->time().timeScale, 0.0f);
    EXPECT_TRUE(Open(settingsPage));

    // Copies just the Counts part of the component, a snapshot that stays put while the live
    // object counts on.
    const Counts before = *clockwork;
    tw.Step(1.0f);
    EXPECT_EQ(clockwork->scaledTicks, before.scaledTicks) << "waits on game time stand still";
    EXPECT_EQ(clockwork->scaledDelta, 0.0f);
    // Ten waits of 0.1 s fit into one second. Waits end on frame boundaries and may drift, so 9 is
    // enough.
    EXPECT_GE(clockwork->realtimeTicks - before.realtimeTicks, 9) << "real-time waits go on";
    // One second is 60 frames here, and frames and updates must arrive in full even at time scale
    // 0.
    EXPECT_EQ(clockwork->frames - before.frames, 60);
    EXPECT_EQ(clockwork->updates - before.updates, 60);

    PauseManager::Pause(false);
    EXPECT_FALSE(Open(settingsPage));
    EXPECT_EQ(tw->time().timeScale, 0.5f) << "the scene's own time scale comes back";
    tw.Step(1.0f);
    // One real second at scale 0.5 gives 0.5 s of game time, so a 0.1 s wait ends about five
    // times; 4 leaves room for rounding to frames. The snapshot from before the pause still
    // serves, because no tick was added during it.
    EXPECT_GE(clockwork->scaledTicks - before.scaledTicks, 4);
}

TEST_F(PauseTest, HubPauseVariantsAndTheSceneWithoutAPause) {
    BuildHub();
    const float volumeBefore = engine::AudioListener::volume();
    PauseManager::PauseGiveMoney(true);
    EXPECT_EQ(tw->time().timeScale, 0.0f);
    EXPECT_EQ(engine::AudioListener::volume(), volumeBefore) << "the hub-era pause leaves the sound alone";
    PauseManager::PauseGiveMoney(false);
    // This variant stops time like the others but must leave the settings page closed.
    PauseManager::PauseWithoutInterface(true);
    EXPECT_FALSE(Open(settingsPage));
    EXPECT_TRUE(hub->isPause);
    PauseManager::PauseWithoutInterface(false);
    EXPECT_EQ(tw->time().timeScale, 0.5f);

    // The frame lets the destruction take effect first. The static Pause then finds no manager and
    // must leave the scale at 0.5 and log a warning.
    tw->Destroy(hub->gameObject());
    tw.Frames(1);
    PauseManager::Pause(true);
    EXPECT_EQ(tw->time().timeScale, 0.5f);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "The scene has no PauseManager"));
}

TEST_F(PauseTest, CreaturePauseMutesAndRestoresTheSavedVolume) {
    BuildCreature();
    // The saved 0.4 and the live 0.9 differ on purpose: 0.4 at the end shows that unpausing reads
    // the saved setting and does not put back the volume heard before the pause.
    YG::YG2::saves.settings.volume = 0.4f;
    engine::AudioListener::SetVolume(0.9f);  // a slider moved and not saved
    PauseManager_Zumbrel::Pause(true);
    EXPECT_TRUE(Open(settingsPage));
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    PauseManager_Zumbrel::Pause(false);
    EXPECT_FALSE(Open(settingsPage));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
    EXPECT_EQ(tw->time().timeScale, 0.5f);
}

TEST_F(PauseTest, AdPauseEndsOnlyOnStickSpaceOrItsButton) {
    BuildCreature();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // The actions are stored as functions because each must run in the middle of the loop body,
    // once the ad pause is up.
    const Case cases[] = {
        {"stick", [this] { input().SetAxis(engine::axes::Vertical, 0.3f); }},
        {"space", [this] { input().PressKey(KeyCode::Space); }},
        {"button", [this] { creature->ForwardPauseAd(); }},
    };
    // All cases share one manager, so each pass also checks that the pass before left it able to
    // pause again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creature->PauseAd(true);
        EXPECT_TRUE(Open(adPage));
        EXPECT_TRUE(creature->isAdPause);
        input().PressKey(KeyCode::E);  // other keys do nothing
        tw.Step(2.0f);
        input().ReleaseKey(KeyCode::E);
        EXPECT_TRUE(creature->isPause);
        EXPECT_EQ(tw->time().timeScale, 0.0f);

        c.act();
        // Time scale is still 0 when the input arrives, so the poll that notices it cannot be
        // waiting on game time.
        tw.Frames(2);
        EXPECT_FALSE(creature->isAdPause);
        EXPECT_FALSE(creature->isPause);
        EXPECT_FALSE(Open(adPage));
        EXPECT_EQ(tw->time().timeScale, 0.5f);
        EXPECT_FALSE(tw->routines().IsRunning(creature->inputCheckCoroutine));

        // Stick and key are let go before the next pass; a held one would end the next ad pause as
        // soon as it was polled.
        input().SetAxis(engine::axes::Vertical, 0);
        input().ReleaseKey(KeyCode::Space);
        tw.Frames(1);
    }
}

TEST_F(PauseTest, AdPauseOffWithoutAPollAndADisabledManagerStopsItsPoll) {
    BuildCreature();
    // Ending an ad pause that never began has no poll to stop and must leave the game running at
    // its own scale.
    creature->PauseAd(false);
    EXPECT_FALSE(creature->isPause);
    EXPECT_EQ(tw->time().timeScale, 0.5f);

    creature->PauseAd(true);
    // Kept in a local so that the check after disabling asks about this very poll, whatever the
    // field holds by then.
    const engine::RoutineHandle poll = creature->inputCheckCoroutine;
    creature->StartInputChecking();
    EXPECT_EQ(creature->inputCheckCoroutine, poll) << "a second start keeps the running poll";
    creature->SetEnabled(false);
    EXPECT_FALSE(tw->routines().IsRunning(poll));
    // Space would normally end the ad pause. With the manager disabled and its poll stopped, the
    // pause stays on.
    input().PressKey(KeyCode::Space);
    tw.Frames(2);
    EXPECT_TRUE(creature->isPause) << "nothing polls any more";
}

TEST_F(PauseTest, TheAdBreakFindsAndDrivesTheCreaturePause) {
    BuildCreature();
    // The manager is looked up by its service interface, the way a caller that does not know the
    // concrete class reaches it.
    services::IPauseManager_Zumbrel* breakPause = services::FindInScene<services::IPauseManager_Zumbrel>(tw.world());
    ASSERT_NE(breakPause, nullptr);
    breakPause->AdBreakPause(true);
    EXPECT_TRUE(breakPause->AdBreakPaused());
    EXPECT_FLOAT_EQ(tw->time().timeScale, 0.0f);
    breakPause->AdBreakPauseAd(true);
    EXPECT_TRUE(adPage->gameObject()->activeSelf());
    // The pauses do not nest: a plain pause and an ad pause were both switched on, and this single
    // call ends them together.
    breakPause->AdBreakPauseAd(false);
    EXPECT_FALSE(breakPause->AdBreakPaused());
    EXPECT_FLOAT_EQ(tw->time().timeScale, 0.5f);
}
