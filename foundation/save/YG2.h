// YG2: the platform facade's save side, reached statically by every mode. `YG2::saves` is the
// player's live record; after changing it, a mode calls `YG2::SaveProgress()`.
//
// Writes of the record are at least 0.5 s apart (real time). A save asked for sooner is not lost:
// the record is marked pending and written once when the 0.5 s have passed, and at once when the
// application is paused or quits and before a scene load (PendingSaveSystem, PendingSaveFlusher).
// `saves.idSave` counts the writes that reached the device, and the status texts say what did.
//
// The stored record is loaded once per run, by the first loader (YG2Initializer). Until then a
// save never writes over a stored record.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/Clock.h"
#include "foundation/save/SavesYG.h"

namespace engine {
class World;
}

namespace YG {

class YG2 {
public:
    YG2() = delete;

    static SavesYG saves;                    // the live record; never empty
    static inline bool isSavingInProgress = false;  // a write of the record is running
    static inline bool isSavePending = false;       // a save was asked for and has not reached the device
    static inline bool isDataLoaded = false;        // the stored record was looked for this run

    // While a SaveHold lives, no write of the record reaches the device: a save asked for is only
    // marked pending. A change that spans several saves (a rebirth, a merge that runs over a
    // second) holds them, so the device keeps the record from before it or gets the one after it,
    // never one from halfway. The last hold to go asks for the save that was held back.
    class SaveHold {
    public:
        SaveHold() { ++holds_; }
        ~SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;
    };
    static bool SavesHeld() { return holds_ > 0; }

    // Raised when stored data has been applied (a record with saves was loaded, or the record was
    // reset after start-up); `isDataReady` stays set from then on.
    static inline engine::Event<> onDataReady;
    static inline bool isDataReady = false;
    // Raised when the app pauses or quits and before a scene load, just before the record goes to
    // the device: parts that keep live state (the coins piling on the slots) write it into the
    // record here.
    static inline engine::Event<> onLeaving;

    // Texts and times of the save-status window (local date-times).
    struct Status {
        static inline std::string SaveStatus = "Не инициализировано";
        static inline std::string LoadStatus = "Не инициализировано";
        static inline engine::DateTime LastSaveTime{};  // the last write that reached the device
        static inline engine::DateTime LastLoadTime{};  // the last successful load
        static inline std::string LastError = "Нет ошибок";
    };

    // The facade's own start-up, before the first scene: a fresh record, the statuses of a new run,
    // the persistent object that flushes pending saves, and the first-launch marker
    // "WasFirstGameSession_YG". Needs the world's PreferencesStore service (and Clock for times).
    static void StartUp(engine::World& world);

    // Writes the whole record now, or marks it pending when the last write was less than 0.5 s ago.
    // Never throws; failures show in the status texts and the log, and the save stays pending.
    static void SaveProgress();
    // Writes a pending save now, whatever the 0.5 s window; nothing when none is pending.
    static void FlushPendingSave();
    // The app pauses or quits or a scene is about to unload: raises `onLeaving` and, when anyone
    // listens, saves; then writes whatever is pending at once.
    static void SaveOnLeaving();
    // Replaces `saves` by a fresh record that keeps `idSave`; it reaches the device with the next
    // save. Raises `onDataReady` when at least 0.5 s have passed since start-up.
    static void SetDefaultSaves();

    // Analytics pass-through: every mode sends its events by name here; they reach the
    // analytics queue, or are dropped when the scene has none.
    static void MetricaSend(const std::string& eventName);

    // The platform's leaderboards, a local stand-in: each post of a time in seconds is logged with
    // its board. A time of 0 or less is refused, and nothing happens while leaderboards are off
    // (the platform switched them off or the player is not signed in).
    static inline bool leaderboardsEnabled = true;
    static void SetLeaderboard(const std::string& board, float seconds);

    // The platform's server time in milliseconds: whole wall-clock Unix seconds times 1000, so
    // rewards counted by day move on across runs. 0 when the world has no clock.
    static int64_t ServerTime();

private:
    static inline int holds_ = 0;
};

}  // namespace YG
