// Costs of the engine core: a frame of many updating behaviours, resuming many timed routines,
// and a Ref check.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Each of the three benchmarks builds its own World outside the timed loop, then repeats one
// operation: a 1/60 s frame over ten thousand updating behaviours, the same frame resuming ten
// thousand coroutines, or a Ref's test for being alive. The labels only print the target beside
// the result; no run fails for missing it.
class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += Time().deltaTime; }
};

class Waiter : public Behaviour {
public:
    int ticks = 0;
    Routine Loop() {
        for (;;) {
            co_await WaitForSeconds(1.0 / 120.0);  // due every frame at 60 fps
            ++ticks;
        }
    }
};

void BM_FrameOf10000UpdatingBehaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
    // An untimed frame keeps the new components' first-frame work out of the measurement.
    world.StepFrames(1);
    for (auto _ : state) world.RunFrame(1.0f / 60.0f);
    state.SetLabel("target: under 1 ms");
}
BENCHMARK(BM_FrameOf10000UpdatingBehaviours)->Unit(benchmark::kMicrosecond);

void BM_Resume10000TimedRoutines(benchmark::State& state) {
    World world;
    GameObject* go = world.CreateGameObject("waiters");
    for (int i = 0; i < 10000; ++i) {
        auto* w = go->AddComponent<Waiter>();
        w->StartCoroutine(w->Loop());
    }
    world.StepFrames(1);
    for (auto _ : state) world.RunFrame(1.0f / 60.0f);
    state.SetLabel("target: under 1 ms");
}
BENCHMARK(BM_Resume10000TimedRoutines)->Unit(benchmark::kMicrosecond);

void BM_RefCheck(benchmark::State& state) {
    World world;
    Ref<GameObject> ref(world.CreateGameObject("target"));
    for (auto _ : state) {
        bool alive = bool(ref);
        // Without this the compiler could drop the unused result, and the check with it.
        benchmark::DoNotOptimize(alive);
    }
    state.SetLabel("target: a few ns");
}
BENCHMARK(BM_RefCheck);

}  // namespace
