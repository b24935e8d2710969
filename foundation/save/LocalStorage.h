// LocalStorage: the save record's side of the device's preferences store (the running world's
// PreferencesStore service). It holds the stored record's text under "YG2_SavesData", keeps an
// unreadable one under "YG2_SavesData_unreadable", and reads and writes the app's other string
// keys. Every write is synchronous and durable when it returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferencesStore;
}

namespace YG::Utils {

class LocalStorage {
public:
    LocalStorage() = delete;

    static constexpr const char* kSaveKey = "YG2_SavesData";
    static constexpr const char* kUnreadableKey = "YG2_SavesData_unreadable";
    // Writes of the record are at least this far apart on the real-time clock (seconds).
    static constexpr double kMinSecondsBetweenWrites = 0.5;

    // A store that keeps failing is retried ever later: the wait after the n-th failure in a row
    // is kMinSecondsBetweenWrites doubled n - 1 times, at most this long (seconds).
    static constexpr double kMaxSecondsBetweenFailedWrites = 60;

    static inline bool isSaving = false;       // a write of the record is running
    // Real seconds since start-up when the last write was tried, failed ones included: a missing
    // or broken store is then retried at the back-off spacing, not on every frame.
    static inline double lastSaveTime = 0;
    // Writes of the record that failed in a row (0 after one that reached the device). Only the
    // first of a run of failures is logged as an error; the write that works again logs one line.
    static inline int failedWritesInRow = 0;

    // Back to the state of a new run (nothing written yet).
    static void Reset();

    // Seconds (real time) until the record may be written again; 0 or less when it may now.
    static double SecondsUntilNextWrite(double realtimeNow);
    // Stores the record's text and flushes it to the device. False, with `error` set and an error
    // line logged, when the store is missing or failed (the stored text is then unchanged) or a
    // write is already running.
    static bool SaveData(std::string_view text, double realtimeNow, std::string* error);
    // Seconds a write waits after the last one: kMinSecondsBetweenWrites, or the back-off after
    // failures.
    static double WriteSpacing();
    // The stored record's text, or none when nothing is stored or the store is missing. A record
    // row of another kind than text gives none, with its raw value in `otherKind` (when given) so
    // that the caller can keep it before anything is written over it.
    static std::optional<std::string> LoadData(std::string* otherKind = nullptr);
    // Copies a stored text that could not be read to kUnreadableKey, so a later save cannot lose
    // it. False (with an error line) when the copy could not be written.
    static bool KeepUnreadable(std::string_view text);

    // The app's other preference keys (text values).
    static bool SetKey(std::string_view key, std::string_view value);
    static std::string GetKey(std::string_view key, std::string_view defaultValue);
    static bool HasSavedData();
    // Deletes every key of the app's preferences store.
    static bool DeleteAllData();

private:
    // The running world's preferences store, or null.
    static engine::PreferencesStore* Store();
};

}  // namespace YG::Utils
