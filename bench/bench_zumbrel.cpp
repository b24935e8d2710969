// One headless frame of build index 15 in full play: all 18 slots of the real player's base
// filled and earning, the market ring full, the bot bases standing. Budget: under 0.3 ms a frame.
// Beside it the same frame with a world event running and the bonus markers live, and the index
// page filled with its largest tab (under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameTimes.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/competition/StealZumbrelCompetition.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/SessionInfo.h"
#include "zumbrel_mode/progression/WorldEventManager.h"
#include "zumbrel_mode/progression/ZumbrelIndex.h"

namespace {

// Scene 15 opened, every slot of the real base filled, past the first two seconds.
bool OpenFullScene(engine::World& world, benchmark::State& state,
                   scenes::SceneIndex scene = scenes::SceneIndex::Zumbrel) {
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(2));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
    scenes::RegisterGameScenes(world);
    YG::YG2::saves.playerData.unlock2Floor = true;
    if (!world.OpenScene(scenes::ToInt(scene))) state.SkipWithError("the scene did not open");
    world.StepFrames(2);

    // Every slot gets a creature of the market list, as a long game leaves the base.
    zumbrel::ZumbrelManager* market = zumbrel::ZumbrelManager::instance.Get();
    zumbrel::Base_Zumbrel* base = market ? market->playerBase.Get() : nullptr;
    if (!base) {
        state.SkipWithError("no market or base");
        return false;
    }
    YG::YG2::saves.playerData.unlock2Floor = true;
    base->Update2Floor();
    size_t next = 0;
    for (auto& ref : base->zumbrelPoints) {
        zumbrel::ZumbrelPoint* slot = ref.Get();
        const zumbrel::ZumbrelPtr& z = market->zumbrels[next++ % market->zumbrels.size()];
        auto* creature = world.Instantiate(z->prefabInWorld)->GetComponent<zumbrel::ZumbrelInWorld>();
        creature->Init(z, base->owner.Get(), slot, false);
        slot->SetZumbrel(creature, true);
    }
    world.StepFrames(120);  // past the navigation bake and the first income
    return true;
}

void BM_ZumbrelSceneFrameFullBase(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    if (!OpenFullScene(world, state)) return;
    for (auto _ : state) world.StepFrames(1);
    state.counters["creatures"] = double(world.FindObjectsOfType<zumbrel::ZumbrelInWorld>().size());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ZumbrelSceneFrameFullBase)->Unit(benchmark::kMicrosecond);

// The same frame with Bloodmire running (its countdown and the candy countdown ticking) and the
// strength marker counting down. Budget: the frame above plus under 0.1 ms.
void BM_ZumbrelSceneFrameEventAndMarkers(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    if (!OpenFullScene(world, state)) return;
    zumbrel::WorldEventManager* events = zumbrel::WorldEventManager::instance.Get();
    zumbrel::SessionInfo* bonuses = zumbrel::SessionInfo::instance.Get();
    if (!events || !bonuses) {
        state.SkipWithError("no events or bonuses");
        return;
    }
    events->SetEvent(YG::WorldEventType::Bloodmire, true);
    world.StepFrames(2);
    for (auto _ : state) {
        // A grant now and then keeps the strength countdown running for the whole measurement.
        if (!bonuses->IsStrengthActive()) bonuses->AddBonusType(zumbrel::BonusType_Zumbrel::Strength);
        world.StepFrames(1);
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ZumbrelSceneFrameEventAndMarkers)->Unit(benchmark::kMicrosecond);

// Filling the index page with its largest category, the cards of the previous fill going at the
// frame's end. Budget: under 1 ms.
void BM_IndexSetCategoryLargestTab(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    if (!OpenFullScene(world, state)) return;
    zumbrel::ZumbrelIndex* index = zumbrel::ZumbrelIndex::instance.Get();
    if (!index) {
        state.SkipWithError("no index");
        return;
    }
    int largest = 0;
    for (int i = 0; i < zumbrel::ZumbrelIndex::kCategoryCount; ++i)
        if (index->Category(i)->size() > index->Category(largest)->size()) largest = i;
    for (auto _ : state) {
        index->SetCategory(largest);
        state.PauseTiming();
        world.StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["cards"] = double(index->Category(largest)->size());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_IndexSetCategoryLargestTab)->Unit(benchmark::kMicrosecond);


// ---- bots --------------------------------------------------------------------------------------

namespace bots {

// Scene 15 in full play with its eight bots walking, searching, stealing and locking, averaged
// over 30 s of game time (1800 frames), so the searches' rare passes count. Budget: 0.5 ms.
void BM_ZumbrelSceneFrameBotsAtWork(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    if (!OpenFullScene(world, state)) return;
    for (auto _ : state) world.StepFrames(1);
    state.counters["bots"] = double(world.FindObjectsOfType<zumbrel::NPCController_Zumbrel>().size());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ZumbrelSceneFrameBotsAtWork)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// Scene 22 mid-race: the same world and bots under the race's rules, with the countdown and the
// live top three refreshed every second (30 refreshes in the 1800 frames). Budget: the same 0.5 ms
// as scene 15.
void BM_CompetitionSceneFrameMidRace(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    if (!OpenFullScene(world, state, scenes::SceneIndex::ZumbrelCompetition)) return;
    for (auto _ : state) world.StepFrames(1);
    if (zumbrel::StealZumbrelCompetition* race = zumbrel::StealZumbrelCompetition::instance.Get())
        state.counters["seconds_left"] = race->currentTime;
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_CompetitionSceneFrameMidRace)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// A field of N bots, each with a small base of its own and one free creature beside it, on one
// baked ground, seen by a camera over one corner as a player's would be. Prints the frame, the
// frame per bot and the median frame's CPU time per bot; 100 bots should cost at most 1.25
// times per bot what 8 do.
void BuildBotField(engine::World& world, int count) {
    foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");
    int side = 1;
    while (side * side < count) ++side;
    constexpr float kSpacing = 24;  // metres between bases
    float extent = float(side) * kSpacing;
    engine::GameObject* ground = world.CreateGameObject("Ground");
    ground->transform()->SetPosition({extent * 0.5f, -0.5f, extent * 0.5f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({extent + 20, 1, extent + 20});
    engine::GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({4, 6, 4});
    camera->transform()->SetEulerAngles({20, 45, 0});
    camera->AddComponent<engine::Camera>();
    world.CreateGameObject("Rules")->AddComponent<zumbrel::StealRules>();
    auto* market = world.CreateGameObject("Market")->AddComponent<zumbrel::ZumbrelManager>();
    auto creature = std::make_shared<zumbrel::Zumbrel>();
    creature->id = "pebble";
    creature->zumbrelName = "Pebble";
    creature->price = 10;
    creature->income = 1;
    creature->prefabInWorld = scenes::MakeZumbrelPrefab(*creature);
    market->zumbrels = {creature};
    market->allZumbrels = {creature};
    for (int i = 0; i < count; ++i) {
        engine::Vector3 at{float(i % side) * kSpacing + 10, 0, float(i / side) * kSpacing + 10};
        zumbrel::Player_Zumbrel* bot = scenes::prefabs::BuildZumbrelBot(world, at + engine::Vector3{0, 0, 10}, i);
        scenes::ZumbrelBaseLayout layout{.position = at, .groundSlots = 3, .upperSlots = 0, .owner = bot, .name = "Bot Base"};
        bot->mainBase = scenes::BuildZumbrelBase(world, layout, texts);
        engine::GameObject* free = world.Instantiate(creature->prefabInWorld, at + engine::Vector3{5, 0, 12},
                                                     engine::Quaternion{1, 0, 0, 0});
        auto* z = free->GetComponent<zumbrel::ZumbrelInWorld>();
        z->Init(creature, nullptr, nullptr, true);
        z->hasDespawnTimer = false;
    }
}

void BM_BotField(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(2));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
    const int count = int(state.range(0));
    world.RegisterScene(0, "BotField", [count](engine::World& w) { BuildBotField(w, count); });
    if (!world.OpenScene(0)) state.SkipWithError("the field did not open");
    world.StepFrames(120);
    bench::FrameTimes frames(size_t(state.max_iterations));
    for (auto _ : state) frames.Run([&] { world.StepFrames(1); });
    state.counters["bots"] = count;
    // Seconds of one bot's share of a frame.
    state.counters["per_bot"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The same share of the median frame in this thread's CPU time: the steadier figure on a busy
    // machine, where a frame that waited for a core or lost its cache is an outlier, not a shift.
    state.counters["cpu_us_per_bot"] = frames.cpuMedianMicros() / count;
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BotField)->Arg(8)->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace bots

}  // namespace
