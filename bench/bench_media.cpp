// Speed of the media layers: mixing a full voice load and advancing many tweens. Budgets: one
// second of 64 voices mixed in under 20 ms of CPU; 1,000 tweens advanced one frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/ClipGenerator.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// 64 looping voices: mono and stereo, 48 and 44.1 kHz, varied pitch, half of them placed in space.
void BM_Mix64VoicesOneSecond(benchmark::State& state) {
    Mixer mixer;
    AudioClipPtr mono = ClipGenerator::Tone("tone", 440, 2.0f);
    std::vector<float> stereoSamples(size_t(44100 * 2 * 2));
    for (size_t i = 0; i < stereoSamples.size(); ++i) stereoSamples[i] = float((i * 37) % 200) / 200.0f - 0.5f;
    AudioClipPtr stereo = AudioClip::Create("stereo", 2, 44100, std::move(stereoSamples));
    mixer.SetListener({0, 0, 0}, math::kIdentity);
    for (int v = 0; v < 64; ++v) {
        VoiceStart s;
        s.clip = v % 2 ? stereo : mono;
        s.loop = true;
        s.volume = 0.01f;
        s.pitch = 0.75f + 0.01f * float(v);
        s.spatialBlend = v % 4 < 2 ? 1.0f : 0.0f;
        s.position = {float(v % 8) - 4, 0, float(v / 8)};
        if (mixer.Play(s).IsNull()) state.SkipWithError("no voice free");
    }
    const size_t block = 512;
    std::vector<float> out(block * 2);
    for (auto _ : state) {
        for (size_t done = 0; done < size_t(kMixerSampleRate); done += block) {
            mixer.Render(out.data(), std::min(block, size_t(kMixerSampleRate) - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["budget_ms"] = 20;
    state.counters["voices"] = double(mixer.ActiveVoiceCount());
}
BENCHMARK(BM_Mix64VoicesOneSecond)->Unit(benchmark::kMillisecond);

// 1,000 endless tweens of the kinds a scene runs (scale, move, rotate, property), one frame.
void BM_Advance1000TweensOneFrame(benchmark::State& state) {
    World world;
    float sink = 0;
    for (int i = 0; i < 1000; ++i) {
        Transform* t = world.CreateGameObject("tweened")->transform();
        switch (i % 4) {
            case 0: Tween::Scale(t, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tween::LocalMove(t, {1, 2, 3}, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); break;
            case 2: Tween::Rotate(t, {0, 360, 0}, 0.3f, RotateMode::WorldAxisAdd).SetLoops(-1, LoopType::Incremental); break;
            case 3: Tween::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0f, 0.4f, t).SetLoops(-1); break;
        }
    }
    world.StepFrames(1);  // starts them and sets the frame's delta
    auto& tweens = world.GetSystem<TweenSystem>();
    for (auto _ : state) {
        tweens.OnUpdate();
        benchmark::DoNotOptimize(sink);
    }
    state.counters["budget_ms"] = 0.2;
    state.counters["tweens"] = double(tweens.activeCount());
}
BENCHMARK(BM_Advance1000TweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
