/*
 * Reads and writes string values through the current world's preferences store, which is looked up
 * anew on each call. SaveData shares three static fields with the timing methods: it records when
 * a write was tried and how many failed in a row, and WriteSpacing and SecondsUntilNextWrite turn
 * these into the wait before the next try. SaveData does not check that wait itself, so the caller
 * has to ask first. The other writers neither wait nor touch this state.
 */
#include "foundation/save/LocalStorage.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferencesStore.h"

namespace YG::Utils {

using engine::Log;

namespace {
constexpr const char* kNoStore = "no preferences store";
}

engine::PreferencesStore* LocalStorage::Store() {
    engine::World* world = engine::World::Current();
    return world ? world->GetService<engine::PreferencesStore>() : nullptr;
}

// With lastSaveTime at 0 the normal spacing counts from start-up: at 0.2 s the record still has
// 0.3 s to wait.
void LocalStorage::Reset() {
    isSaving = false;
    lastSaveTime = 0;
    failedWritesInRow = 0;
}

// The waits run 0.5 s after one failure, 1 s after two and 32 s after seven; the eighth would give
// 64 s and is cut to 60.
double LocalStorage::WriteSpacing() {
    if (failedWritesInRow <= 0) return kMinSecondsBetweenWrites;
    // The limit of 16 keeps the shift below within the range of int however long the failures go
    // on.
    const int doublings = std::min(failedWritesInRow - 1, 16);
    return std::min(kMinSecondsBetweenWrites * double(1 << doublings), kMaxSecondsBetweenFailedWrites);
}

double LocalStorage::SecondsUntilNextWrite(double realtimeNow) { return lastSaveTime + WriteSpacing() - realtimeNow; }

bool LocalStorage::SaveData(std::string_view text, double realtimeNow, std::string* error) {
    std::string message;
    if (isSaving) {
        Log::Warning("Save already in progress, request ignored");
        message = "a write of the saved data is already running";
        if (error) *error = message;
        return false;
    }
    // Set only after the check for a running write, so a refused call neither restarts the wait
    // nor counts as a failure.
    lastSaveTime = realtimeNow;
    if (engine::PreferencesStore* store = Store()) {
        isSaving = true;
        // A standard exception from the store becomes an ordinary failure message, so isSaving is
        // still cleared and the failure counted.
        try {
            if (!store->SetString(kSaveKey, text) || !store->Save())
                message = fmt::format("the preferences store could not write \"{}\"", kSaveKey);
        } catch (const std::exception& e) {
            message = e.what();
        }
        isSaving = false;
        // An empty message is the sign that both the set and the flush succeeded.
        if (message.empty()) {
            if (failedWritesInRow > 0)
                Log::Info(fmt::format("Saving works again after {} failed writes", failedWritesInRow));
            failedWritesInRow = 0;
            Log::Info("Game data saved successfully");
            return true;
        }
    } else {
        message = kNoStore;
    }
    // One error for a run of failures; the retries that follow it wait ever longer and say less.
    ++failedWritesInRow;
    // The count is already raised here, so the wait that gets logged includes this failure: the
    // second in a row reports 1 s.
    if (failedWritesInRow == 1)
        Log::Error("Save error: " + message);
    else
        Log::Info(fmt::format("Save error again ({} in a row), next try in {} s: {}", failedWritesInRow, WriteSpacing(),
                              message));
    if (error) *error = message;
    return false;
}

std::optional<std::string> LocalStorage::LoadData(std::string* otherKind) {
    engine::PreferencesStore* store = Store();
    if (!store) {
        Log::Error(std::string("Load error: ") + kNoStore);
        return std::nullopt;
    }
    if (!store->HasKey(kSaveKey)) {
        Log::Info("No saved data found");
        return std::nullopt;
    }
    // The kind is checked before the text is read, so a row of another kind is handed back raw
    // instead of passing for a missing record.
    if (store->KindOf(kSaveKey) != engine::PreferenceKind::String) {
        if (otherKind) *otherKind = store->RawText(kSaveKey).value_or("");
        Log::Error(fmt::format("Load error: the saved data under \"{}\" is not stored as text", kSaveKey));
        return std::nullopt;
    }
    std::string text = store->GetString(kSaveKey);
    Log::Info("Game data loaded successfully");
    return text;
}

bool LocalStorage::KeepUnreadable(std::string_view text) {
    engine::PreferencesStore* store = Store();
    if (store && store->SetString(kUnreadableKey, text) && store->Save()) return true;
    Log::Error(fmt::format("Keeping the unreadable saved data under \"{}\" failed: {}", kUnreadableKey,
                           store ? "the preferences store could not write" : kNoStore));
    return false;
}

bool LocalStorage::SetKey(std::string_view key, std::string_view value) {
    engine::PreferencesStore* store = Store();
    if (store && store->SetString(key, value) && store->Save()) {
        Log::Info(fmt::format("Key '{}' saved with value: {}", key, value));
        return true;
    }
    Log::Error(fmt::format("SetKey error for key '{}': {}", key, store ? "the preferences store could not write" : kNoStore));
    return false;
}

std::string LocalStorage::GetKey(std::string_view key, std::string_view defaultValue) {
    engine::PreferencesStore* store = Store();
    if (!store) {
        Log::Error(fmt::format("GetKey error for key '{}': {}", key, kNoStore));
        return std::string(defaultValue);
    }
    if (!store->HasKey(key)) {
        Log::Info(fmt::format("Key '{}' not found, returning default value", key));
        return std::string(defaultValue);
    }
    std::string text = store->GetString(key, defaultValue);
    Log::Info(fmt::format("Key '{}' loaded with value: {}", key, text));
    return text;
}

// Tests only that the key exists; a record of another kind counts here although LoadData returns
// none for it.
bool LocalStorage::HasSavedData() {
    engine::PreferencesStore* store = Store();
    return store && store->HasKey(kSaveKey);
}

// This also removes the copy made by KeepUnreadable, while the write timing and failure count stay
// as they are.
bool LocalStorage::DeleteAllData() {
    engine::PreferencesStore* store = Store();
    if (store && store->DeleteAll() && store->Save()) {
        Log::Info("All game data deleted");
        return true;
    }
    Log::Error(fmt::format("DeleteAll error: {}", store ? "the preferences store could not delete" : kNoStore));
    return false;
}

}  // namespace YG::Utils
