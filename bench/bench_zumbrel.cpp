// One headless frame of build index 15 in full play: all 18 slots of the real player's base
// filled and earning, the market ring full, the bot bases standing. Budget: under 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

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
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"

namespace {

void BM_ZumbrelSceneFrameFullBase(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(2));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
    scenes::RegisterGameScenes(world);
    YG::YG2::saves.playerData.unlock2Floor = true;
    if (!world.OpenScene(scenes::ToInt(scenes::SceneIndex::Zumbrel))) state.SkipWithError("scene 15 did not open");
    world.StepFrames(2);

    // Every slot gets a creature of the market list, as a long game leaves the base.
    zumbrel::ZumbrelManager* market = zumbrel::ZumbrelManager::instance.Get();
    zumbrel::Base_Zumbrel* base = market ? market->playerBase.Get() : nullptr;
    if (!base) {
        state.SkipWithError("no market or base");
        return;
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

    for (auto _ : state) world.StepFrames(1);
    state.counters["creatures"] = double(world.FindObjectsOfType<zumbrel::ZumbrelInWorld>().size());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ZumbrelSceneFrameFullBase)->Unit(benchmark::kMicrosecond);

}  // namespace
