/*
 * Drives the mixer directly, without sources or a world, and checks its output frame by frame. A
 * test fills a VoiceStart, hands it to Play and renders; the mixer's clock advances only by the
 * frames rendered, so start and end frames can be compared exactly. The clips are constant where
 * timing or gain matters and a ramp where the reading position matters.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/audio/RenderScan.h"

using namespace engine;
using testing_support::FirstNonZeroFrame;
using testing_support::LastNonZeroFrame;

namespace {

AudioClipPtr Constant(float value, int frames, int channels = 1, int rate = kMixerSampleRate) {
    return AudioClip::Create("dc", channels, rate, std::vector<float>(size_t(frames * channels), value));
}

// The value of a sample is its frame index times the step, so an output value can be turned back
// into a clip position. Frame 0 is itself zero.
AudioClipPtr Ramp(int frames, float stepPerFrame) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[size_t(i)] = float(i) * stepPerFrame;
    return AudioClip::Create("ramp", 1, kMixerSampleRate, std::move(s));
}

// Renders in blocks of an odd size so chunk edges fall everywhere.
std::vector<float> Render(Mixer& m, size_t frames, size_t block = 997) {
    std::vector<float> out(frames * 2);
    // The last block is cut to what remains: 48000 frames go out as 48 blocks of 997 and one of
    // 144.
    for (size_t done = 0; done < frames; done += block) m.Render(out.data() + 2 * done, std::min(block, frames - done));
    return out;
}

}  // namespace

TEST(MixerTest, StartInThePastBeginsWithTheNextRenderedFrame) {
    Mixer m;
    Render(m, 1000);
    VoiceStart s;
    s.clip = Constant(0.5f, 100);
    // The clock is already at 1000. The voice plays from the clip's first frame rather than
    // skipping the 990 missed ones, which would leave nothing of a 100-frame clip.
    s.startFrame = 10;
    ASSERT_FALSE(m.Play(s).IsNull());
    auto out = Render(m, 500);
    EXPECT_EQ(FirstNonZeroFrame(out), 0);
    EXPECT_EQ(LastNonZeroFrame(out), 99);
}

TEST(MixerTest, LoopStopsExactlyAtItsEndFrame) {
    Mixer m;
    VoiceStart s;
    s.clip = Constant(0.25f, 100);
    s.loop = true;
    s.startFrame = 300;
    // 0.5 s is frame 24000, and the end is exclusive, so frame 23999 still sounds at full level
    // and the voice is gone afterwards.
    s.endFrame = Mixer::FrameAt(0.5);
    VoiceId id = m.Play(s);
    auto out = Render(m, 48000);
    EXPECT_EQ(FirstNonZeroFrame(out), 300);
    EXPECT_EQ(LastNonZeroFrame(out), 23999);
    EXPECT_FALSE(m.IsAlive(id));
    EXPECT_FLOAT_EQ(out[2 * 23999], 0.25f);
}

TEST(MixerTest, PitchResamplesWithLinearInterpolation) {
    struct Case {
        float pitch;
        long lastFrame;
    };
    // The 4800 clip frames last 4800 / pitch output frames: 2400 at pitch 2 and 9600 at pitch 0.5.
    // Frame 301 is odd so that pitch 0.5 reads the clip at 150.5, between two samples, where only
    // interpolation gives 0.01505.
    for (Case c : {Case{1.0f, 4799}, Case{2.0f, 2399}, Case{0.5f, 9599}}) {
        SCOPED_TRACE(c.pitch);
        Mixer m;
        VoiceStart s;
        s.clip = Ramp(4800, 1e-4f);
        s.pitch = c.pitch;
        m.Play(s);
        auto out = Render(m, 20000);
        EXPECT_EQ(LastNonZeroFrame(out), c.lastFrame);
        // Frame k reads the clip at k * pitch.
        EXPECT_NEAR(out[2 * 301], 301 * c.pitch * 1e-4f, 1e-6f);
    }
}

TEST(MixerTest, ClipAtAnotherRateIsResampledToTheOutputRate) {
    Mixer m;
    VoiceStart s;
    s.clip = Constant(0.5f, 24000, 1, 24000);  // one second at 24 kHz
    m.Play(s);
    auto out = Render(m, 60000);
    // Each output frame moves the voice half a clip frame, so 24000 clip frames fill 48000 output
    // frames.
    EXPECT_EQ(LastNonZeroFrame(out), 47999);
}

TEST(MixerTest, ListenerPauseSilencesAndHoldsVoicesWhileTheClockRuns) {
    Mixer m;
    VoiceStart s;
    s.clip = Constant(0.5f, 48000);
    VoiceId id = m.Play(s);
    Render(m, 4800);
    double placeBefore = m.GetState(id).clipFrame;

    m.SetListenerPaused(true);
    auto paused = Render(m, 4800);
    EXPECT_EQ(FirstNonZeroFrame(paused), -1);
    // 4800 frames before the pause and 4800 during it make 9600, or 0.2 s.
    EXPECT_DOUBLE_EQ(m.dspTime(), 0.2);
    EXPECT_TRUE(m.IsAlive(id));
    EXPECT_DOUBLE_EQ(m.GetState(id).clipFrame, placeBefore);

    m.SetListenerPaused(false);
    auto resumed = Render(m, 100);
    EXPECT_FLOAT_EQ(resumed[0], 0.5f);
    EXPECT_DOUBLE_EQ(m.GetState(id).clipFrame, placeBefore + 100);
}

TEST(MixerTest, SpatialVoicesFallOffWithDistanceAndPanToTheirSide) {
    struct Case {
        Vector3 position;
        float blend;
        Quaternion listenerRotation;
        float left, right;
    };
    const Quaternion facingBack = math::Euler(0, 180, 0);
    // Left and right are gains on the clip's level. A placed voice gets 1 / distance in these
    // rows; blend 0.5 lies midway between plain and placed, so the left is (1 + 0) / 2 = 0.5 and
    // the right (1 + 1) / 2 = 1.
    const Case cases[] = {
        {{1, 0, 0}, 1, math::kIdentity, 0.0f, 1.0f},      // right at 1 m: right only
        {{-2, 0, 0}, 1, math::kIdentity, 0.5f, 0.0f},     // left at 2 m: half volume, left only
        {{0, 0, 10}, 1, math::kIdentity, 0.1f, 0.1f},     // ahead at 10 m: both at a tenth
        {{1, 0, 0}, 1, facingBack, 1.0f, 0.0f},           // listener turned round: now on the left
        {{5, 0, 0}, 0, math::kIdentity, 1.0f, 1.0f},      // plain stereo ignores position
        {{1, 0, 0}, 0.5f, math::kIdentity, 0.5f, 1.0f},   // half placed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.z << " blend " << c.blend);
        Mixer m;
        m.SetListener({0, 0, 0}, c.listenerRotation);
        VoiceStart s;
        s.clip = Constant(0.5f, 4800);
        s.spatialBlend = c.blend;
        s.position = c.position;
        m.Play(s);
        auto out = Render(m, 10);
        // The clip's level is 0.5, hence the factor. Frame 0 is checked, so a new voice must start
        // at its final gains instead of gliding up to them.
        EXPECT_NEAR(out[0], 0.5f * c.left, 1e-5f);
        EXPECT_NEAR(out[1], 0.5f * c.right, 1e-5f);
    }
}

TEST(MixerTest, AtLeastSixtyFourVoicesThenRefuses) {
    Mixer m(64);
    VoiceStart s;
    s.clip = Constant(0.001f, 4800);
    for (int i = 0; i < 64; ++i) ASSERT_FALSE(m.Play(s).IsNull()) << i;
    // A full mixer answers with a null id and leaves the 64 playing voices alone. Rendering the
    // clip's whole length ends them, and their places can be used again.
    EXPECT_TRUE(m.Play(s).IsNull());
    EXPECT_EQ(m.ActiveVoiceCount(), 64);
    Render(m, 4800);
    EXPECT_EQ(m.ActiveVoiceCount(), 0);
    EXPECT_FALSE(m.Play(s).IsNull());
}

TEST(MixerTest, StereoClipKeepsItsChannelsWhenNotPlaced) {
    Mixer m;
    VoiceStart s;
    s.clip = AudioClip::Create("lr", 2, kMixerSampleRate, {0.25f, -0.5f, 0.25f, -0.5f});
    m.Play(s);
    auto out = Render(m, 4);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    EXPECT_EQ(LastNonZeroFrame(out), 1);
}
