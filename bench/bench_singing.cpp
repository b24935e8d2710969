// Costs of the singing mode (build index 21): the music scheduler's frame (three zones, 48 singers;
// budget under 20 us, also after ten minutes in a zone); one headless frame in full play (60 creatures
// earning on the plot, 20 eggs on the belts, a full bar, 200 registered texts; budget under
// 0.4 ms), and writing both saved lists for 100 eggs and 100 creatures (budget under 1 ms; the
// record's text itself reaches the device at most every 0.5 s, so a write of the lists in quick
// succession costs the entries alone).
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
#include "singing_mode/displays/ItemCanvasSystem.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "singing_mode/music/SoundContainer.h"
#include "singing_mode/music/SoundEmitter.h"
#include "singing_mode/music/SoundManager.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"
#include "singing_mode/spawning/ConveyorManager.h"
#include "singing_mode/spawning/UpgradableSpawner.h"

namespace {

// A signpost text near the player (as billboards and labels register themselves).
class Signpost final : public engine::Behaviour, public singing::IObjectTextDisplay {
public:
    std::string GetTextOnDisplay() const override { return "Stage"; }
    engine::Vector3 DisplayOffset() const override { return {0, 2, 0}; }
};

// The services go in before StartUp, and the scenes are registered before one is opened by index.
// The result of OpenScene is not passed on: callers look for the loader or its save manager
// instead, and skip their benchmark if it is absent.
void OpenSingingScene(engine::World& world) {
    engine::Log::SetStderrEnabled(false);
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(3));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
    scenes::RegisterGameScenes(world);
    world.OpenScene(scenes::ToInt(scenes::SceneIndex::SingingZumbrel));
    world.StepFrames(2);
}

void BM_SingingSceneFrameInFullPlay(benchmark::State& state) {
    engine::World world;
    OpenSingingScene(world);
    auto* loader = singing::LoadInitializer::Instance.Get();
    // An empty prefab list must stop here, since spawnCreature takes an index modulo the list's
    // size.
    if (!loader || loader->zumbrelPrefabs.empty() || loader->eggPrefabs.empty()) {
        state.SkipWithError("scene 21 did not open");
        return;
    }
    // Takes the templates in turn, wrapping round when i passes the last one. Each zumbrel prefab
    // must carry a ZumbrelSings, as the result is used unchecked. Position and size are set before
    // OnSpawnToGround, so that call already finds the creature in its final place.
    auto spawnCreature = [&](size_t i, const engine::Vector3& at) {
        auto t = loader->zumbrelPrefabs[i % loader->zumbrelPrefabs.size()];
        std::shared_ptr<const singing::ItemTemplate> base = t;
        auto* z = t->prefab(world, base)->GetComponent<singing::ZumbrelSings>();
        z->transform()->SetPosition(at);
        z->SetSize(2);
        z->OnSpawnToGround();
        return z;
    };
    // Six rows of ten: creature 37 stands at x = -7 + 7 * 1.2 = 1.4 and z = 3.5 + 3 * 1.8 = 8.9.
    for (int i = 0; i < 60; ++i) spawnCreature(size_t(i), {-7.0f + float(i % 10) * 1.2f, 0, 3.5f + float(i / 10) * 1.8f});
    // Eight more creatures fill the bar. They appear far below the plot, enter the inventory and
    // are then switched off, so they do not join the sixty on the ground.
    for (int i = 0; i < 8; ++i) {
        auto* z = spawnCreature(size_t(i), {0, -50, 0});
        singing::InventorySystem::Instance->AddItem(z, 1, false);
        z->gameObject()->SetActive(false);
    }
    auto* belt = world.FindObjectOfType<singing::IntervalSpawner>();
    // The belt crawls, so its 20 eggs stay on it for the whole measurement.
    if (auto* conveyor = belt->conveyorManager.Get()) conveyor->speed = 0.01f;
    // Calling the spawner directly puts the eggs on the belt at once instead of at its own pace.
    for (int i = 0; i < 20; ++i) belt->SpawnToPoint({1, 0, 0, 0});
    // Counts one text for each creature on the plot and each egg; the 120 signposts make up the
    // rest of the 200. A change to either number above must be repeated here.
    size_t displays = 60 + 20;
    for (size_t i = displays; i < 200; ++i) {
        engine::GameObject* go = world.CreateGameObject("Signpost");
        // With i running from 80 to 199 this gives six rows of twenty, x from -10 to 9 and z from
        // -1 to 4.
        go->transform()->SetPosition({float(i % 20) - 10, 0, float(i / 20) - 5});
        // Signpost has no code to announce itself, so the event is raised for it here.
        singing::TextDisplayEvents::RaiseDisplayEnabled(go->AddComponent<Signpost>());
    }
    // Sixty untimed frames let the first work on the new objects pass before measuring.
    world.StepFrames(60);
    for (auto _ : state) world.StepFrames(1);
    // These counters are read after the loop, so they show whether the intended load was still
    // there at the end.
    state.counters["creatures"] = double(world.FindObjectsOfType<singing::ZumbrelSings>().size());
    state.counters["eggs"] = double(world.FindObjectsOfType<singing::Egg>().size());
    state.counters["texts"] = double(singing::ItemCanvasSystem::Instance->ShownTexts().size());
    state.SetLabel("target: under 0.4 ms");
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_SingingSceneFrameInFullPlay)->Unit(benchmark::kMicrosecond);

void BM_WriteBothListsOf100(benchmark::State& state) {
    engine::World world;
    OpenSingingScene(world);
    singing::SaveLoadManager* saves = singing::LoadInitializer::Saves();
    if (!saves) {
        state.SkipWithError("scene 21 did not open");
        return;
    }
    for (int i = 0; i < 100; ++i) {
        // Ids cycle through 1 to 7 for eggs and 1 to 14 for creatures, while position and income
        // differ for each entry, so no two records in a list are alike.
        singing::EggData egg;
        egg.Id = 1 + i % 7;
        egg.HasSpawned = i % 2 == 0;
        egg.Position = {float(i), 0, 1};
        saves->AddEggData(egg);
        singing::ZumbrelData creature;
        creature.Id = 1 + i % 14;
        creature.Income = i;
        creature.Size = 2.5f;
        saves->AddZumbrelData(creature);
    }
    // One untimed write puts the entries into the record first. The lists do not change
    // afterwards, so the timed rounds rewrite existing entries rather than adding new ones.
    saves->SaveEggsData();
    saves->SaveZumbrelsData();
    for (auto _ : state) {
        saves->SaveEggsData();
        saves->SaveZumbrelsData();
    }
    // The sum takes in the whole record, so anything the scene itself stored is counted too.
    state.counters["entries"] = double(YG::YG2::saves.intData.size() + YG::YG2::saves.floatData.size() +
                                       YG::YG2::saves.stringData.size());
    state.SetLabel("target: under 1 ms");
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_WriteBothListsOf100)->Unit(benchmark::kMicrosecond);

// The scheduler's frame with three active zones and 48 singers, fresh and after ten minutes there.
void BM_SchedulerFrameThreeZones48Singers(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    engine::GameObject* managerObject = world.CreateGameObject("SoundManager");
    auto* loop = managerObject->AddComponent<engine::AudioSource>();
    // Switched off before the first frame, so the source does not start by itself and playing is
    // left to the manager.
    loop->playOnAwake = false;
    auto* manager = managerObject->AddComponent<singing::SoundManager>();
    manager->loopSource = loop;
    manager->debugLogs = false;
    // EnterZone receives pointers to the inner lists. The outer vector therefore gets its full
    // size here and must not grow later, since a reallocation would move the lists and leave those
    // pointers dangling.
    std::vector<std::vector<singing::SoundEmitter*>> lists(3);
    for (int z = 0; z < 3; ++z) {
        auto* zone = world.CreateGameObject("Zone")->AddComponent<singing::SoundContainer>();
        for (int i = 0; i < 16; ++i) {
            auto* e = world.CreateGameObject("Singer")->AddComponent<singing::SoundEmitter>();
            // Numbering across zones keeps the clip names unique, s0 to s47: singer 5 of zone 2
            // gets s37, a tone of 300 Hz.
            e->clip = engine::ClipGenerator::Tone("s" + std::to_string(z * 16 + i), 200.0f + float(i * 20), 0.2f);
            // Two beats, eight apart and wrapped at 16: singer 3 has 3 and 11, singer 10 has 10
            // and 2. Each of the 16 beats thus falls to two singers per zone, six in all, which
            // spreads the load evenly.
            e->oneShotBeats = {double(i % 16), double((i + 8) % 16)};
            lists[size_t(z)].push_back(e);
        }
        // The list is filled before it is handed over. No zone is left again, so all three stay
        // entered while the frames are timed.
        manager->EnterZone(zone, &lists[size_t(z)], 120, true, 16);
    }
    // The warm-up length is the benchmark's argument and is not timed. Comparing the two results
    // shows whether a frame gets dearer the longer the zones have been playing.
    world.StepFrames(int(state.range(0)));
    for (auto _ : state) world.StepFrames(1);
    state.SetLabel("target: under 20 us");
    engine::Log::SetStderrEnabled(true);
}
// The arguments are frames: at 60 a second, 60 is one second and 36000 is 600 seconds, the ten
// minutes.
BENCHMARK(BM_SchedulerFrameThreeZones48Singers)->Arg(60)->Arg(36000)->Unit(benchmark::kMicrosecond);

}  // namespace
