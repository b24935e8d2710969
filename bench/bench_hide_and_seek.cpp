// One headless frame of build index 3 during a hider's game: seven characters (the real player and
// six bots on the navigation mesh, one seeking), disguised bots and the zone shrinking. Budget:
// under 0.25 ms a frame. The game is started over whenever it ends, so every frame measured is a
// frame of play.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "minigames/hide_and_seek/HSCore.h"
#include "minigames/hide_and_seek/HSZoneController.h"
#include "scenes/GameScenes.h"

namespace {

void BM_HideAndSeekFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(4));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
    scenes::RegisterGameScenes(world);
    if (!world.OpenScene(scenes::ToInt(scenes::SceneIndex::HideAndSeek))) state.SkipWithError("scene 3 did not open");
    world.StepFrames(30);
    minigames::HSCore* game = minigames::HSCore::manager.Get();
    if (!game) {
        state.SkipWithError("no game");
        return;
    }
    game->StartHideAndSeek();
    world.StepFrames(60 * 17);  // the seeker is out and the zone's first step runs
    for (auto _ : state) {
        if (!game->isStart) game->StartHideAndSeek();
        world.StepFrames(1);
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_HideAndSeekFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
