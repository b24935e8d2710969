/*
 * Answers analytics calls as the settings say and keeps what it accepts as journal records,
 * stamped with real time. The dependency check has two halves: the starting call stores the
 * callback with its due time, and OnUpdate delivers the result in a later frame. Journal entries
 * pass through Record. The collection switch holds back events only; keys, crash lines and the
 * switches themselves are still recorded.
 */
#include "engine/platform/AnalyticsSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace engine {

const char* DependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case AnalyticsDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsSdk::AnalyticsSdk(World& world) : WorldSystem(world) {
    if (const auto* folder = world.GetService<DataFolder>()) journal_.SetFile(folder->File(kJournalFileName));
}

bool AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> onDone,
                                                std::string* error) {
    if (!settings_.startError.empty()) {
        if (error) *error = settings_.startError;
        return false;
    }
    // The call still reports success here, but stores no callback, so nothing is delivered for it.
    if (!settings_.dependencyAnswers) return true;
    // One check is held at a time: a second call replaces a callback that is still waiting and
    // restarts the delay.
    pendingCheck_ = std::move(onDone);
    checkDueTime_ = world().time().realtimeSinceStartup + settings_.dependencyDelaySeconds;
    checkFrame_ = world().time().frameCount;
    return true;
}

void AnalyticsSdk::OnUpdate() {
    if (!pendingCheck_) return;
    const TimeState& time = world().time();
    // Both conditions must hold. With a delay of 0, a check started in frame 10 is answered in
    // frame 11 at the earliest, never inside the starting frame.
    if (time.frameCount <= checkFrame_ || time.realtimeSinceStartup < checkDueTime_) return;
    // Emptied before the call, so the callback can start a new check without losing it afterwards.
    auto onDone = std::exchange(pendingCheck_, nullptr);
    // The result is read at delivery, so settings changed during the delay still count.
    onDone(settings_.dependencyResult);
}

bool AnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters,
                            std::string* error) {
    // Tested before the collection switch, so a failing call fails even while collection is off.
    // The counter also goes down when failEvents is set.
    if (settings_.failEvents || settings_.failNextEvents > 0) {
        if (settings_.failNextEvents > 0) --settings_.failNextEvents;
        if (error) *error = "the analytics service did not accept the event";
        return false;
    }
    if (!collectionEnabled_) return true;
    json::Json record{{"type", "event"}, {"name", name}};
    if (!parameters.empty()) {
        json::Json values = json::Json::object();
        for (const AnalyticsParameter& p : parameters) values[p.name] = p.value;
        record["parameters"] = std::move(values);
    }
    Record(std::move(record));
    return true;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    Record({{"type", "collection"}, {"enabled", enabled}});
}

void AnalyticsSdk::SetUncaughtExceptionsFatal(bool fatal) { Record({{"type", "fatal_exceptions"}, {"enabled", fatal}}); }

void AnalyticsSdk::SetCustomKey(std::string_view key, std::string_view value) {
    Record({{"type", "custom_key"}, {"key", key}, {"value", value}});
}

void AnalyticsSdk::LogCrashLine(std::string_view message) { Record({{"type", "crash_log"}, {"message", message}}); }

void AnalyticsSdk::Record(json::Json record) { journal_.Add(world().time().realtimeSinceStartup, record); }

}  // namespace engine
