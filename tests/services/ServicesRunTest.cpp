// The services played end to end by the real program: a headless run from the boot scene on a
// fresh data folder with a campaign install, an available update and a review that is sent,
// driven by tests/services/e2e/services.input; then the record, the journals and the log it left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


#include "engine/platform/Json.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "foundation/save/SavesYG.h"
#include "services/telemetry/AppsFlyerAdAndIAPCallbacks.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kE2e = std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "services" / "e2e";

// Reads one JSON value per line and skips lines that do not parse. A missing file gives an empty
// list, so it shows up later as missing events rather than as an error here.
std::vector<engine::json::Json> JsonLines(const std::string& file) {
    std::vector<engine::json::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (auto json = engine::json::Parse(line)) lines.push_back(*json);
    return lines;
}

// The program runs once, and everything after that reads what it left in the temporary folder. The
// order of the checks follows that: exit code first, then the preferences and the saved record,
// then the journals and the log.
TEST(ServicesRunTest, GateQaPageReviewPresentAndPlaytimeRewardReachTheDeviceAndTheJournals) {
    testing_support::TempFolder dir;
    const testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --scene 0 --seconds 90 --seed 3 --input \"" + (kE2e / "services.input").string() + "\" --device \"" +
            (kE2e / "device.json").string() + "\" --data-dir \"" + dir.path().string() + "\"",
        dir.path());
    const std::string& output = run.log;
    // Fatal, since the files of a run that failed would only produce misleading follow-up
    // failures. The whole log is printed to show the cause.
    ASSERT_EQ(run.exitCode, 0) << output;

    auto store = engine::SqlitePreferencesStore::Open(dir.File("prefs.sqlite3"));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("age_group"), "age_18");
    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    // The totals are 6500 and 25; they are written as sums so that the single amounts stay
    // readable.
    EXPECT_EQ(saved.playerData.balance, 500 + 5000 + 1000) << output;
    EXPECT_EQ(saved.playerData.diamond, 15 + 10);

    std::vector<std::string> events;
    // A record without a type or name falls back to an empty string and so matches nothing.
    for (const auto& r : JsonLines(dir.File("analytics.jsonl")))
        if (r.value("type", "") == "event") events.push_back(r.value("name", ""));
    // Only presence counts; order and repetition of the events are left open.
    for (const char* name : {"Game_Morvale", "GetFreeEgg_0"})
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name;

    const std::vector<engine::json::Json> attribution = JsonLines(dir.File("attribution.jsonl"));
    // The flags are gathered over the whole journal, so the order of its records is not checked.
    bool initWithKey = false, started = false, banner = false, rewarded = false;
    for (const auto& r : attribution) {
        const std::string type = r.value("type", "");
        // Assigned rather than accumulated, so with several init records the last one decides.
        if (type == "init") initWithKey = r.value("devKeySet", false);
        if (type == "start") started = true;
        if (type == "revenue" && r.value("currency", "") == "USD") {
            const auto& extras = r["extras"];
            // Type and unit must match within the same record. The |= keeps a hit once found, so a
            // later record for another ad does not clear it.
            banner |= extras.value("ad_type", "") == "banner" && extras.value("ad_unit", "") == "local-banner";
            rewarded |= extras.value("ad_type", "") == "rewarded" && extras.value("ad_unit", "") == "local-rewarded";
        }
    }
    EXPECT_TRUE(initWithKey && started && banner && rewarded) << testing_support::ReadFileBytes(dir.File("attribution.jsonl"));
    // The journal notes that a key was set, but the key's own text must appear neither there nor
    // in the program's log.
    const std::string key(services::AppsFlyerAdAndIAPCallbacks::kDefaultDevKey);
    EXPECT_EQ(testing_support::ReadFileBytes(dir.File("attribution.jsonl")).find(key), std::string::npos);
    EXPECT_EQ(output.find(key), std::string::npos);

    // The last text means that SaveInfoGUI was created automatically. The search compares bytes,
    // so this source and the log must use the same encoding for the Cyrillic letters.
    for (const char* line : {"InstallReferrer=", "CheckForUpdate()", "Review", "SaveInfoGUI создан автоматически"})
        EXPECT_NE(output.find(line), std::string::npos) << line;
}

}  // namespace
