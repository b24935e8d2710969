/*
 * Checks how audio sources turn calls such as play, pause, pitch and scheduling into exact output
 * samples. The fixture tests take the device away and pull frames from the mixer by hand, so a
 * test decides how many samples pass between two calls and can compare whole frame numbers. The
 * last test instead attaches a headless device with a tap, and lets world frames drive the audio
 * clock. Constant clips show where sound starts, ends and how loud it is; a ramp shows which clip
 * frame is being read.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/World.h"
#include "tests/engine/audio/RenderScan.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::FirstNonZeroFrame;
using testing_support::LastNonZeroFrame;

namespace {

AudioClipPtr Constant(float value, int frames) {
    return AudioClip::Create("dc", 1, kMixerSampleRate, std::vector<float>(static_cast<size_t>(frames), value));
}

// Sources in a world whose mixer the test renders itself (no device).
class AudioSourceTest : public ::testing::Test {
protected:
    // With no device attached, the samples come from the tests' own Render calls, so frame counts
    // stay exact.
    AudioSourceTest() { audio().SetDevice(nullptr); }

    AudioSystem& audio() { return tw->GetSystem<AudioSystem>(); }
    AudioSource* MakeSource(const char* name = "speaker", Vector3 position = {0, 0, 0}) {
        auto* go = tw->CreateGameObject(name);
        go->transform()->SetPosition(position);
        auto* s = go->AddComponent<AudioSource>();
        return s;
    }
    std::vector<float> Render(size_t frames) {
        // Two floats per frame, left then right: frame n is at out[2 * n] and out[2 * n + 1].
        std::vector<float> out(frames * 2);
        audio().mixer().Render(out.data(), frames);
        return out;
    }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(AudioSourceTest, ScheduledSoundStartsOnTheRoundedSampleOfItsTime) {
    const double times[] = {0.1, 0.0123456, 0.25001, 1.0 / 3.0, 0.75};
    for (double t : times) {
        SCOPED_TRACE(t);
        AudioSource* s = MakeSource();
        s->SetClip(Constant(0.5f, 1000));
        // The mixer clock keeps running from one pass to the next, so each time is scheduled
        // relative to the clock as it stands now.
        double base = audio().dspTime();
        s->PlayScheduled(base + t);
        EXPECT_TRUE(s->isPlaying());
        auto out = Render(48000);
        // The buffer starts at the frame of base, so that frame is taken off the rounded absolute
        // one. With base on a whole second, 0.0123456 s is 592.59 frames and the sound starts at
        // frame 593.
        EXPECT_EQ(FirstNonZeroFrame(out), std::llround((base + t) * kMixerSampleRate) - std::llround(base * kMixerSampleRate));
        tw->Destroy(s->gameObject());
        tw.Frames(1);
    }
}

TEST_F(AudioSourceTest, ScheduledEndCutsALoop) {
    AudioSource* s = MakeSource();
    s->SetClip(Constant(0.5f, 480));
    s->SetLoop(true);
    s->PlayScheduled(0.1);
    s->SetScheduledEndTime(0.4);
    auto out = Render(48000);
    // 0.1 s is frame 4800 and 0.4 s is frame 19200. The end is exclusive, so 19199 is the last
    // frame heard, after 30 passes of the 480-frame clip.
    EXPECT_EQ(FirstNonZeroFrame(out), 4800);
    EXPECT_EQ(LastNonZeroFrame(out), 19199);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsKeepThePitchAndVolumeTheyStartedWith) {
    AudioSource* s = MakeSource();
    s->SetPitch(2);
    s->SetVolume(0.5f);
    s->PlayOneShot(Constant(1.0f, 4800), 0.5f);
    // Changed after the one-shot has started, so the checks below fail if a one-shot reads these
    // values live.
    s->SetPitch(1);
    s->SetVolume(1);
    auto out = Render(10000);
    // Source volume 0.5 times the one-shot's own scale 0.5 gives 0.25. At pitch 2 the 4800 clip
    // frames last 2400 output frames, ending at 2399.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_EQ(LastNonZeroFrame(out), 2399);

    // The next one-shot takes the new values, and plays beside an earlier one.
    s->PlayOneShot(Constant(0.25f, 4800));
    s->PlayOneShot(Constant(0.25f, 4800));
    out = Render(10000);
    // Two one-shots of 0.25 add up to 0.5, which shows that the second did not replace the first.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_EQ(LastNonZeroFrame(out), 4799);
}

TEST_F(AudioSourceTest, MainSoundFollowsPitchAndStopEndsOneShotsToo) {
    AudioSource* s = MakeSource();
    s->SetClip(Constant(0.5f, 48000));
    s->Play();
    s->PlayOneShot(Constant(0.25f, 48000));
    Render(100);
    s->SetPitch(2);
    Render(100);
    // The first 100 frames at pitch 1 advance the clip by 100 and the next 100 at pitch 2 by 200,
    // so a pitch change reaches a main sound that is already playing.
    EXPECT_EQ(s->timeSamples(), 300);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(FirstNonZeroFrame(Render(100)), -1);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayBegins) {
    std::vector<float> ramp(48000);
    // Each sample holds its own place in the clip in seconds, so the first output value tells
    // where playback began: 12000 / 48000 = 0.25.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 48000.0f;
    AudioSource* s = MakeSource();
    s->SetClip(AudioClip::Create("ramp", 1, kMixerSampleRate, ramp));
    s->SetTime(0.25f);
    EXPECT_EQ(s->timeSamples(), 12000);
    s->Play();
    auto out = Render(10);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_EQ(s->timeSamples(), 12010);
    s->SetTimeSamples(100);
    EXPECT_NEAR(s->time(), 100.0f / 48000.0f, 1e-7f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Render(10);
    // A paused source holds its place although the mixer goes on rendering.
    EXPECT_EQ(s->timeSamples(), 100);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingStopsAndReactivatingPlaysOnAwake) {
    // Clip and loop are set inside the build, so they are in place when play on awake takes effect
    // at EndBuild; no Play call is made here.
    tw->BeginBuild();
    AudioSource* s = MakeSource();
    s->SetClip(Constant(0.5f, 48000));
    s->SetLoop(true);
    tw->EndBuild();
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(FirstNonZeroFrame(Render(100)), -1);
    // Play on an inactive object starts nothing and logs a warning. The sound returns below only
    // because activation triggers play on awake again.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "disabled audio source"));
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, SpatialSourceIsHeardFromTheListenerAndFollowsItsObject) {
    auto* ears = tw->CreateGameObject("camera");
    ears->AddComponent<AudioListener>();
    AudioSource* s = MakeSource("speaker", {4, 0, 0});
    s->SetSpatialBlend(1);
    s->SetClip(Constant(0.5f, 48000));
    s->SetLoop(true);
    s->Play();
    // A world frame has to pass before the render, here and after the move below, so that the
    // mixer gets the current positions.
    tw.Frames(1);
    auto out = Render(300);
    // The last of the 300 frames is read, once the gains have settled. The speaker is 4 m to the
    // right, so the left is silent and the right has 0.5 / 4 = 0.125.
    EXPECT_NEAR(out[2 * 299], 0.0f, 1e-6f);
    EXPECT_NEAR(out[2 * 299 + 1], 0.5f / 4, 1e-6f);

    s->transform()->SetPosition({-2, 0, 0});
    tw.Frames(1);
    out = Render(300);  // the gains glide over the first chunk
    EXPECT_NEAR(out[2 * 299], 0.5f / 2, 1e-6f);
    EXPECT_NEAR(out[2 * 299 + 1], 0.0f, 1e-6f);
}

TEST(AudioSystemTest, HeadlessClockFollowsUnscaledTimeAndPauseSilencesOnlyTheOutput) {
    testing_support::TestWorld tw;
    auto& audio = tw->GetSystem<AudioSystem>();
    auto device = std::make_unique<HeadlessAudioDevice>();
    std::vector<float> heard;
    device->SetTap([&](const float* s, size_t frames) { heard.insert(heard.end(), s, s + 2 * frames); });
    audio.SetDevice(std::move(device));

    auto* go = tw->CreateGameObject("music");
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Create("dc", 1, kMixerSampleRate, std::vector<float>(48000, 0.5f)));
    s->SetLoop(true);
    s->Play();
    // Scaled time stands still here, so the clock can match only if it follows unscaled time.
    // Sixty frames make one second, or 48000 stereo frames.
    tw->SetTimeScale(0);
    tw.Frames(60);
    EXPECT_NEAR(audio.dspTime(), tw->time().unscaledTime, 0.5 / kMixerSampleRate);
    EXPECT_EQ(heard.size(), size_t(2 * 48000));
    EXPECT_EQ(FirstNonZeroFrame(heard), 0);

    tw->SetTimeScale(1);
    heard.clear();
    AudioListener::SetPause(true);
    int placeAtPause = s->timeSamples();
    double timeAtPause = tw->time().time;
    tw.Frames(30);
    EXPECT_EQ(FirstNonZeroFrame(heard), -1);
    // One second before the pause plus 30 frames, half a second, during it: the audio clock and
    // game time both run on while the source holds its place.
    EXPECT_NEAR(audio.dspTime(), 1.5, 1e-6);
    EXPECT_NEAR(tw->time().time - timeAtPause, 0.5, 1e-5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), placeAtPause);

    AudioListener::SetPause(false);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    heard.clear();
    tw.Frames(2);
    EXPECT_FLOAT_EQ(heard.back(), 0.25f);
    // Two world frames at 60 per second render 2 * 800 = 1600 samples, counted on from the place
    // held during the pause.
    EXPECT_EQ(s->timeSamples(), placeAtPause + 1600);
}
