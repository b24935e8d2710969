/*
 * Checks the engine's analytics SDK itself: the journal it keeps in memory, the file that mirrors
 * it line by line, the timing of its dependency check and the collection switch. Only the first
 * test creates the services on top; the others call the SDK directly. Each test has a temporary
 * folder named after it, removed before and after the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Json.h"
#include "tests/services/telemetry/TelemetryFixture.h"

using engine::LogLevel;

namespace {

class AnalyticsSdkTest : public ::testing::Test, protected telemetry_test::TelemetryFixture {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("analytics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left its folder behind, and old records would spoil
        // the counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::vector<engine::json::Json> FileRecords() {
        std::vector<engine::json::Json> records;
        std::ifstream in(dir / "analytics.jsonl");
        // Each line is parsed on its own. A broken one is reported and left out, so the remaining
        // records can still be compared.
        for (std::string line; std::getline(in, line);) {
            auto record = engine::json::Parse(line);
            EXPECT_TRUE(record.has_value()) << line;
            if (record) records.push_back(*record);
        }
        return records;
    }

    std::filesystem::path dir;
};

}  // namespace

TEST_F(AnalyticsSdkTest, JournalFileInTheDataFolderHoldsOneJsonRecordPerLine) {
    // The folder is registered before the services are created, so the file also receives the
    // start-up records.
    tw->SetService(std::make_shared<engine::DataFolder>(dir));
    CreateReadyServices();
    analytics->SendEvent("go_game", "game_name", "Привет \"tower\"");
    engine::Log::Error("Exception in Update: boom");

    std::vector<engine::json::Json> records = FileRecords();
    // Five records come from the start-up: collection, fatal_exceptions and three custom keys. The
    // event and the logged error make seven.
    ASSERT_EQ(records.size(), 7u);
    std::vector<std::string> types;
    for (const auto& r : records) types.push_back(r["type"].get<std::string>());
    EXPECT_EQ(types, (std::vector<std::string>{"collection", "fatal_exceptions", "custom_key", "custom_key",
                                               "custom_key", "event", "crash_log"}));
    EXPECT_EQ(records[0]["enabled"], true);
    EXPECT_EQ(records[2]["key"], "BuildVersion");
    EXPECT_EQ(records[5]["name"], "go_game");
    EXPECT_EQ(records[5]["parameters"]["game_name"], "Привет \"tower\"");
    EXPECT_EQ(records[6]["message"], "[Engine] Exception in Update: boom");
    for (const auto& r : records) EXPECT_TRUE(r["time"].is_number());
    EXPECT_EQ(records, sdk().journal());
}

TEST_F(AnalyticsSdkTest, UnwritableFileWarnsOnceAndKeepsTheJournalInMemory) {
    // The parent folder is never created, so the file cannot be opened. Two records then give one
    // warning, not two, and both stay in memory.
    sdk().SetJournalFile(dir / "missing-folder" / "analytics.jsonl");
    sdk().SetCustomKey("a", "1");
    sdk().SetCustomKey("b", "2");
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Cannot write"), 1) << tw.log().Dump();
    EXPECT_EQ(sdk().journal().size(), 2u);
}

TEST_F(AnalyticsSdkTest, CheckAnswersOnlyAfterItsDelayAndNeverInTheFrameItWasAsked) {
    sdkSettings().dependencyDelaySeconds = 0;
    int answers = 0;
    ASSERT_TRUE(sdk().CheckAndFixDependenciesAsync([&answers](const engine::DependencyCheckResult&) { ++answers; }, nullptr));
    // Even with a delay of 0, an update within the asking frame must not answer, so a caller never
    // gets its callback before that frame is over.
    sdk().OnUpdate();
    EXPECT_EQ(answers, 0);
    tw.Frames(1);
    EXPECT_EQ(answers, 1);

    sdkSettings().dependencyDelaySeconds = 0.5;
    sdk().CheckAndFixDependenciesAsync([&answers](const engine::DependencyCheckResult&) { ++answers; }, nullptr);
    // 0.45 seconds is short of the 0.5 delay; the next step brings the total to 0.55.
    tw.Step(0.45f);
    EXPECT_EQ(answers, 1);
    tw.Step(0.1f);
    EXPECT_EQ(answers, 2);
}

TEST_F(AnalyticsSdkTest, CollectionSwitchedOffRecordsNoEvents) {
    sdk().SetAnalyticsCollectionEnabled(false);
    std::string error;
    // An event dropped because collection is off still counts as accepted. Reporting failure would
    // make AnalyticsManager send it again every second.
    EXPECT_TRUE(sdk().LogEvent("ignored", {}, &error));
    // The single record is the one written by the switch itself.
    EXPECT_EQ(sdk().journal().size(), 1u);
    sdk().SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(sdk().LogEvent("kept", {}, &error));
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"kept"}));
}
