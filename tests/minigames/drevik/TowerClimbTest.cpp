/*
 * Checks what happens to the player on and around the tower: the music of a fall, the button to
 * another level, the height bar, the finish and a pulsing decoration. The tests work with the real
 * player from DrevikFixture, hanging him in the air with HangAt or teleporting him, and then let
 * frames run so that the components react to his state. Falls begin by clearing `onLadder`, since
 * the music depends on where a fall started.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "minigames/drevik/Drevik_Finish.h"
#include "minigames/drevik/Drevik_GoToLevel.h"
#include "minigames/drevik/JumpLandMusic.h"
#include "minigames/drevik/RaceProgressTracker.h"
#include "minigames/drevik/ScalePingPong.h"
#include "tests/minigames/drevik/DrevikFixture.h"

using foundation::InterfaceSound;
using namespace engine;

namespace {

class TowerTest : public drevik_test::DrevikFixture {
protected:
    // The source sits on a child of the player and is kept in the fixture, so that tests can read
    // its volume. The component is returned for the test that switches it off.
    minigames::JumpLandMusic* AddMusic() {
        tw->BeginBuild();
        GameObject* speaker = tw->CreateGameObject("FallMusic", rig.root->transform());
        source = speaker->AddComponent<AudioSource>();
        auto* music = rig.root->AddComponent<minigames::JumpLandMusic>();
        music->_audioSource = source;
        music->_fallingMusic = ClipGenerator::Tone("Fall", 220, 1, 0.2f);
        tw->EndBuild();
        tw.Frames(1);
        return music;
    }
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(TowerTest, FallingMusicPlaysOnlyFromThreeMetresBelowALadderAndFadesInAndOut) {
    AddMusic();
    struct Case {
        float height;  // feet above the ground when the ladder is let go
        bool plays;
    };
    // The ground test finds ground 0.15 m below the feet, so a drop from 3.05 m falls 2.9 m.
    const Case cases[] = {{3.05f, false}, {3.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        HangAt(c.height);
        state().onLadder = false;
        bool played = false;
        float peak = 0;
        // The limit of 120 frames keeps a player who never lands from hanging the test.
        for (int i = 0; i < 120 && !state().isGrounded; ++i) {
            tw.Frames(1);
            played = played || source->isPlaying();
            peak = std::max(peak, source->volume());
        }
        EXPECT_EQ(played, c.plays);
        // From 3.5 m he falls 3.35 m. The last 0.35 m pass at over 7.6 m/s in about 0.045 s, so at
        // 1 per second the volume only reaches about 0.045.
        if (c.plays) {
            EXPECT_GT(peak, 0.0f);
            EXPECT_LT(peak, 0.1f);  // it fades in at 1 per second from 0
        }
        tw.Step(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->volume(), 0.0f);
    }
}

TEST_F(TowerTest, ALongFallFadesInAtOnePerSecondAndTheLandingFadesOutAtTwo) {
    AddMusic();
    HangAt(40);
    state().onLadder = false;
    // 3 m of free fall at 9.81 m/s² take 0.78 s; after 1.5 s the music has been up 0.72 s.
    tw.Step(1.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume(), 0.72f, 0.05f);
    while (!state().isGrounded) tw.Frames(1);
    float landed = source->volume();
    tw.Step(0.1f);
    // 0.1 s at 2 per second takes off 0.2, and the volume stops at 0 if less than that was left.
    EXPECT_NEAR(source->volume(), std::max(0.0f, landed - 0.2f), 0.02f);
}

TEST_F(TowerTest, AJumpFromTheGroundNeverStartsTheMusicAndSwitchingOffSilencesIt) {
    auto* music = AddMusic();
    // The way down is far longer than 3 m, so it is the start from the ground that keeps the music
    // off, not a lack of height.
    rig.player->SetX2Jump(true);  // a 10 m high jump
    input().PressButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
    tw.Frames(1);
    input().ReleaseButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
    tw.Step(4);
    EXPECT_FALSE(source->isPlaying());

    HangAt(30);
    state().onLadder = false;
    // After 1.2 s he has fallen about 7 m of the 30: the music is past its 3 m start and he is
    // still in the air.
    tw.Step(1.2f);
    ASSERT_TRUE(source->isPlaying());
    music->SetEnabled(false);
    // Switching off cuts the sound at once, with no frame run and so no fade.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(TowerTest, TheLevelButtonOpensAtExactlyTheWinsItNeedsAndSpendsNone) {
    tw->RegisterScene(19, "TallTower", [](World& w) { w.CreateGameObject("Tower"); });
    auto* button = tw->CreateGameObject("Level")->AddComponent<minigames::Drevik_GoToLevel>();
    button->needWin = 3;
    button->sceneIndex = 19;
    YG::YG2::saves.playerData.winDrevikBalance = 2;
    button->Action();
    tw.Frames(1);
    EXPECT_EQ(sounds, (std::vector<InterfaceSound>{InterfaceSound::Error}));
    EXPECT_NE(tw->activeSceneIndex(), 19);

    YG::YG2::saves.playerData.winDrevikBalance = 3;
    button->Action();
    tw.Frames(2);
    EXPECT_EQ(tw->activeSceneIndex(), 19);
    // The wins are a threshold and not a price, so all 3 are still there.
    EXPECT_EQ(YG::YG2::saves.playerData.winDrevikBalance, 3);
}

TEST_F(TowerTest, TheHeightBarClampsToTheTowerAndSwitchesOffWithoutOne) {
    tw->BeginBuild();
    GameObject* foot = tw->CreateGameObject("Foot");
    GameObject* top = tw->CreateGameObject("Top");
    // The top is also 5 m to the side, which must not count: the bar measures height alone, so 5
    // of 20 m gives 0.25, and -5 and 30 stop at the ends.
    top->transform()->SetPosition({5, 20, 0});
    auto* slider = scenes::ui::MakeSlider(tw.world(), "Bar", nullptr, {}, 0, 1);
    auto* bar = tw->CreateGameObject("Tracker")->AddComponent<minigames::RaceProgressTracker>();
    bar->player = rig.root->transform();
    bar->startPoint = foot->transform();
    bar->finishPoint = top->transform();
    bar->progressSlider = slider;
    tw->EndBuild();
    const struct {
        float height;
        float value;
    } cases[] = {{-5, 0}, {5, 0.25f}, {30, 1}};
    for (const auto& c : cases) {
        HangAt(c.height);
        EXPECT_NEAR(slider->value(), c.value, 0.01f) << c.height;
    }

    // Foot and top are now level. Equal heights are refused like a reversed tower, as there would
    // be no height to divide by.
    foot->transform()->SetPosition({0, 20, 0});
    auto* broken = tw->CreateGameObject("Tracker2")->AddComponent<minigames::RaceProgressTracker>();
    broken->startPoint = foot->transform();
    broken->finishPoint = top->transform();
    tw.Frames(1);
    EXPECT_TRUE(tw.log().Contains("Finish point must be higher than start point on Y axis!"));
    EXPECT_FALSE(broken->enabled());
}

TEST_F(TowerTest, TheFinishPaysTheRealPlayerEveryArrivalAndThrowsHimButIgnoresBots) {
    tw->BeginBuild();
    GameObject* finish = tw->CreateGameObject("Finish");
    finish->transform()->SetPosition({0, 1, 6});
    auto* box = finish->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    finish->AddComponent<minigames::Drevik_Finish>();
    tw->EndBuild();
    // The trigger reaches from -1 to 1 in x, so the bot is built outside it at x = 3 and then
    // moved in. This makes it a true arrival, which must still pay nothing.
    zumbrel::Player_Zumbrel* bot = scenes::prefabs::BuildZumbrelBot(tw.world(), {3, 0, 6});
    tw.Frames(2);
    bot->transform()->SetPosition({0, 0, 6});
    tw.Frames(3);
    EXPECT_EQ(YG::YG2::saves.playerData.winDrevikBalance, 0);

    for (int arrival = 1; arrival <= 2; ++arrival) {
        rig.player->TeleportPlayer({0, 0, 6});
        tw.Frames(2);
        EXPECT_EQ(YG::YG2::saves.playerData.winDrevikBalance, arrival);
        EXPECT_GT(rig.controller->velocity.y, 5.0f);  // thrown up
        // He has to leave the trigger before the next arrival can count, and the 3 s let the throw
        // die down.
        rig.player->TeleportPlayer({0, 0, 0});
        tw.Step(3);
    }
    EXPECT_EQ(wallet->_winsView->text(), "2");
}

TEST_F(TowerTest, ThePulsingDecorationBreathesBetweenItsScales) {
    auto* pulse = tw->CreateGameObject("Pulse")->AddComponent<minigames::ScalePingPong>();
    // Both start outside the expected range of 1 to 2, so the first sample replaces them and the
    // limits come from the decoration alone.
    float lo = 10, hi = 0;
    for (int i = 0; i < 400; ++i) {
        tw.Frames(1);
        float s = pulse->transform()->GetLocalScale().x;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_NEAR(lo, 1, 0.01f);
    EXPECT_NEAR(hi, 2, 0.01f);
}
