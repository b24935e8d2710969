// The killer arena and the lucky-block field. BM_KillerArenaFrame: one headless frame of build
// index 7 at difficulty 1 with ten mobs, five bots and the real player swinging (budget: under
// 0.3 ms a frame). BM_LuckyZoneFill: filling a zone of ten lucky blocks, up to 60 placement
// attempts (budget: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "minigames/killer/KillerCore.h"
#include "minigames/killer/MobSpawner.h"
#include "minigames/lucky_blocks/LuckyBlockInWorld.h"
#include "minigames/lucky_blocks/LuckyBlockManager.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"
#include "scenes/GameScenes.h"

namespace {

// The store and the clock are registered under their interface types, because deduction from
// make_shared would file them under the concrete classes. The random seed is the constant 5, so
// each run draws the same sequence. StartUp comes last, when the services are already in the world
// it is given.
void Services(engine::World& world) {
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(5));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
}

void BM_KillerArenaFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    Services(world);
    scenes::RegisterGameScenes(world);
    // The level is static, so it is set before the scene opens and put back to 0 after the
    // measurement; it would otherwise outlive this world.
    minigames::KillerCore::HardLvl = 1;
    // SkipWithError only marks the run as failed and does not leave the function; the check for a
    // missing spawner or player below does the returning.
    if (!world.OpenScene(scenes::ToInt(scenes::SceneIndex::KillerArena))) state.SkipWithError("scene 7 did not open");
    world.StepFrames(2);
    auto* spawner = world.FindObjectOfType<minigames::MobSpawner>();
    hub::PlayersManager* registry = hub::PlayersManager::instance.Get();
    hub::Player* real = registry ? registry->realPlayer.Get() : nullptr;
    if (!spawner || !real) {
        state.SkipWithError("no spawner or player");
        return;
    }
    // This ends at ten live mobs or at the first Spawn that yields nothing, so a refused spawn
    // cannot hang the benchmark. The "mobs" counter reports how many there really were.
    while (spawner->liveMobs() < 10 && spawner->Spawn()) {}
    // Everyone outlives the benchmark, so ten mobs and five bots fight all along.
    for (hub::Health* health : world.FindObjectsOfType<hub::Health>()) health->maxHealth = health->currentHealth = 1e9f;
    engine::Input& input = world.GetSystem<engine::Input>();
    int frame = 0;
    for (auto _ : state) {
        // The key is held for one step in twenty. Frame 20 presses Q and frame 21 releases it,
        // then 40 and 41, and so on; frame 1 merely releases a key that was not yet pressed.
        if (++frame % 20 == 0) input.PressKey(engine::KeyCode::Q);
        else if (frame % 20 == 1) input.ReleaseKey(engine::KeyCode::Q);
        world.StepFrames(1);
    }
    state.counters["mobs"] = double(spawner->liveMobs());
    minigames::KillerCore::HardLvl = 0;
    engine::Log::SetStderrEnabled(true);
}

// Serves as the prefab function of the one block kind below. Layer 20 is among the layers in the
// zone's overlapMask, which leaves out only layer 8.
engine::GameObject* Block(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("LuckyBlock");
    go->layer = 20;
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<engine::BoxCollider>();
    return go;
}

void BM_LuckyZoneFill(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    Services(world);
    world.BeginBuild();
    engine::GameObject* ground = world.CreateGameObject("Ground");
    ground->layer = 8;
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. The zone's box, 2 high and
    // centred at 1, stands exactly on it.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    engine::GameObject* zoneObject = world.CreateGameObject("Zone");
    zoneObject->transform()->SetPosition({0, 1, 0});
    auto* box = zoneObject->AddComponent<engine::BoxCollider>();
    box->SetSize({10, 2, 8});
    box->SetIsTrigger(true);
    auto* zone = zoneObject->AddComponent<minigames::LuckyBlockZone>();
    auto kind = std::make_shared<minigames::LuckyBlockData>();
    kind->prefab = Block;
    kind->zumbrels.push_back(Block);
    zone->entries = {{kind, 1}};
    // Masks hold one bit per layer: 1u << 8 selects the ground's layer 8 alone, and its complement
    // selects all the others. The shift must follow the ground object's layer if that changes.
    zone->groundLayer = 1u << 8;
    zone->overlapMask = ~(1u << 8);
    zone->targetCount = 0;  // filled by the benchmark
    auto* manager = world.CreateGameObject("LuckyBlockManager")->AddComponent<minigames::LuckyBlockManager>();
    manager->debugLogs = false;
    manager->zones = {zone};
    world.EndBuild();
    world.StepFrames(1);
    for (auto _ : state) {
        manager->Spawn(zone, 10);
        // Clearing up is kept out of the timing. Without it the blocks of earlier rounds would
        // stay in the zone, and later fills would no longer start from an empty field. The frame
        // step comes after the Destroy calls and before the next Spawn.
        state.PauseTiming();
        for (const auto& b : manager->Blocks(zone))
            if (b) world.Destroy(b->gameObject());
        world.StepFrames(1);
        state.ResumeTiming();
    }
    engine::Log::SetStderrEnabled(true);
}

}  // namespace

BENCHMARK(BM_KillerArenaFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuckyZoneFill)->Unit(benchmark::kMillisecond);
