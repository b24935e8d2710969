/*
 * Runs the initializer against a simulated analytics SDK, through start-up, timeout, crash log
 * forwarding and the debug log. SDK delays and answers are set before the services are created,
 * then simulated time is stepped and the outcome is read from the debug info, the world's log or
 * the SDK's journal. Readiness and its signal are static, so they are reached without an instance
 * and have to follow the current world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/services/telemetry/TelemetryFixture.h"

using engine::AnalyticsDependencyStatus;
using engine::DependencyCheckResult;
using engine::LogLevel;
using services::FirebaseInitializer;

namespace {

class FirebaseInitializerTest : public ::testing::Test, protected telemetry_test::TelemetryFixture {
protected:
    // Filters the journal afresh on each call and keeps its order, so a second call also shows
    // lines that arrived in between.
    std::vector<std::string> CrashLines() {
        std::vector<std::string> lines;
        for (const auto& record : sdk().journal())
            if (record["type"] == "crash_log") lines.push_back(record["message"].get<std::string>());
        return lines;
    }
};

}  // namespace

TEST_F(FirebaseInitializerTest, StartUpOutcomes) {
    // An empty startError lets the check begin, and answers set to false leaves it open for good.
    // lastError is expected in the debug info and, for failures, behind the "[Firebase] " prefix
    // in a warning.
    struct Row {
        const char* name;
        std::string startError;
        bool answers;
        DependencyCheckResult result;
        const char* status;
        const char* lastError;
    };
    using End = DependencyCheckResult::End;
    // The cancelled and faulted rows carry the status Available on purpose: how the check ended
    // has to be judged before its status, or both would count as ready.
    const Row rows[] = {
        {"available", "", true, {}, "Ready", "None"},
        {"start fails", "no services", true, {}, "Failed", "Exception starting dependency check: no services"},
        {"cancelled", "", true, {End::Canceled, AnalyticsDependencyStatus::Available, ""}, "Failed",
         "Dependency check canceled"},
        {"faulted", "", true, {End::Faulted, AnalyticsDependencyStatus::Available, "disk full"}, "Failed",
         "Dependency check faulted: disk full"},
        {"unavailable", "", true, {End::Completed, AnalyticsDependencyStatus::UnavailableUpdateRequired, ""}, "Failed",
         "Dependency issue: UnavailableUpdateRequired"},
        {"never answers", "", false, {}, "Failed", "Dependency check timeout"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing_support::TestWorld world;
        auto& settings = world->GetSystem<engine::AnalyticsSdk>().settings();
        settings.startError = row.startError;
        settings.dependencyAnswers = row.answers;
        settings.dependencyResult = row.result;
        int readySignals = 0;
        // Subscribed before the services exist, so that even an immediate answer is counted.
        FirebaseInitializer::OnFirebaseReady().Subscribe([&readySignals] { ++readySignals; });
        services::CreateTelemetryServices(world.world());
        // 13 s is past the watchdog, which fires between 11.9 and 12.1 s, so the row without an
        // answer has timed out by now.
        world.Step(13);

        const auto& info = FirebaseInitializer::Instance()->debugInfo();
        bool ready = std::string(row.status) == "Ready";
        EXPECT_EQ(info.status, row.status);
        EXPECT_EQ(info.lastError, row.lastError);
        EXPECT_EQ(FirebaseInitializer::IsReady(), ready);
        EXPECT_EQ(readySignals, ready ? 1 : 0);
        if (ready) {
            EXPECT_EQ(info.initializationTime, "09:30:00");
            EXPECT_EQ(info.dependencyStatus, AnalyticsDependencyStatus::Available);
        } else {
            EXPECT_TRUE(world.log().Contains(LogLevel::Warning, std::string("[Firebase] ") + row.lastError))
                << world.log().Dump();
        }
    }
}

TEST_F(FirebaseInitializerTest, AnswerAfterTheWatchdogIsIgnored) {
    // The answer is due at 13 s. The steps below stop at 11.9 s (still open), 12.1 s (timed out)
    // and 14.1 s (answer has come in).
    sdkSettings().dependencyDelaySeconds = 13;
    CreateServices();
    tw.Step(11.9f);
    EXPECT_EQ(initializer->debugInfo().status, "Starting");
    tw.Step(0.2f);
    EXPECT_EQ(initializer->debugInfo().lastError, "Dependency check timeout");
    tw.Step(2);
    // Proves that the SDK did answer, so the unchanged state below comes from ignoring the answer
    // and not from its absence.
    EXPECT_FALSE(sdk().checkPending());
    EXPECT_EQ(initializer->debugInfo().status, "Failed");
    EXPECT_EQ(initializer->debugInfo().lastError, "Dependency check timeout");
    EXPECT_EQ(initializer->debugInfo().dependencyStatus, AnalyticsDependencyStatus::UnavailableOther);
    EXPECT_FALSE(FirebaseInitializer::IsReady());
    // A second warning would mean that the late answer was handled as another outcome.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "[Firebase]"), 1);
}

TEST_F(FirebaseInitializerTest, AnswerBeforeTheWatchdogWinsForGood) {
    sdkSettings().dependencyDelaySeconds = 11.9;
    CreateServices();
    // Goes well beyond the watchdog's time. A watchdog still armed after the answer at 11.9 s
    // would turn the status to Failed and log a warning.
    tw.Step(20);
    EXPECT_EQ(initializer->debugInfo().status, "Ready");
    EXPECT_TRUE(FirebaseInitializer::IsReady());
    EXPECT_EQ(tw.log().Count(LogLevel::Warning), 0) << tw.log().Dump();
}

TEST_F(FirebaseInitializerTest, ReadyStateBelongsToTheRunOfItsWorld) {
    CreateReadyServices();
    ASSERT_TRUE(FirebaseInitializer::IsReady());
    // The first world is still alive here, so it is the start of a new world, not the end of the
    // old one, that has to clear the static ready state.
    testing_support::TestWorld nextRun;
    EXPECT_FALSE(FirebaseInitializer::IsReady());
}

TEST_F(FirebaseInitializerTest, FailingReadyListenerDoesNotUndoTheReadyState) {
    sdkSettings().dependencyDelaySeconds = 0;
    // The exception has to end up as an error line in the log without reaching the code that sets
    // the status.
    FirebaseInitializer::OnFirebaseReady().Subscribe([] { throw std::runtime_error("listener broke"); });
    CreateServices();
    tw.Frames(1);
    EXPECT_TRUE(FirebaseInitializer::IsReady());
    EXPECT_EQ(initializer->debugInfo().status, "Ready");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "listener broke")) << tw.log().Dump();
}

TEST_F(FirebaseInitializerTest, ErrorLinesReachTheCrashLogCutToTheirLimit) {
    CreateReadyServices();
    engine::Log::Info("plain line");
    engine::Log::Warning("a warning");
    engine::Log::Error(std::string(3000, 'x'));
    // Each of these letters takes two bytes in UTF-8. The limit counts characters, so 2048 of them
    // make 4096 bytes, and a cut by bytes would keep only half as many.
    std::string cyrillic;
    for (int i = 0; i < 3000; ++i) cyrillic += "я";
    engine::Log::Error(cyrillic);

    std::vector<std::string> lines = CrashLines();
    // Four lines were logged, but only the two errors are forwarded. The "[Engine] " prefix comes
    // on top of the 2048 characters.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Engine] " + std::string(2048, 'x'));
    EXPECT_EQ(lines[1], "[Engine] " + cyrillic.substr(0, 2048 * 2));
    EXPECT_EQ(initializer->debugInfo().crashlyticsEventsSent, 2);

    // The frame lets the destruction take effect before the next error. The count then stays at 2,
    // so the destroyed service no longer listens to the log.
    tw->Destroy(initializer->gameObject());
    tw.Frames(1);
    engine::Log::Error("after the service is gone");
    EXPECT_EQ(CrashLines().size(), 2u);
}

TEST_F(FirebaseInitializerTest, ErrorsBeforeReadyAreNotForwarded) {
    sdkSettings().dependencyDelaySeconds = 1;
    CreateServices();
    // Logged while the check is still open. It is dropped rather than queued, so becoming ready at
    // 1 s does not send it later.
    engine::Log::Error("too early");
    tw.Step(1.1f);
    ASSERT_TRUE(FirebaseInitializer::IsReady());
    EXPECT_TRUE(CrashLines().empty());
}

TEST_F(FirebaseInitializerTest, SwitchedOffServicesAreLeftAlone) {
    sdkSettings().dependencyDelaySeconds = 1;
    CreateServices();
    // The switches are changed after creation but before the answer at 1 s, so they have to be
    // read when the check ends.
    initializer->enableAnalytics = false;
    initializer->enableCrashlytics = false;
    tw.Step(1.1f);
    EXPECT_EQ(initializer->debugInfo().status, "Ready");
    EXPECT_FALSE(initializer->crashlyticsInitialized());
    engine::Log::Error("not forwarded");
    EXPECT_TRUE(sdk().journal().empty());
}

TEST_F(FirebaseInitializerTest, CrashReportingCarriesTheBuildKeys) {
    CreateReadyServices();
    std::vector<std::string> keys;
    for (const auto& record : sdk().journal())
        if (record["type"] == "custom_key") keys.push_back(record["key"].get<std::string>());
    // Compares whole vectors, so the order of the keys and the absence of further ones count too.
    EXPECT_EQ(keys, (std::vector<std::string>{"BuildVersion", "Platform", "EngineVersion"}));
    EXPECT_TRUE(initializer->crashlyticsInitialized());
    EXPECT_TRUE(sdk().analyticsCollectionEnabled());
}

TEST_F(FirebaseInitializerTest, DebugLogKeepsTheLastHundredLines) {
    // With no answer and no time stepped, neither a ready line nor a timeout line gets in between
    // the lines counted below.
    sdkSettings().dependencyAnswers = false;
    CreateServices();
    for (int i = 0; i < 120; ++i) initializer->LogMessage("line " + std::to_string(i));
    tw->SendApplicationPause(true);
    tw->SendApplicationPause(false);
    const auto& lines = initializer->debugInfo().logMessages.lines();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "[09:30:00] line 22");
    EXPECT_EQ(lines[98], "[09:30:00] [Firebase] App paused");
    EXPECT_EQ(lines.back(), "[09:30:00] [Firebase] App resumed");

    std::string text = initializer->DebugLogText();
    EXPECT_TRUE(text.starts_with("=== FIREBASE DEBUG LOG ===\n[09:30:00] line 22\n"));
    EXPECT_TRUE(text.ends_with("[09:30:00] [Firebase] App resumed\n"));
}
