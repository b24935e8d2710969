// Local stand-in of the phone's analytics and crash-reporting SDK: the dependency check that
// decides whether the SDK can be used, event logging with parameters, the collection switch, and
// the crash log (lines, custom keys, fatal mode). What reaches it is kept in a journal and written
// as JSON lines to a file (analytics.jsonl in the data folder when the world has a DataFolder).
// Its answers come on the main thread, from the world's frame, never from a thread of its own.
//
// Tests and tools steer it through settings(): the delay and outcome of the dependency check,
// and failing event calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonLinesJournal.h"

namespace engine {

// The SDK's verdict on the device: only Available lets it be used.
enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(AnalyticsDependencyStatus status);

// How the dependency check's task ended: with a status, cancelled, or faulted with an error.
struct DependencyCheckResult {
    enum class End { Completed, Canceled, Faulted };
    End end = End::Completed;
    AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
    std::string error;  // Faulted only
};

// One named string parameter of an event.
struct AnalyticsParameter {
    std::string name;
    std::string value;
    bool operator==(const AnalyticsParameter&) const = default;
};

class AnalyticsSdk final : public WorldSystem {
public:
    // The file name of the journal in the data folder.
    static constexpr const char* kJournalFileName = "analytics.jsonl";

    struct Settings {
        double dependencyDelaySeconds = 2.0;  // real seconds until the check answers (at least a frame)
        bool dependencyAnswers = true;        // false: the check never answers
        std::string startError;               // not empty: starting the check fails with this text
        DependencyCheckResult dependencyResult;
        bool failEvents = false;              // every event call fails
        int failNextEvents = 0;               // the next N event calls fail
    };

    explicit AnalyticsSdk(World& world);

    Settings& settings() noexcept { return settings_; }
    // Where the journal lines go; an empty path keeps them in memory only.
    void SetJournalFile(std::filesystem::path file) { journal_.SetFile(std::move(file)); }
    const std::filesystem::path& journalFile() const noexcept { return journal_.file(); }

    // ---- SDK calls ---------------------------------------------------------------------------
    // Starts the dependency check; `onDone` runs on the main thread in a later frame, once the
    // delay has passed. False (and `error` filled) when the check could not be started.
    bool CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> onDone, std::string* error);
    // Logs an event (by name alone when `parameters` is empty). False (and `error` filled) when the
    // SDK fails the call. While collection is off, the call succeeds and nothing is recorded.
    bool LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters, std::string* error);
    void SetAnalyticsCollectionEnabled(bool enabled);
    // Uncaught exceptions are reported as fatal crashes.
    void SetUncaughtExceptionsFatal(bool fatal);
    void SetCustomKey(std::string_view key, std::string_view value);
    // One line of the crash log.
    void LogCrashLine(std::string_view message);

    // ---- what reached it -------------------------------------------------------------------------
    // Every record, oldest first, as written to the file: {"time": real seconds since start-up,
    // "type": "event" | "collection" | "fatal_exceptions" | "custom_key" | "crash_log", ...}.
    const std::vector<json::Json>& journal() const noexcept { return journal_.records(); }
    bool analyticsCollectionEnabled() const noexcept { return collectionEnabled_; }
    bool checkPending() const noexcept { return static_cast<bool>(pendingCheck_); }

    void OnUpdate() override;

private:
    void Record(json::Json record);

    Settings settings_;
    JsonLinesJournal journal_{"AnalyticsSdk"};
    bool collectionEnabled_ = true;

    std::function<void(const DependencyCheckResult&)> pendingCheck_;
    double checkDueTime_ = 0;
    uint64_t checkFrame_ = 0;
};

}  // namespace engine
