// One headless frame of build index 2, the hub character's test ground, with the real player
// walking, bouncing on the pogo stick and riding the bicycle (one benchmark each). Budget: under
// 0.1 ms a frame. The stick turns slowly, so the player goes round in circles on the ground.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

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
#include "hub_character/ControllerManager.h"
#include "scenes/GameScenes.h"

namespace {

hub::ControllerManager* OpenTestGround(engine::World& world, benchmark::State& state) {
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(3));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
    scenes::RegisterGameScenes(world);
    if (!world.OpenScene(scenes::ToInt(scenes::SceneIndex::Hub))) state.SkipWithError("scene 2 did not open");
    world.StepFrames(180);  // landed from the hop of the start switch
    engine::GameObject* player = world.Find("Player");
    hub::ControllerManager* manager = player ? player->GetComponent<hub::ControllerManager>() : nullptr;
    if (!manager) state.SkipWithError("no player");
    return manager;
}

void RunFrames(benchmark::State& state, hub::ControllerType type, bool holdJump) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    hub::ControllerManager* manager = OpenTestGround(world, state);
    if (!manager) return;
    manager->SetControllerType(type);
    engine::Input& input = world.GetSystem<engine::Input>();
    if (holdJump) input.PressKey(engine::KeyCode::Space);
    world.StepFrames(120);
    float angle = 0;
    for (auto _ : state) {
        angle += 0.01f;
        input.SetAxis(engine::axes::Horizontal, std::sin(angle));
        input.SetAxis(engine::axes::Vertical, std::cos(angle));
        world.StepFrames(1);
    }
    engine::Log::SetStderrEnabled(true);
}

void BM_HubFrameWalking(benchmark::State& state) { RunFrames(state, hub::ControllerType::Default, false); }
void BM_HubFramePogoStick(benchmark::State& state) { RunFrames(state, hub::ControllerType::PogoStick, true); }
void BM_HubFrameBicycle(benchmark::State& state) { RunFrames(state, hub::ControllerType::Bicycle, false); }
BENCHMARK(BM_HubFrameWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFramePogoStick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrameBicycle)->Unit(benchmark::kMicrosecond);

}  // namespace
