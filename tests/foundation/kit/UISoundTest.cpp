/*
 * Checks the interface sounds by counting the voices active in the mixer instead of listening to
 * output. UISound plays its named clips through one source, where sounds may overlap, and
 * StartSoundPlay plays one clip when its object starts. The count covers the whole mixer, so a
 * test steps time until it is back at 0 before it counts afresh.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "foundation/kit/StartSoundPlay.h"
#include "foundation/kit/UISound.h"
#include "scenes/prefabs/InterfaceSoundClips.h"
#include "tests/support/TestWorld.h"

using namespace foundation;

namespace {

class UISoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = tw->CreateGameObject("UISound");
        source = go->AddComponent<engine::AudioSource>();
        // Keeps the source from adding a voice of its own to the counts.
        source->playOnAwake = false;
        sound = go->AddComponent<UISound>();
        scenes::AssignInterfaceSoundClips(*sound);
    }
    int Voices() { return tw->GetSystem<engine::AudioSystem>().mixer().ActiveVoiceCount(); }

    testing_support::TestWorld tw;
    engine::AudioSource* source = nullptr;
    UISound* sound = nullptr;
};

}  // namespace

TEST_F(UISoundTest, SoundsOfOneFrameOverlap) {
    EXPECT_EQ(UISound::manager.Get(), sound);
    sound->PlayWin(false);
    sound->PlayBuy(true);
    EXPECT_EQ(Voices(), 2) << "the second sound does not cut the first";
    tw.Step(2.0f);
    EXPECT_EQ(Voices(), 0);
}

TEST_F(UISoundTest, PitchIsRandomWithinRangeOrExactlyOne) {
    // The pitch is drawn anew for each sound, so one draw within the range would prove little;
    // twenty make a wrong range likely to show.
    for (int i = 0; i < 20; ++i) {
        sound->PlayPop(true);
        EXPECT_GE(source->pitch(), UISound::kMinRandomPitch);
        EXPECT_LE(source->pitch(), UISound::kMaxRandomPitch);
    }
    sound->PlayClick(false);
    EXPECT_EQ(source->pitch(), 1.0f);
}

TEST_F(UISoundTest, EveryNamedSoundHasAClipAndEmptySlotsStaySilent) {
    // No time passes between these calls, so no sound has ended when the voices are counted. A
    // name without a clip would leave the count below 18.
    UISound* s = sound;
    s->PlayClick(false);
    s->PlayClickShort(false);
    s->PlayClose(false);
    s->PlaySucsessful(false);
    s->PlayPop(false);
    s->PlayError(false);
    s->PlayBuy(false);
    s->PlayGetMoney(false);
    s->PlayBattot(false);
    s->PlayPoof(false);
    s->PlayCheckpoint(false);
    s->PlayWin(false);
    s->PlayFun(false);
    s->PlayAggressive(false);
    s->PlayLove(false);
    s->PlayStealZumbrel(false);
    s->PlayRisingWhoosh(false);
    s->PlayOpenEgg(false);
    EXPECT_EQ(Voices(), 18);
    tw.Step(2.0f);

    // Covers both forms of an empty slot: a list with no clips to choose from, and a single clip
    // that is null.
    sound->_errorSound.clear();
    sound->_winSound.reset();
    sound->PlayError(true);
    sound->PlayWin(true);
    EXPECT_EQ(Voices(), 0);
}

TEST_F(UISoundTest, StartSoundPlaysOneOfItsClipsOnce) {
    engine::GameObject* go = tw->CreateGameObject("Sting");
    auto* sting = go->AddComponent<engine::AudioSource>();
    sting->playOnAwake = false;
    auto* start = go->AddComponent<StartSoundPlay>();
    // With one clip in the list the choice is certain. Its 0.5 s outlast both frames, so a second
    // start would show as two voices.
    start->_audioClip = {engine::ClipGenerator::Tone("sting", 440, 0.5f)};
    tw.Frames(1);
    EXPECT_EQ(Voices(), 1);
    tw.Frames(1);
    EXPECT_EQ(Voices(), 1) << "only when it starts";
}
