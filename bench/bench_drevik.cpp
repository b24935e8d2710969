// The tower climb: one headless frame of build index 16 while the player climbs the main ladder
// with ten pets following and the bystanders walking (budget: under 0.15 ms), and a rebuild of
// the pet inventory's list holding 120 pets (budget: under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "minigames/pets/PetsInventory.h"
#include "scenes/GameScenes.h"

namespace {

// Scene 16 with `pets` owned pets (the first ten equipped), past its start-up.
bool OpenTower(engine::World& world, benchmark::State& state, int pets) {
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(3));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
    YG::YG2::StartUp(world);
    scenes::RegisterGameScenes(world);
    YG::YG2::saves.playerData.petsStorage.maxInventorySlot = 120;
    YG::YG2::saves.playerData.petsStorage.maxPetsPoints = 10;
    auto& saved = YG::YG2::saves.playerData.petsStorage.pets;
    saved.clear();
    for (int i = 0; i < pets; ++i) saved.push_back({.petId = i % 13, .slotId = i, .isEquiped = i < 10});
    YG::YG2::SaveProgress();  // on the device, where the scene's loader reads it
    if (!world.OpenScene(scenes::ToInt(scenes::SceneIndex::Drevik))) {
        state.SkipWithError("scene 16 did not open");
        return false;
    }
    world.StepFrames(30);
    if (int(YG::YG2::saves.playerData.petsStorage.pets.size()) != pets) {
        state.SkipWithError("the saved pets did not arrive");
        return false;
    }
    return true;
}

void BM_TowerFrameWhileClimbing(benchmark::State& state) {
    engine::World world;
    if (!OpenTower(world, state, 10)) return;
    engine::Input& input = world.GetSystem<engine::Input>();
    input.SetAxis(engine::axes::Vertical, 1);
    world.StepFrames(120);  // on the ladder
    auto* roster = foundation::PlayersManager_Zumbrel::instance.Get();
    zumbrel::PlayerController_Zumbrel* controller = roster ? roster->realPlayer->playerController.Get() : nullptr;
    zumbrel::ClimbSteps* climb = controller ? controller->climbSteps() : nullptr;
    if (!climb) {
        state.SkipWithError("no climbing player");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        // Keep him on the lower ladder: back down every few seconds of climbing.
        if (++frames % 240 == 0) input.SetAxis(engine::axes::Vertical, frames % 480 == 0 ? 1.0f : -1.0f);
        world.StepFrames(1);
    }
}
BENCHMARK(BM_TowerFrameWhileClimbing)->Unit(benchmark::kMicrosecond);

void BM_PetInventoryRebuildOf120(benchmark::State& state) {
    engine::World world;
    if (!OpenTower(world, state, 120)) return;
    minigames::PetsInventory* inventory = minigames::PetsInventory::instance.Get();
    if (!inventory) {
        state.SkipWithError("no pet inventory");
        return;
    }
    for (auto _ : state) {
        inventory->UpdateInventory(false);
        state.PauseTiming();
        world.StepFrames(1);  // the old entries go
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PetInventoryRebuildOf120)->Unit(benchmark::kMillisecond);

}  // namespace
