// One headless frame of build index 2, the hub character's test ground, with the real player
// walking, bouncing on the pogo stick and riding the bicycle (one benchmark each). Budget: under
// 0.1 ms a frame. The stick turns slowly, so the player goes round in circles on the ground.
//
// Then the fighting ground of the same scene:
// - frames with 10, 50 and 100 wandering bots: the cost per bot ("us_per_bot" on the wall clock,
//   "cpu_us_per_bot" from the median frame in the thread's CPU time, steadier on a busy machine;
//   both after the scene without bots is taken off) must stay flat within 1.5x; "objects_per_bot"
//   and "kb_per_bot" say what one dressed bot holds, "unworn_per_bot" how many of its objects are
//   outfits it does not wear (built once worn, then kept switched off). The "Undressed" run takes
//   those away, to show what they still cost. The bots share one 20 m square, so the crowd's
//   neighbour search grows with their density until it reaches its cap of neighbours;
// - the player burning in the fire patch and swinging at every reload: under 0.2 ms a frame;
// - loading 100 saved weapons, quick slots rebuilt: under 2 ms.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/FrameTimes.h"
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
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/bots/NPC.h"
#include "hub_character/clothes/ClothGroup.h"
#include "hub_character/clothes/ClothPlayer.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/WeaponCatalog.h"
#include "scenes/GameScenes.h"
#include "scenes/HubFightAndDress.h"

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

// ---- the fighting ground ---------------------------------------------------------------------------

size_t HeapBytes() { return mallinfo2().uordblks; }

// The objects of a dressed bot that are outfits it does not wear: the switched-off outfit groups
// of its bodies and their pieces.
int UnwornObjects(const hub::Player& bot) {
    const auto* dresser = bot.gameObject()->GetComponent<hub::ClothPlayer>();
    if (!dresser) return 0;
    int n = 0;
    for (const auto& ref : dresser->allCloths) {
        const engine::GameObject* group = ref.Get();
        if (!group || group->activeSelf()) continue;
        n += 1 + group->transform()->childCount();
        if (const auto* members = group->GetComponent<hub::ClothGroup>()) n += int(members->members.size());
    }
    return n;
}

// Takes the unworn outfits away from every bot (what building outfits on demand would leave).
void Undress(engine::World& world, const std::vector<hub::NPC*>& bots) {
    for (hub::NPC* npc : bots) {
        auto* dresser = npc->gameObject()->GetComponent<hub::ClothPlayer>();
        if (!dresser) continue;
        for (const auto& ref : dresser->allCloths) {
            engine::GameObject* group = ref.Get();
            if (!group || group->activeSelf()) continue;
            if (const auto* members = group->GetComponent<hub::ClothGroup>())
                for (const auto& member : members->members)
                    if (engine::GameObject* piece = member.Get()) world.Destroy(piece);
            world.Destroy(group);
        }
    }
    world.StepFrames(1);
}

// One frame of the scene without its bots, and one with them. Kept apart (not inlined nor merged), so the machine's
// own count of instructions can be taken of these frames alone (the least noisy sign of how the
// cost grows with the bots): `valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*BaselessFrame*' --toggle-collect='*WandererFrame*'`, then each function's
// inclusive count over its calls.
[[gnu::noipa]] void BaselessFrame(engine::World& world) { world.StepFrames(1); }
[[gnu::noipa]] void WandererFrame(engine::World& world) { world.StepFrames(1); }

void Wanderers(benchmark::State& state, bool undressed) {
    engine::Log::SetStderrEnabled(false);
    const int count = int(state.range(0));
    engine::World world;
    if (!OpenTestGround(world, state)) return;
    // The scene's own four are part of the count; the frame without them is the base.
    std::vector<hub::NPC*> bots = world.FindObjectsOfType<hub::NPC>();
    for (hub::NPC* npc : bots) npc->gameObject()->SetActive(false);
    world.StepFrames(30);
    bench::FrameTimes base(300);
    base.Start();
    for (int i = 0; i < 300; ++i) base.Run([&] { BaselessFrame(world); });
    base.Stop();
    for (hub::NPC* npc : bots) npc->gameObject()->SetActive(true);

    const size_t objectsBefore = world.objects().size();
    const size_t heapBefore = HeapBytes();
    const std::vector<hub::NPC*> added = scenes::AddHubWanderers(world, count - int(bots.size()));
    bots.insert(bots.end(), added.begin(), added.end());
    world.StepFrames(120);  // dressed and walking
    const double perBotObjects = double(world.objects().size() - objectsBefore) / double(added.size());
    const double perBotKb = double(HeapBytes() - heapBefore) / 1024.0 / double(added.size());
    int unworn = 0;
    for (hub::NPC* npc : bots) unworn += UnwornObjects(*npc->gameObject()->GetComponent<hub::Player>());
    if (undressed) Undress(world, bots);

    bench::FrameTimes frames(size_t(state.max_iterations));
    frames.Start();
    for (auto _ : state) frames.Run([&] { WandererFrame(world); });
    frames.Stop();
    const double botCount = double(bots.size());
    state.counters["bots"] = botCount;
    // What each bot adds to a frame: the frame less the scene without bots, shared out.
    state.counters["us_per_bot"] = (frames.wallMeanMicros() - base.wallMeanMicros()) / botCount;
    state.counters["cpu_us_per_bot"] = (frames.cpuMedianMicros() - base.cpuMedianMicros()) / botCount;
    state.counters["objects_per_bot"] = perBotObjects;
    state.counters["kb_per_bot"] = perBotKb;
    state.counters["unworn_per_bot"] = double(unworn) / double(bots.size());
    engine::Log::SetStderrEnabled(true);
}

void BM_HubWanderers(benchmark::State& state) { Wanderers(state, false); }
void BM_HubWanderersUndressed(benchmark::State& state) { Wanderers(state, true); }
BENCHMARK(BM_HubWanderers)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubWanderersUndressed)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The real player standing in the fire patch, swinging whenever the reload allows.
void BM_HubBurningAndSwinging(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    if (!OpenTestGround(world, state)) return;
    hub::Player* player = hub::PlayersManager::instance.Get() ? hub::PlayersManager::instance.Get()->realPlayer.Get() : nullptr;
    hub::Combat* combat = player ? player->gameObject()->GetComponent<hub::Combat>() : nullptr;
    if (!combat) {
        state.SkipWithError("no fighting player");
        return;
    }
    player->TeleportPlayer(scenes::kHubFirePatch);
    world.StepFrames(60);
    for (auto _ : state) {
        combat->FirstAttack();
        combat->SecondAttack();
        world.StepFrames(1);
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_HubBurningAndSwinging)->Unit(benchmark::kMicrosecond);

// The saved inventory of 100 weapons read into the player's combat, the quick-slot row rebuilt.
void BM_HubLoadHundredWeapons(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    if (!OpenTestGround(world, state)) return;
    hub::Combat* combat = hub::Combat::manager.Get();
    const std::shared_ptr<const hub::WeaponCatalog> catalogue = hub::WeaponCatalog::Load();
    if (!combat || catalogue->weapons.empty()) {
        state.SkipWithError("no combat or no weapons");
        return;
    }
    std::vector<hub::WeaponDataPtr> saved;
    for (int i = 0; i < 100; ++i) {
        saved.push_back(hub::MakeWeaponData(i % int(catalogue->weapons.size()), nullptr));
        saved.back()->isNull = false;  // as stored once added
    }
    for (auto _ : state) {
        state.PauseTiming();
        combat->weaponInventory.clear();
        YG::YG2::saves.weaponInventory.weapons = saved;
        world.StepFrames(1);  // the last round's slots and models gone
        state.ResumeTiming();
        combat->InitializationWeapon();
    }
    state.counters["slots"] = double(combat->weaponInventory.size());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_HubLoadHundredWeapons)->Unit(benchmark::kMillisecond);

}  // namespace
