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

    static inline bool isSaving = false;       // a write of the record is running
    // Real seconds since start-up when the last write was tried, failed ones included: a missing
    // or broken store is then retried kMinSecondsBetweenWrites apart, not on every frame.
    static inline double lastSaveTime = 0;

    // Back to the state of a new run (nothing written yet).
    static void Reset();

    // Seconds (real time) until the record may be written again; 0 or less when it may now.
    static double SecondsUntilNextWrite(double realtimeNow);
    // Stores the record's text and flushes it to the device. False, with `error` set and an error
    // line logged, when the store is missing or failed (the stored text is then unchanged) or a
    // write is already running.
    static bool SaveData(std::string_view text, double realtimeNow, std::string* error);
    // The stored record's text, or none when nothing is stored or the store is missing.
    static std::optional<std::string> LoadData();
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
