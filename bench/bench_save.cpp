// Cost of saving and loading the player's record as a long game fills it (18 base slots, 200
// key/value entries, 100 pets and every other list well stocked), with the SQLite preferences
// store in a temporary folder. Targets: serialising < 0.5 ms, the store write < 2 ms, the whole
// save < 2.5 ms, loading it back < 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/SavesYG.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YGInsides.h"

namespace {

using namespace YG;

SavesYG FullRecord() {
    SavesYG s;
    s.idSave = 48211;
    for (int i = 0; i < 70; ++i) s.SaveInt(fmt::format("Egg_{}_Rarity", i), i % 6);
    for (int i = 0; i < 70; ++i) s.SaveFloat(fmt::format("Egg_{}_PositionX", i), float(i) * 0.37f - 12.1f);
    for (int i = 0; i < 60; ++i) s.SaveString(fmt::format("Zumbrel_{}_Id", i), fmt::format("zumbrel_{:03}", i));
    for (size_t i = 0; i < BaseData::kSlotCount; ++i) {
        s.baseData.zumbrelsId[i] = fmt::format("zumbrel_{:03}", i * 7);
        s.baseData.moneysId[i] = int32_t(i) * 104729;
        s.baseData.zumbrelsDate[i] = "2026-03-14T09:30:00.0000000+03:00";
    }
    PlayerData& p = s.playerData;
    for (int i = 0; i < 100; ++i) p.petsStorage.pets.push_back({i, i % 40, i < 3});
    for (int i = 0; i < 150; ++i) p.collectedMemes.push_back(fmt::format("zumbrel_{:03}", i));
    for (int i = 0; i < 50; ++i) p.memes.push_back(i);
    for (int i = 0; i < 40; ++i) p.colorsData.push_back({i % 12, i});
    for (int i = 0; i < 30; ++i) p.stickers.push_back({i, i % 9});
    for (int i = 0; i < 30; ++i) p.buyStickers.push_back(i);
    for (int i = 0; i < 30; ++i) p.playerCloth.buyCloths.push_back(i + 1);
    for (int i = 0; i < 20; ++i) p.pvpUnlockMeme.push_back(fmt::format("unlock_{}", i));
    for (int i = 0; i < 50; ++i) p.collectedZumbrels.push_back(fmt::format("lucky_{}", i));
    for (int i = 0; i < 10; ++i) p.purchasedWings.push_back(fmt::format("wing_{}", i));
    for (int i = 0; i < 9; ++i) p.inventoryData.items.push_back(fmt::format("item_{}", i));
    for (int i = 0; i < 5; ++i) p.gamesDownload.push_back(fmt::format("game_{}", i));
    p.activeEvents = {{WorldEventType::Candy, 41.3f}, {WorldEventType::Rainbow, 12.0f}};
    p.eventQueue = {WorldEventType::Bloodmire, WorldEventType::Standard, WorldEventType::Candy};
    p.lastRewardTime = 638'000'000'000'000'000;
    for (int i = 0; i < 100; ++i) s.hideTriggers.triggers.push_back(1000 + i);
    for (int i = 0; i < 10; ++i) {
        auto w = std::make_shared<WeaponData>();
        w->weaponId = i;
        w->currentLvl = 1 + i % 5;
        w->damageMultiplier = 1 + 1.5f * float(i % 5);
        w->isNull = false;
        s.weaponInventory.weapons.push_back(w);
    }
    s.weaponInventory.currentWeaponData = s.weaponInventory.weapons.back();
    return s;
}

using Journal = engine::SqlitePreferencesStore::Journal;

// A world with the SQLite store in a fresh temporary folder and the facade started. The game's
// store commits through a write-ahead log; RollbackFull is how it committed before (a rollback
// journal and a full sync of every commit), kept for comparison.
class SaveWorld {
public:
    explicit SaveWorld(Journal journal = Journal::WriteAhead)
        : folder_(std::filesystem::temp_directory_path() / fmt::format("bench_save_{}", ::getpid())) {
        engine::Log::SetStderrEnabled(false);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        store_ = std::shared_ptr<engine::SqlitePreferencesStore>(engine::SqlitePreferencesStore::Open(
            (folder_ / "prefs.sqlite3").string(), nullptr, engine::SqlitePreferencesStore::kBusyTimeoutMs, journal));
        world_.SetService<engine::PreferencesStore>(store_);
        world_.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
        YG2::StartUp(world_);
        YG2::isDataLoaded = true;
        YG2::saves = FullRecord();
    }
    ~SaveWorld() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    engine::SqlitePreferencesStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    engine::World world_;
    std::shared_ptr<engine::SqlitePreferencesStore> store_;
};

void BM_SerialiseFullRecord(benchmark::State& state) {
    const SavesYG saves = FullRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SaveJsonWriter::ToText(saves);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(bytes);
    state.SetLabel("target < 0.5 ms");
}
BENCHMARK(BM_SerialiseFullRecord)->Unit(benchmark::kMillisecond);

// Two texts in turn, as successive saves differ (at least in idSave).
void BM_WriteFullRecordToSqlite(benchmark::State& state) {
    SaveWorld world;
    std::string texts[2];
    for (std::string& text : texts) {
        ++YG2::saves.idSave;
        text = SaveJsonWriter::ToText(YG2::saves);
    }
    size_t n = 0;
    for (auto _ : state) {
        bool ok = world.store().SetString("YG2_SavesData", texts[n++ % 2]) && world.store().Save();
        if (!ok) state.SkipWithError("the store could not write");
    }
    state.SetLabel("target < 2 ms");
}
BENCHMARK(BM_WriteFullRecordToSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole save path of YG2.SaveProgress (count, serialise, store, statuses), past the 0.5 s
// window; argument 0: the game's write-ahead log, 1: the rollback journal with full syncs it
// replaced. Wall time, as a player waits it; the median of the repetitions is the figure.
void BM_SaveProgressFullRecord(benchmark::State& state) {
    SaveWorld world(state.range(0) == 0 ? Journal::WriteAhead : Journal::RollbackFull);
    for (auto _ : state) {
        YG2::isSavePending = true;
        YG2::FlushPendingSave();
    }
    if (YG2::isSavePending) state.SkipWithError("the save did not reach the store");
    state.SetLabel(state.range(0) == 0 ? "write-ahead log, target < 2 ms median" : "rollback journal, full sync (before)");
}
BENCHMARK(BM_SaveProgressFullRecord)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadFullRecord(benchmark::State& state) {
    SaveWorld world;
    YG2::isSavePending = true;
    YG2::FlushPendingSave();
    const int32_t stored = YG2::saves.idSave;
    for (auto _ : state) {
        Insides::YGInsides::LoadLocal();
        benchmark::DoNotOptimize(YG2::saves.idSave);
    }
    if (YG2::saves.idSave != stored || YG2::saves.playerData.petsStorage.pets.size() != 100)
        state.SkipWithError("the stored record did not load back");
    state.SetLabel("target < 1 ms");
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace
