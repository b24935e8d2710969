// The Zumbrel mode's periphery in build index 15. A headless frame of the scene on a first visit
// with all of it live: the tutorial drawing its line, the secret counting down on its sign, the
// wheel spinning, the shop's cards, the gift cards, the reward zones and the stands. Budget: under
// 0.15 ms a frame beside the scene's own. And the tutorial's search for the nearest free starter
// creature among 8 market creatures and 200 other objects: under 10 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "scenes/ZumbrelPrefabs.h"
#include "zumbrel_mode/creatures/Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "engine/ui/Button.h"
#include "zumbrel_mode/secrets/Secret.h"
#include "zumbrel_mode/secrets/SecretManager.h"
#include "zumbrel_mode/tutorial/TrainingZumbrel.h"
#include "zumbrel_mode/wheel/FortuneWheelManager.h"

namespace {

void StartWorld(engine::World& world) {
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(2));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
}

void BM_ZumbrelSceneFramePeripheryLive(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    StartWorld(world);
    scenes::RegisterGameScenes(world);
    if (!world.OpenScene(scenes::ToInt(scenes::SceneIndex::Zumbrel))) state.SkipWithError("the scene did not open");
    world.StepFrames(120);  // past the navigation bake and the tutorial's first searches
    zumbrel::TrainingZumbrel* tutorial = zumbrel::TrainingZumbrel::instance.Get();
    auto* wheel = world.FindObjectOfType<zumbrel::FortuneWheelManager>(true);
    auto* secrets = world.FindObjectOfType<zumbrel::SecretManager>();
    if (!tutorial || !tutorial->trainingStart || !wheel || !secrets || !secrets->currentSecret) {
        state.SkipWithError("the periphery is not live");
        return;
    }
    for (auto _ : state) {
        // The wheel turns again whenever a spin ends, so every measured frame spins it.
        if (!wheel->_isStarted) wheel->TurnWheelForCoins();
        world.StepFrames(1);
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ZumbrelSceneFramePeripheryLive)->Unit(benchmark::kMicrosecond)->Iterations(1800);

void BM_TutorialStarterSearch(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    StartWorld(world);
    world.BeginBuild();
    auto starter = std::make_shared<zumbrel::Zumbrel>();
    starter->id = zumbrel::TrainingZumbrel::kStarterZumbrelId;
    starter->prefabInWorld = scenes::MakeZumbrelPrefab(*starter);
    auto other = std::make_shared<zumbrel::Zumbrel>();
    other->id = "other";
    other->prefabInWorld = scenes::MakeZumbrelPrefab(*other);
    for (int i = 0; i < 8; ++i) {
        const zumbrel::ZumbrelPtr& z = i % 2 ? starter : other;
        engine::GameObject* go = world.Instantiate(z->prefabInWorld, {float(i) * 3, 0, 20}, engine::Quaternion{1, 0, 0, 0});
        go->GetComponent<zumbrel::ZumbrelInWorld>()->Init(z, nullptr, nullptr, true);
    }
    for (int i = 0; i < 200; ++i) world.CreateGameObject("Prop")->transform()->SetPosition({float(i % 20), 0, float(i / 20)});
    auto* tutorial = world.CreateGameObject("Player")->AddComponent<zumbrel::TrainingZumbrel>();
    world.EndBuild();
    for (auto _ : state) {
        tutorial->FindNearestStarterZumbrel();
        benchmark::DoNotOptimize(tutorial->_nearZumbrel.Get());
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_TutorialStarterSearch);

}  // namespace
