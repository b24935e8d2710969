/*
 * Follows analytics events from SendEvent to the SDK's journal. Until the SDK is ready, events
 * collect in a queue; the ready signal starts a drain that sends them in order, one per frame.
 * Once ready, events go out at once, and a refused one is tried again after a second. Settings
 * that shape the start-up are changed before CreateServices, which leaves the start-up running,
 * whereas CreateReadyServices returns with the SDK ready. Results are read from the journal, the
 * queue and the debug lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/telemetry/TelemetryFixture.h"

using services::AnalyticsManager;
using services::FirebaseInitializer;
using Strings = std::vector<std::string>;

namespace {

// Taking the fixture as a second base lets the test bodies use tw, analytics and sdk() directly.
class AnalyticsManagerTest : public ::testing::Test, protected telemetry_test::TelemetryFixture {};

}  // namespace

TEST_F(AnalyticsManagerTest, EventsWaitUntilReadyThenGoOutInOrderOnePerFrame) {
    sdkSettings().dependencyDelaySeconds = 2;
    CreateServices();
    analytics->SendEvent("Game_Drevik");
    analytics->SendEvent("go_game", "game_name", "tower");
    analytics->SendEvent("Create_Mutant");
    EXPECT_EQ(analytics->eventQueue().size(), 3u);
    EXPECT_EQ(analytics->debugInfo().eventsInQueue, 3);
    // Despite its name, lastEventSent is set as soon as SendEvent is called, even if the event is
    // only queued. Events the SDK has accepted are counted in totalEventsSent.
    EXPECT_EQ(analytics->debugInfo().lastEventSent, "Create_Mutant (no params)");

    tw.Step(1.9f);
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_EQ(analytics->eventQueue().size(), 3u);

    // Frame by frame from the ready answer on: one event per frame, then the drain ends.
    std::vector<size_t> sentPerFrame;
    while (!FirebaseInitializer::IsReady()) tw.Frames(1);
    // The first event already leaves in the frame that brings the ready answer, so the counts
    // begin at 1, not 0. The fourth reading stays at 3, showing that nothing is sent twice.
    sentPerFrame.push_back(SentEvents().size());
    for (int i = 0; i < 3; ++i) {
        tw.Frames(1);
        sentPerFrame.push_back(SentEvents().size());
    }
    EXPECT_EQ(sentPerFrame, (std::vector<size_t>{1, 2, 3, 3}));
    EXPECT_EQ(SentEvents(), (Strings{"Game_Drevik", "go_game", "Create_Mutant"}));
    EXPECT_TRUE(analytics->eventQueue().empty());
    EXPECT_FALSE(analytics->isProcessingQueue());
    EXPECT_EQ(analytics->debugInfo().totalEventsSent, 3);

    // The order matters: each send logs its [SEND] line before its [QUEUE] line, the drain gives
    // its size once, and [OK] appears only on acceptance.
    Strings expected = {"[Analytics] Initialized",
                        "[SEND] Game_Drevik (no params)",
                        "[QUEUE] Game_Drevik",
                        "[SEND] go_game ((1 params))",
                        "[QUEUE] go_game",
                        "[SEND] Create_Mutant (no params)",
                        "[QUEUE] Create_Mutant",
                        "[QUEUE] 3 events",
                        "[OK] Game_Drevik",
                        "[OK] go_game",
                        "[OK] Create_Mutant",
                        "[QUEUE] Done"};
    EXPECT_EQ(AnalyticsLines(), expected);
}

TEST_F(AnalyticsManagerTest, ReadySdkTakesEventsAtOnceWithTheirParameters) {
    CreateReadyServices();
    analytics->SendEvent("Reward_Money_X2");
    analytics->SendEvent("go_game", {{"game_name", "tower"}, {"source", "hub"}});
    analytics->SendEvent("GetFreeEgg_2", std::vector<engine::AnalyticsParameter>{});
    EXPECT_EQ(SentEvents(), (Strings{"Reward_Money_X2", "go_game", "GetFreeEgg_2"}));
    EXPECT_TRUE(analytics->eventQueue().empty());

    const auto& journal = sdk().journal();
    // Three events were just recorded, so the second from the end is go_game, the one with two
    // parameters. An empty parameter list must look like none at all: the last record has no
    // "parameters" key.
    const auto& withParameters = journal[journal.size() - 2];
    EXPECT_EQ(withParameters["parameters"], (engine::json::Json{{"game_name", "tower"}, {"source", "hub"}}));
    EXPECT_FALSE(journal.back().contains("parameters"));
    EXPECT_EQ(CountLine("[SEND] GetFreeEgg_2 (no params)"), 1);
    EXPECT_EQ(CountLine("[SEND] go_game ((2 params))"), 1);
}

TEST_F(AnalyticsManagerTest, RefusedEventReturnsAfterOneSecondAndIsSentAgain) {
    CreateReadyServices();
    // The game is paused: the retry waits real time all the same.
    tw->SetTimeScale(0);
    sdkSettings().failNextEvents = 1;
    analytics->SendEvent("Open_laserWall");
    EXPECT_EQ(analytics->debugInfo().failedEvents, 1);
    EXPECT_EQ(analytics->debugInfo().lastError, "Open_laserWall: the analytics service did not accept the event");
    EXPECT_EQ(CountLine("[FAIL] Open_laserWall: the analytics service did not accept the event"), 1);

    // The steps of 0.95 and 0.1 seconds lie on either side of the one-second wait.
    tw.Step(0.95f);
    // While it waits for its retry, the event is not in the queue, so an empty queue does not mean
    // that everything was delivered.
    EXPECT_TRUE(analytics->eventQueue().empty());
    EXPECT_TRUE(SentEvents().empty());

    tw.Step(0.1f);
    EXPECT_EQ(SentEvents(), (Strings{"Open_laserWall"}));
    EXPECT_TRUE(analytics->eventQueue().empty());
    EXPECT_EQ(analytics->debugInfo().totalEventsSent, 1);
}

TEST_F(AnalyticsManagerTest, EventThatKeepsFailingIsTriedAboutOnceASecondAndNeverLost) {
    CreateReadyServices();
    sdkSettings().failEvents = true;
    analytics->SendEvent("FullscreenAD");
    tw.Step(3.5f);
    // The first attempt fails at once and the retries fail after about 1, 2 and 3 seconds, which
    // makes four within 3.5. The next one, near 4 seconds, falls into the step below and succeeds.
    EXPECT_EQ(analytics->debugInfo().failedEvents, 4);

    sdkSettings().failEvents = false;
    tw.Step(1.0f);
    EXPECT_EQ(SentEvents(), (Strings{"FullscreenAD"}));
    EXPECT_TRUE(analytics->eventQueue().empty());
    EXPECT_FALSE(analytics->isProcessingQueue());
}

// Order is only kept among queued events. When the SDK is ready, "a" has left the queue, so
// "direct" overtakes "b" and "c". A second drain started by the repeated signal would add another
// [QUEUE] count line.
TEST_F(AnalyticsManagerTest, SendDuringADrainGoesOutBesideItAndASecondReadySignalStartsNothing) {
    sdkSettings().dependencyDelaySeconds = 1;
    CreateServices();
    for (const char* name : {"a", "b", "c"}) analytics->SendEvent(name);
    while (!FirebaseInitializer::IsReady()) tw.Frames(1);
    ASSERT_TRUE(analytics->isProcessingQueue());

    analytics->SendEvent("direct");
    FirebaseInitializer::OnFirebaseReady().Invoke();
    tw.Frames(4);
    EXPECT_EQ(SentEvents(), (Strings{"a", "direct", "b", "c"}));
    EXPECT_EQ(CountLine("[QUEUE] 3 events"), 1);
    EXPECT_EQ(CountLine("[QUEUE] Done"), 1);
}

// A failed start must not drop events: after 20 seconds all five are still queued, oldest first.
TEST_F(AnalyticsManagerTest, SdkThatNeverStartsKeepsEveryEventQueued) {
    sdkSettings().startError = "no services on this device";
    CreateServices();
    for (int i = 0; i < 5; ++i) analytics->SendEvent("GetFreeMeme_" + std::to_string(i));
    tw.Step(20);
    EXPECT_FALSE(FirebaseInitializer::IsReady());
    EXPECT_EQ(analytics->eventQueue().size(), 5u);
    EXPECT_EQ(analytics->eventQueue().front().Name, "GetFreeMeme_0");
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(AnalyticsManagerTest, DebugLogKeepsTheLastFiftyLinesAndMirrorsThemIntoTheStartUpLog) {
    sdkSettings().dependencyAnswers = false;
    CreateServices();
    for (int i = 0; i < 30; ++i) analytics->SendEvent("e" + std::to_string(i));
    // Thirty sends write 60 lines, and with "Initialized" that makes 61. Keeping 50 drops the
    // oldest 11: "Initialized" and the two lines each of e0 to e4, so e5 comes first.
    Strings lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front(), "[SEND] e5 (no params)");
    EXPECT_EQ(lines.back(), "[QUEUE] e29");
    EXPECT_EQ(analytics->debugInfo().recentEvents.lines().front().substr(0, 11), "[09:30:00] ");

    // The start-up log is not cut at 50 lines, so it still holds what the analytics log has
    // dropped.
    const auto& mirrored = initializer->debugInfo().logMessages.lines();
    EXPECT_EQ(mirrored.back(), "[09:30:00] [QUEUE] e29");
    EXPECT_EQ(mirrored.size(), 62u);  // start-up line, "Initialized", two lines per send
}

// Both scenes create the services, so loading the second one produces copies beside the survivors.
// The first pair must keep its queue, and the copies must not start the initialization again.
TEST_F(AnalyticsManagerTest, SecondCopyDestroysItselfAndTheFirstSurvivesSceneLoads) {
    tw->RegisterScene(0, "Boot", [](engine::World& w) { services::CreateTelemetryServices(w); });
    tw->RegisterScene(1, "Start", [](engine::World& w) { services::CreateTelemetryServices(w); });
    tw->OpenScene(0);
    AnalyticsManager* first = AnalyticsManager::Instance().Get();
    FirebaseInitializer* firstInitializer = FirebaseInitializer::Instance().Get();
    ASSERT_NE(first, nullptr);
    first->SendEvent("kept");

    tw->LoadScene(1);
    tw.Frames(2);
    EXPECT_EQ(AnalyticsManager::Instance().Get(), first);
    EXPECT_EQ(FirebaseInitializer::Instance().Get(), firstInitializer);
    EXPECT_EQ(tw->FindObjectsOfType<AnalyticsManager>().size(), 1u);
    EXPECT_EQ(tw->FindObjectsOfType<FirebaseInitializer>().size(), 1u);
    EXPECT_EQ(first->eventQueue().size(), 1u);
    int starts = 0;
    for (const std::string& line : firstInitializer->debugInfo().logMessages.lines())
        starts += line.ends_with("Starting initialization.");
    EXPECT_EQ(starts, 1);
}
