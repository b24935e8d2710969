// The hub world (build index 2) headless: one frame of the whole hub with the real player walking
// in circles, the wanderers, the ball being kicked about, the clouds and every per-frame search
// (budget: under 0.3 ms a frame), and the two per-frame searches on their own, the spray's
// paintables and the chatter's bots (under 2 µs each, allocating nothing). The `allocs` counter
// is the allocations per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_character/bots/NPC.h"
#include "hub_world/chatter/BotInteractionManager.h"
#include "hub_world/play/BallEntity.h"
#include "hub_world/spray/ColorWorld.h"
#include "hub_world/spray/ColorsManager.h"
#include "scenes/GameScenes.h"

namespace {

using engine::Vector3;

// The hub as a returning player finds it (gender chosen, today's reward taken), settled.
struct Hub {
    engine::World world;
    engine::GameObject* player = nullptr;

    explicit Hub(benchmark::State& state) {
        engine::Log::SetStderrEnabled(false);
        world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
        world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
        world.SetService(std::make_shared<engine::Random>(3));
        world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
        YG::YG2::StartUp(world);
        YG::YG2::saves.playerData.gender = YG::Gender::Man;
        YG::YG2::saves.playerData.rewardGiveDays[0] = true;
        scenes::RegisterGameScenes(world);
        if (!world.OpenScene(scenes::ToInt(scenes::SceneIndex::Hub))) state.SkipWithError("scene 2 did not open");
        world.StepFrames(180);
        player = world.Find("Player");
        if (!player) state.SkipWithError("no player");
    }
    ~Hub() { engine::Log::SetStderrEnabled(true); }

    void Teleport(Vector3 at) {
        if (auto* p = player->GetComponent<hub::Player>()) p->TeleportPlayer(at);
        world.StepFrames(5);
    }
};

void BM_HubWorldFrame(benchmark::State& state) {
    Hub hub(state);
    if (!hub.player) return;
    engine::Input& input = hub.world.GetSystem<engine::Input>();
    hub::BallEntity* ball = hub.world.FindObjectOfType<hub::BallEntity>();
    // Round the plaza near the wanderers, where the chatter and the spray find something.
    hub.Teleport({24, 0, 24});
    hub.world.StepFrames(60);
    float angle = 0;
    long frames = 0;
    const long before = bench::g_allocations.load();
    for (auto _ : state) {
        angle += 0.01f;
        input.SetAxis(engine::axes::Horizontal, std::sin(angle));
        input.SetAxis(engine::axes::Vertical, std::cos(angle));
        if (ball && ++frames % 120 == 0) ball->PushBall(ball->transform()->GetPosition() + Vector3{0.5f, 0, 0.5f});
        hub.world.StepFrames(1);
    }
    state.counters["allocs"] =
        benchmark::Counter(double(bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HubWorldFrame)->Unit(benchmark::kMicrosecond);

void BM_HubSpraySearch(benchmark::State& state) {
    Hub hub(state);
    if (!hub.player) return;
    hub.Teleport({-24, 0, 24});  // by the statue
    auto* spray = hub.player->GetComponent<hub::ColorsManager>();
    if (!spray) return state.SkipWithError("no spray");
    spray->DetectColorObjects();
    if (!spray->currentColor) state.SkipWithError("the statue is not in reach");
    const long before = bench::g_allocations.load();
    for (auto _ : state) spray->DetectColorObjects();
    state.counters["allocs"] =
        benchmark::Counter(double(bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HubSpraySearch);

void BM_HubChatterSearch(benchmark::State& state) {
    Hub hub(state);
    if (!hub.player) return;
    auto* chatter = hub.player->GetComponent<hub::BotInteractionManager>();
    if (!chatter) return state.SkipWithError("no chatter");
    // Beside a wandering bot (the searches alone do not move it).
    hub::NPC* bot = hub.world.FindObjectOfType<hub::NPC>();
    if (!bot) return state.SkipWithError("no wandering bot");
    hub.Teleport(bot->transform()->GetPosition() + Vector3{2, 0, 0});
    chatter->CheckBots();
    const long before = bench::g_allocations.load();
    for (auto _ : state) chatter->CheckBots();
    state.counters["allocs"] =
        benchmark::Counter(double(bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HubChatterSearch);

}  // namespace
