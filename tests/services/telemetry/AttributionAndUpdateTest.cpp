/*
 * Checks two services that ask the platform something at start: the attribution component, whose
 * SDK start depends on the install referrer, and the app update check. Both main tests are tables
 * in which each row gets a fresh world, so no answer or counter carries over. The simulated
 * platform is set up before the first frame, time is stepped until the answer has come, and the
 * outcome is read from the SDK's journal or the store's counters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AppUpdateManager.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/InstallReferrer.h"
#include "services/telemetry/AppUpdateService.h"
#include "services/telemetry/AppsFlyerAdAndIAPCallbacks.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using services::AppUpdateService;
using services::AppsFlyerAdAndIAPCallbacks;

namespace {

// The referrer and skipOrganicUsers are the inputs of a row; organic and sdkStarted are the
// expected results.
struct ReferrerRow {
    const char* name;
    std::optional<std::string> referrer;  // nullopt: the reader answers with an error
    bool skipOrganicUsers;
    bool organic;
    bool sdkStarted;
};

// An install is organic when utm_medium is "organic" in upper or lower case; an empty referrer or
// a reader error counts as not organic. Being organic holds the SDK back only together with
// skipOrganicUsers, as the last row shows.
TEST(AppsFlyerAdAndIAPCallbacksTest, TheReferrerDecidesWhetherTheSdkStartsAndRevenueIsLogged) {
    const ReferrerRow rows[] = {
        {"organic", "utm_source=google-play&utm_medium=organic", true, true, false},
        {"organic in capitals", "UTM_SOURCE=google-play&UTM_MEDIUM=ORGANIC", true, true, false},
        {"campaign", "utm_source=video&utm_medium=cpc&utm_campaign=spring", true, false, true},
        {"empty", "", true, false, true},
        {"error", std::nullopt, true, false, true},
        {"organic, not skipped", "utm_medium=organic", false, true, true},
    };
    for (const ReferrerRow& row : rows) {
        SCOPED_TRACE(row.name);
        testing_support::TestWorld tw;
        InstallReferrer::Settings& referrer = tw->GetSystem<InstallReferrer>().settings();
        if (row.referrer) referrer.referrer = *row.referrer;
        else referrer.error = "SERVICE_UNAVAILABLE";
        auto* component = tw->CreateGameObject("AppsFlyer")->AddComponent<AppsFlyerAdAndIAPCallbacks>();
        // Set before the first frame, so the choice is in place when the referrer is requested.
        component->skipOrganicUsers = row.skipOrganicUsers;
        tw.Frames(1);

        // Before the answer the install counts as not organic: this revenue is reported.
        AppsFlyerAdAndIAPCallbacks::LogAdRevenue("Adapter", "unit-early", "rewarded", "USD", 0.5);
        tw.Step(1);
        ASSERT_TRUE(component->referrerAnswered());
        EXPECT_EQ(component->isOrganicUser(), row.organic);
        AttributionSdk& sdk = tw->GetSystem<AttributionSdk>();
        EXPECT_EQ(sdk.started(), row.sdkStarted);
        AppsFlyerAdAndIAPCallbacks::LogAdRevenue("Adapter", "unit-late", "banner", "USD", 0.25);

        int revenues = 0;
        for (const auto& r : sdk.journal())
            if (r["type"] == "revenue") ++revenues;
        // The early revenue is recorded in every row, even where the SDK never starts. The late
        // one is added only when the user is not skipped, hence 2 or 1.
        EXPECT_EQ(revenues, row.sdkStarted ? 2 : 1);
        EXPECT_EQ(tw.log().Contains("Органика — пропускаем AdRevenue лог"), !row.sdkStarted);
        EXPECT_FALSE(tw.log().Contains(component->appsFlyerDevKey)) << "the developer key is never logged";
    }
}

TEST(AppsFlyerAdAndIAPCallbacksTest, ControlCharactersOfTheReferrerAreEscapedInTheLog) {
    testing_support::TestWorld tw;
    // The text holds a line break, an escape character and a backslash. Written as they are, the
    // break would make the rest look like a log line of its own; doubling the backslash keeps real
    // ones apart from added escapes.
    tw->GetSystem<InstallReferrer>().settings().referrer = "utm_medium=cpc\n[AF] forged\x1b[2J\\";
    tw->CreateGameObject("AppsFlyer")->AddComponent<AppsFlyerAdAndIAPCallbacks>();
    tw.Step(1);
    EXPECT_TRUE(tw.log().Contains("[AF] InstallReferrer=utm_medium=cpc\\n[AF] forged\\x1B[2J\\\\")) << tw.log().Dump();
}

// The failing row still has an available update set, so it proves that a failed request starts no
// flow whatever the availability says. An update already in progress starts none either.
TEST(AppUpdateServiceTest, OnlyAnAvailableUpdateStartsTheImmediateFlowAndARunningCheckIgnoresAnother) {
    struct Row {
        const char* name;
        bool succeeds;
        UpdateAvailability availability;
        int flows;
    };
    const Row rows[] = {
        {"request fails", false, UpdateAvailability::Available, 0},
        {"no update", true, UpdateAvailability::None, 0},
        {"in progress", true, UpdateAvailability::InProgress, 0},
        {"available", true, UpdateAvailability::Available, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing_support::TestWorld tw;
        AppUpdateManager& store = tw->GetSystem<AppUpdateManager>();
        store.settings().requestSucceeds = row.succeeds;
        store.settings().availability = row.availability;
        auto* service = tw->CreateGameObject("AppUpdateService")->AddComponent<AppUpdateService>();
        tw.Frames(1);
        // The first frame has already sent one request, so this call must leave the count at 1.
        service->CheckForUpdate();  // the start's check is still running
        EXPECT_EQ(store.infoRequests(), 1);
        tw.Step(2);
        EXPECT_EQ(store.immediateUpdates(), row.flows);
        EXPECT_FALSE(service->checkRunning());
        // Once the answer has come, a new check is allowed, after a failed request too; otherwise
        // one failure would block later checks.
        service->CheckForUpdate();
        EXPECT_EQ(store.infoRequests(), 2);
    }
}

}  // namespace
