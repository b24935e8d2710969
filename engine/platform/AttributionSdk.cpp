/*
 * Turns each SDK call into a journal record with a type and the real time since start-up.
 * Initialising and starting also set flags, which are not cleared again. The calls do not check
 * each other's order, so revenue is recorded even before InitSDK or StartSDK.
 */
#include "engine/platform/AttributionSdk.h"

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace engine {

AttributionSdk::AttributionSdk(World& world) : WorldSystem(world) {
    if (const auto* folder = world.GetService<DataFolder>()) journal_.SetFile(folder->File(kJournalFileName));
}

void AttributionSdk::SetIsDebug(bool debug) { Record({{"type", "debug"}, {"enabled", debug}}); }

void AttributionSdk::InitSDK(std::string_view devKey, std::string_view appId) {
    initialized_ = true;
    // Only the yes or no of the key reaches the record; the app id is written as given.
    Record({{"type", "init"}, {"devKeySet", !devKey.empty()}, {"appId", appId}});
}

void AttributionSdk::StartSDK() {
    started_ = true;
    Record({{"type", "start"}});
}

void AttributionSdk::LogAdRevenue(const AdRevenueRecord& record, const std::map<std::string, std::string>& extras) {
    // Created as an object, so a call without extras still writes an empty object.
    json::Json extra = json::Json::object();
    for (const auto& [key, value] : extras) extra[key] = value;
    Record({{"type", "revenue"},
            {"monetizationNetwork", record.monetizationNetwork},
            {"mediationNetwork", record.mediationNetwork},
            {"currency", record.currency},
            {"revenue", record.revenue},
            {"extras", extra}});
}

void AttributionSdk::Record(json::Json record) { journal_.Add(world().time().realtimeSinceStartup, record); }

}  // namespace engine
