// Local stand-in of the install-attribution SDK: initialisation with a developer key, the debug
// switch, start, and ad-revenue records with their extra parameters. What reaches it is kept in a
// journal and written as JSON lines to attribution.jsonl in the data folder (when the world has
// one). The journal says whether a developer key was given, never the key itself.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonLinesJournal.h"

namespace engine {

// One ad-revenue record as the SDK takes it.
struct AdRevenueRecord {
    std::string monetizationNetwork;  // the ad network's adapter that served the ad
    std::string mediationNetwork;     // the mediation the game runs ("admob")
    std::string currency;             // ISO code
    double revenue = 0;               // in currency units
};

class AttributionSdk final : public WorldSystem {
public:
    static constexpr const char* kJournalFileName = "attribution.jsonl";

    explicit AttributionSdk(World& world);

    void SetJournalFile(std::filesystem::path file) { journal_.SetFile(std::move(file)); }

    // ---- SDK calls ---------------------------------------------------------------------------
    void SetIsDebug(bool debug);
    // `devKey` is used, not recorded: the journal notes only whether one was given.
    void InitSDK(std::string_view devKey, std::string_view appId);
    void StartSDK();
    void LogAdRevenue(const AdRevenueRecord& record, const std::map<std::string, std::string>& extras);

    // ---- what reached it -------------------------------------------------------------------------
    // {"time": real seconds, "type": "debug" | "init" | "start" | "revenue", ...}, oldest first.
    const std::vector<json::Json>& journal() const noexcept { return journal_.records(); }
    bool initialized() const noexcept { return initialized_; }
    bool started() const noexcept { return started_; }

private:
    void Record(json::Json record);

    JsonLinesJournal journal_{"AttributionSdk"};
    bool initialized_ = false;
    bool started_ = false;
};

}  // namespace engine
