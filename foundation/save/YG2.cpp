/*
 * Decides whether the player's record is written now, later or not at all. SaveProgress writes
 * through YGInsides when nothing stands in the way; a request that meets a hold, a running write
 * or the minimum wait is only remembered in isSavePending. The end of the last SaveHold or a call
 * to FlushPendingSave takes that request up again. StartUp resets this shared static state, so it
 * belongs before any other use.
 */
#include "foundation/save/YG2.h"

#include <fmt/format.h>

#include "services/telemetry/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "foundation/save/LocalStorage.h"
#include "foundation/save/PendingSaveFlusher.h"
#include "foundation/save/PendingSaveSystem.h"
#include "foundation/save/YGInsides.h"

namespace YG {

using engine::Log;
using Insides::YGInsides;
using Utils::LocalStorage;

SavesYG YG2::saves;

namespace {

constexpr const char* kFirstSessionKey = "WasFirstGameSession_YG";

// A save before the stored record is loaded would write a fresh record over the player's progress.
bool StoredRecordWaitsForItsLoad() { return !YG2::isDataLoaded && LocalStorage::HasSavedData(); }

}  // namespace

// Both events are cleared here, so listeners have to be added after this call. The holds drop to
// zero too, even if SaveHold objects from before are still alive.
void YG2::StartUp(engine::World& world) {
    saves = SavesYG{};
    isSavingInProgress = false;
    isSavePending = false;
    holds_ = 0;
    isDataLoaded = false;
    isDataReady = false;
    onDataReady.Clear();
    onLeaving.Clear();
    Status::SaveStatus = "Не инициализировано";
    Status::LoadStatus = "Не инициализировано";
    Status::LastSaveTime = {};
    Status::LastLoadTime = {};
    Status::LastError = "Нет ошибок";
    LocalStorage::Reset();

    world.GetSystem<PendingSaveSystem>();
    // A repeated start in a world that already has the flusher adds no second one.
    if (!world.FindObjectOfType<PendingSaveFlusher>(true)) {
        engine::GameObject* host = world.CreateGameObject("YG2");
        host->AddComponent<PendingSaveFlusher>();
        world.DontDestroyOnLoad(host);
    }

    if (LocalStorage::GetKey(kFirstSessionKey, "false") == "false") LocalStorage::SetKey(kFirstSessionKey, "true");
}

YG2::SaveHold::~SaveHold() {
    if (holds_ > 0) --holds_;  // a start-up in between has let go of every hold already
    // With two holds open, the first to end lowers the count to 1 and stops here; the last one
    // makes a single request, however many came in meanwhile. That request still passes all the
    // checks of SaveProgress.
    if (holds_ > 0 || !isSavePending) return;
    SaveProgress();
}

void YG2::SaveProgress() {
    if (SavesHeld()) {
        isSavePending = true;
        return;
    }
    if (isSavingInProgress) {
        Status::SaveStatus = "⚠️ Сохранение уже выполняется";
        Log::Warning("Save already in progress, request ignored");
        // The running write may have serialised the record already: write it once more later.
        isSavePending = true;
        return;
    }
    // Unlike the other early returns, this one does not set isSavePending, so the request is not
    // repeated once the load is done.
    if (StoredRecordWaitsForItsLoad()) {
        Log::Warning("Save request before the saved data was loaded: ignored, the stored data is kept");
        return;
    }
    const double now = YGInsides::RealtimeNow();
    if (LocalStorage::SecondsUntilNextWrite(now) > 0) {
        // Logged only when nothing was pending yet, so a burst of requests does not fill the log.
        if (!isSavePending) Log::Info("Save request deferred - too frequent saves");
        isSavePending = true;
        Status::SaveStatus = "🔄 Сохранение...";
        if (engine::World* world = engine::World::Current()) world->GetSystem<PendingSaveSystem>();
        return;
    }
    YGInsides::WriteProgress(now);
}

// Listeners run before the save, so what they change in the record is included. SaveProgress may
// only mark the request because of the minimum wait; the flush after it then writes without that
// wait. With no listeners, only a request that was already pending is written.
void YG2::SaveOnLeaving() {
    if (!onLeaving.Empty()) {
        onLeaving.Invoke();
        SaveProgress();
    }
    FlushPendingSave();
}

// Skips the minimum wait but none of the other checks. When one of them stops it, isSavePending
// stays as it was and a later call can try again.
void YG2::FlushPendingSave() {
    if (!isSavePending || isSavingInProgress || SavesHeld() || StoredRecordWaitsForItsLoad()) return;
    YGInsides::WriteProgress(YGInsides::RealtimeNow());
}

void YG2::SetDefaultSaves() {
    Log::Info("Reset Save Progress");
    SavesYG fresh;
    fresh.idSave = saves.idSave;
    saves = std::move(fresh);
    // What was pending belonged to the record just replaced.
    isSavePending = false;
    if (YGInsides::RealtimeNow() >= LocalStorage::kMinSecondsBetweenWrites) YGInsides::GetDataInvoke();
}

int64_t YG2::ServerTime() {
    engine::World* world = engine::World::Current();
    const engine::Clock* clock = world ? world->GetService<engine::Clock>() : nullptr;
    if (!clock) return 0;
    int64_t unixTicks = clock->UtcNow().ticks - engine::DateTime::kUnixEpochTicks;
    // The division drops the fraction before the multiplication, so the result is in milliseconds
    // but moves in whole seconds: 1.75 s after the epoch gives 1000.
    return unixTicks / engine::DateTime::kTicksPerSecond * 1000;
}

void YG2::MetricaSend(const std::string& eventName) {
    if (auto manager = services::AnalyticsManager::Instance()) manager->SendEvent(eventName);
}

void YG2::SetLeaderboard(const std::string& board, float seconds) {
    if (!leaderboardsEnabled) return;
    // The negated test also refuses NaN, which a plain "seconds <= 0" would let through.
    if (!(seconds > 0)) {
        engine::Log::Warning(fmt::format("[YG2] Leaderboard \"{}\" refuses the time {}", board, seconds));
        return;
    }
    engine::Log::Info(fmt::format("[YG2] Leaderboard \"{}\" posted {} s", board, seconds));
}

}  // namespace YG
