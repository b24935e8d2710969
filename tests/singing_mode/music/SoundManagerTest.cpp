/*
 * Checks the beat scheduler at three levels: the plan built from an emitter's beats, the bookings
 * the manager makes for zones, and the samples that reach the output. Entering a zone adds its
 * emitters to a session with a shared clock; stepping the world books the one-shots that fall due,
 * and leaving cancels them. The manager's tests read bookings back from its log lines, so the
 * wording of those lines matters here. The render tests reuse that fixture and record the mixer's
 * output.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "singing_mode/music/SoundContainer.h"
#include "singing_mode/music/SoundEmitter.h"
#include "singing_mode/music/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

using singing::SoundContainer;
using singing::SoundEmitter;
using singing::SoundManager;

// Interval mode is switched on only when intervals are passed, so one helper builds both step
// emitters and grid emitters.
SoundEmitter& Emitter(engine::World& world, std::vector<double> beats, std::vector<double> intervals = {},
                      double offset = 0) {
    auto* e = world.CreateGameObject("Emitter")->AddComponent<SoundEmitter>();
    e->oneShotBeats = std::move(beats);
    e->useIntervals = !intervals.empty();
    e->intervals = std::move(intervals);
    e->intervalOffsetBeats = offset;
    return *e;
}

TEST(EmitterPlanTest, StepsAreCleanedAndSortedAndEveryGridFindsItsNextBeat) {
    testing_support::TestWorld tw;
    // The plan drops -1, treats 0.0000005 as the same step as 0 and sorts the rest, which leaves
    // 0, 4, 8.
    SoundEmitter& steps = Emitter(tw.world(), {4, 0, 0.0000005, -1, 8});
    SoundManager::EmitterPlan plan = SoundManager::EmitterPlan::Build(steps, -0.06, 16);
    EXPECT_EQ(plan.stepBeats, (std::vector<double>{0, 4, 8}));
    EXPECT_EQ(plan.nextStepDue, (std::vector<double>{0, 4, 8}));
    // A cycle length as small as 0.0005 is not used; the plan falls back to 16 beats.
    EXPECT_EQ(SoundManager::EmitterPlan::Build(steps, 0, 0.0005).cycleLen, 16);
    // At beat 9 the steps 0, 4 and 8 have all passed, so each moves on by one cycle of 16: 16, 20,
    // 24.
    EXPECT_EQ(SoundManager::EmitterPlan::Build(steps, 9, 16).nextStepDue, (std::vector<double>{16, 20, 24}));

    SoundEmitter& grid = Emitter(tw.world(), {}, {2}, 1);
    // An interval of 2 with offset 1 falls on the odd beats. Beat 37 is already past at 37.2, so
    // the next is 39.
    EXPECT_DOUBLE_EQ(SoundManager::EmitterPlan::Build(grid, 37.2, 16).nextDue[0], 39);
    SoundEmitter& late = Emitter(tw.world(), {38});
    // Step 38 is larger than the 16-beat cycle but still ahead of 37.2, so it is due at 38 and not
    // a cycle later.
    EXPECT_DOUBLE_EQ(SoundManager::EmitterPlan::Build(late, 37.2, 16).nextStepDue[0], 38);
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw->BeginBuild();
        engine::GameObject* managerObject = tw->CreateGameObject("SoundManager");
        loopSource = managerObject->AddComponent<engine::AudioSource>();
        // With this off, the source stays silent until the manager starts it.
        loopSource->playOnAwake = false;
        manager = managerObject->AddComponent<SoundManager>();
        manager->loopSource = loopSource;
        tw->EndBuild();
        loopClip = engine::ClipGenerator::Tone("loop", 220, 8);
        noteClip = engine::ClipGenerator::Tone("note", 440, 0.25f);
    }
    SoundContainer* Zone(const std::string& name) {
        engine::GameObject* go = tw->CreateGameObject(name);
        return go->AddComponent<SoundContainer>();
    }
    SoundEmitter* AddEmitter(engine::AudioClipPtr clip, bool loop, std::vector<double> beats) {
        engine::GameObject* go = tw->CreateGameObject(clip->name());
        auto* e = go->AddComponent<SoundEmitter>();
        e->clip = std::move(clip);
        e->isLoop = loop;
        e->oneShotBeats = std::move(beats);
        return e;
    }
    // Beats of the "[SM] OneShot" lines, with their booked times checked against the grid.
    std::vector<double> BookedBeats() {
        std::vector<double> beats;
        std::regex line(R"(\[SM\] OneShot '(\w+)' beat=([\d.]+) dspAt=([\d.]+))");
        for (const auto& entry : tw.log().entries()) {
            std::smatch m;
            if (!std::regex_search(entry.message, m, line)) continue;
            double beat = std::stod(m[2]);
            // The factor 0.5 is the length of a beat in seconds at 120 bpm: beat 8 must be booked
            // 4 s after the session start. A test at another tempo can't use this helper as it
            // stands.
            EXPECT_NEAR(std::stod(m[3]), manager->sessionStartDsp() + beat * 0.5, 1e-4);
            beats.push_back(beat);
        }
        return beats;
    }

    testing_support::TestWorld tw;
    engine::AudioSource* loopSource = nullptr;
    SoundManager* manager = nullptr;
    engine::AudioClipPtr loopClip, noteClip;
};

TEST_F(SoundManagerTest, EnteringStartsTheClockAndBooksEachDueBeatOnceOnTheGridButNeverBeatZero) {
    SoundContainer* zone = Zone("Stage");
    std::vector<SoundEmitter*> list{AddEmitter(loopClip, true, {}), AddEmitter(noteClip, false, {4, 0, 0.0000005, -1, 8})};
    manager->EnterZone(zone, &list, 120, true, 16);
    EXPECT_TRUE(manager->sessionActive());
    EXPECT_TRUE(tw.log().Contains("[SM] StartNewSession: bpm=120"));
    EXPECT_TRUE(tw.log().Contains("[SM] StartLoopAlignedToNextWholeBeat: loop='loop' startAtBeat=0"));
    // At half a second a beat, 9.5 s reaches about beat 19. Beat 20 is in the list because
    // bookings are made ahead of their time, while 24 is still too far off. The step at 0 is
    // missing from the first cycle and appears in the second as beat 16.
    tw.Step(9.5f);
    EXPECT_EQ(BookedBeats(), (std::vector<double>{4, 8, 16, 20}));
    EXPECT_EQ(manager->loopOwnerZone(), zone);
}

TEST_F(SoundManagerTest, TwoZonesShareOneSourcePerClipAndBeatAndLeavingCancelsAtOnce) {
    SoundContainer* a = Zone("A");
    SoundContainer* b = Zone("B");
    std::vector<SoundEmitter*> first{AddEmitter(noteClip, false, {2})};
    // Both zones have their own emitter, but clip and beat are the same, so the two requests end
    // in one booking, counted for one zone only.
    std::vector<SoundEmitter*> second{AddEmitter(noteClip, false, {2})};
    manager->EnterZone(a, &first, 120, true, 16);
    manager->EnterZone(b, &second, 120, true, 16);
    // This is about beat 1.2: beat 2 is booked but has not sounded yet, so there is still
    // something to cancel on leaving.
    tw.Step(0.6f);
    EXPECT_EQ(BookedBeats(), (std::vector<double>{2}));
    EXPECT_EQ(manager->ScheduledCount(a) + manager->ScheduledCount(b), 1u);

    manager->ExitZone(a);
    manager->ExitZone(b);
    EXPECT_TRUE(tw.log().Contains("[SM] CancelScheduledForZone: "));
    // Ten seconds is 20 beats, more than a whole cycle, so a plan left behind would have booked
    // beat 2 again as beat 18.
    tw.Step(10.0f);
    EXPECT_EQ(BookedBeats().size(), 1u) << "nothing is booked after leaving";
    EXPECT_TRUE(manager->sessionActive()) << "no zone owned a loop: the clock goes on";
}

TEST_F(SoundManagerTest, LeavingTheLoopsZoneHandsTheLoopOnAndTheClockStopsOnlyWithNoPlansLeft) {
    SoundContainer* a = Zone("A");
    SoundContainer* b = Zone("B");
    std::vector<SoundEmitter*> loopA{AddEmitter(loopClip, true, {})};
    std::vector<SoundEmitter*> loopB{AddEmitter(engine::ClipGenerator::Tone("other", 330, 8), true, {})};
    manager->EnterZone(a, &loopA, 120, true, 16);
    // A second loop does not take over: zone A keeps the ownership until it leaves.
    manager->EnterZone(b, &loopB, 120, true, 16);
    EXPECT_EQ(manager->loopOwnerZone(), a);
    tw.Step(1.3f);
    manager->ExitZone(a);
    EXPECT_EQ(manager->loopOwnerZone(), b);
    EXPECT_TRUE(manager->sessionActive());
    manager->ExitZone(b);
    EXPECT_FALSE(manager->sessionActive());

    // A zone that does not own the loop never stops the clock.
    std::vector<SoundEmitter*> singers{AddEmitter(noteClip, false, {1})};
    manager->EnterZone(a, &loopA, 120, true, 16);
    manager->EnterZone(b, &singers, 120, true, 16);
    manager->ExitZone(b);
    EXPECT_TRUE(manager->sessionActive());
}

TEST_F(SoundManagerTest, WithoutALoopSourceTheClockRunsWithAnErrorLine) {
    manager->loopSource.Reset();
    std::vector<SoundEmitter*> list{AddEmitter(loopClip, true, {}), AddEmitter(noteClip, false, {1})};
    // Turns off the debug lines to show that the error about the missing source is logged
    // regardless.
    manager->debugLogs = false;
    manager->EnterZone(Zone("Stage"), &list, 120, true, 16);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "[SM] loopSource not assigned!"));
    EXPECT_TRUE(manager->sessionActive());
    tw.Step(1.0f);
    EXPECT_EQ(manager->ScheduledCount(nullptr), 0u);
}

// The scheduler's bookings played through the real mixer: what reaches the output, frame by frame.
// The clips hold one constant value each, so every voice's first frame shows as a step.
class SoundManagerRenderTest : public SoundManagerTest, public ::testing::WithParamInterface<double> {
protected:
    // One channel at the mixer's own rate, so the samples need no resampling and a clip adds its
    // plain value to the output.
    static engine::AudioClipPtr Constant(const char* name, float value, float seconds) {
        int frames = int(seconds * engine::kMixerSampleRate);
        return engine::AudioClip::Create(name, 1, engine::kMixerSampleRate, std::vector<float>(size_t(frames), value));
    }
    // Left channel of everything mixed from now on; index 0 is the mixer's frame `firstFrame`.
    void Tap() {
        auto& audio = tw->GetSystem<engine::AudioSystem>();
        auto* device = dynamic_cast<engine::HeadlessAudioDevice*>(audio.device());
        ASSERT_NE(device, nullptr);
        // Read just before the tap is set, so that left[0] and this frame number mean the same
        // moment; At depends on that pairing.
        firstFrame = int64_t(audio.mixer().mixedFrames());
        device->SetTap([this](const float* samples, size_t frames) {
            // The samples are interleaved stereo, so frame i has its left value at 2 * i.
            for (size_t i = 0; i < frames; ++i) left.push_back(samples[2 * i]);
        });
    }
    // Frames outside the recording give -1. The clips hold positive values, so a frame that was
    // never captured fails a comparison instead of passing as silence.
    float At(int64_t mixerFrame) const {
        int64_t i = mixerFrame - firstFrame;
        return i >= 0 && size_t(i) < left.size() ? left[size_t(i)] : -1.0f;
    }
    int64_t firstFrame = 0;
    std::vector<float> left;
};

TEST_P(SoundManagerRenderTest, TwoSingersOfOneBeatStartOnOneFrameAndALoopJoiningAtThatBeatStartsItsLeadLater) {
    const double bpm = GetParam();
    // Recording must start before the zones are entered, or the silence before beat 2 could not be
    // checked.
    Tap();
    // Two singers (different clips, so two voices) on beat 2 of a stage without a loop; a second
    // stage with a loop is entered half-way through beat 1, so the loop starts on beat 2 too.
    std::vector<SoundEmitter*> singers{AddEmitter(Constant("alto", 0.125f, 0.2f), false, {2}),
                                       AddEmitter(Constant("bass", 0.25f, 0.2f), false, {2})};
    manager->EnterZone(Zone("Singers"), &singers, bpm, true, 16);
    while (manager->CurrentBeat() < 1.5) tw.Frames(1);
    std::vector<SoundEmitter*> loop{AddEmitter(Constant("loop", 0.5f, 8), true, {})};
    manager->EnterZone(Zone("Band"), &loop, bpm, true, 16);
    tw.Step(2.0f);

    // Beat and lead are turned into frames separately with the mixer's own conversion, so the
    // comparisons below are exact to the frame.
    const int64_t beat2 = engine::Mixer::FrameAt(manager->BeatToDsp(2));
    const int64_t lead = engine::Mixer::FrameAt(manager->safetyLeadSec);
    ASSERT_GT(beat2, firstFrame);
    for (int64_t f = firstFrame; f < beat2; ++f) ASSERT_EQ(At(f), 0.0f) << "nothing sounds before beat 2, frame " << f;
    // The values add up to show who is sounding: 0.125 + 0.25 = 0.375 for the two singers, and
    // 0.875 once the loop's 0.5 joins. The singers last 0.2 s, so the lead must be shorter than
    // that for the last sum to hold.
    EXPECT_FLOAT_EQ(At(beat2), 0.375f) << "both singers' first frame is the beat's frame";
    EXPECT_FLOAT_EQ(At(beat2 + lead - 1), 0.375f);
    EXPECT_FLOAT_EQ(At(beat2 + lead), 0.875f) << "the loop starts " << manager->safetyLeadSec << " s after them";
}

// A beat lasts 0.5 s at 120 bpm but 60 / 130, about 0.4615 s, at 130, so the second tempo also
// tries beat times that are not round numbers.
INSTANTIATE_TEST_SUITE_P(Tempi, SoundManagerRenderTest, ::testing::Values(120.0, 130.0));

}  // namespace
