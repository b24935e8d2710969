/*
 * Exercises the phone-side services of a world: opening links, the clipboard, the install
 * referrer, attribution, the review dialog, Android activities and the configuration that sets
 * several of them up. A test takes a service from a fresh TestWorld, changes its settings or
 * handler, calls it and then looks at the answer, the log or the recorded calls. Answers that come
 * with a delay arrive while the test steps the world's time. The last two tests parse a JSON
 * configuration, apply it to the world and check the errors for bad input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/AndroidDevice.h"
#include "engine/platform/AppUpdateManager.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceConfig.h"
#include "engine/platform/InstallReferrer.h"
#include "engine/platform/ReviewFacade.h"
#include "engine/camera/Screen.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

TEST(UrlOpenerTest, OnlyWebAddressesReachTheSystemOpener) {
    struct Row {
        const char* url;
        bool opened;
    };
    const Row rows[] = {
        {"https://example.org/@zumbrel", true},
        {"HTTP://example.org", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"ftp://example.org", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        // A new world for each row keeps a warning logged by one address from being counted for
        // the next.
        testing_support::TestWorld tw;
        std::vector<std::string> handed;
        UrlOpener& opener = tw->GetSystem<UrlOpener>();
        opener.SetHandler([&](const std::string& url) {
            // The handler takes the place of the system opener and records what reaches it, so a
            // refused address must leave this list empty.
            handed.push_back(url);
            return true;
        });
        EXPECT_EQ(opener.OpenURL(row.url), row.opened);
        EXPECT_EQ(handed.size(), row.opened ? 1u : 0u);
        EXPECT_EQ(tw.log().Contains(LogLevel::Warning, "[URL] Not opened"), !row.opened);
    }
}

TEST(UrlOpenerTest, AFailingSystemOpenerIsReported) {
    testing_support::TestWorld tw;
    UrlOpener& opener = tw->GetSystem<UrlOpener>();
    // The address is valid here, so the false result comes from the handler and not from the
    // address check.
    opener.SetHandler([](const std::string&) { return false; });
    EXPECT_FALSE(opener.OpenURL("https://example.org"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "could not open https://example.org"));
}

TEST(ClipboardTest, AFailedWriteKeepsTheOldTextAndSaysSo) {
    testing_support::TestWorld tw;
    Clipboard& clipboard = tw->GetSystem<Clipboard>();
    EXPECT_TRUE(clipboard.SetText("first"));
    // From here on writes fail, and the text held by the clipboard may change only after a write
    // that worked.
    clipboard.SetWriter([](const std::string&) { return false; });
    EXPECT_FALSE(clipboard.SetText("second"));
    EXPECT_EQ(clipboard.text(), "first");
}

TEST(InstallReferrerTest, AnswersAfterItsDelayWithTheTextOrTheError) {
    testing_support::TestWorld tw;
    InstallReferrer& referrer = tw->GetSystem<InstallReferrer>();
    std::optional<std::string> text, error;
    int answers = 0;
    // The callback writes to the test's locals by reference, so they must outlive any answer still
    // waiting.
    auto ask = [&] {
        referrer.Request([&](std::optional<std::string> r, std::optional<std::string> e) {
            text = r;
            error = e;
            ++answers;
        });
    };
    ask();
    // The two steps place the answer between 0.4 and 0.6 seconds: none after the first, exactly
    // one after the second.
    tw.Step(0.4f);
    EXPECT_EQ(answers, 0);
    tw.Step(0.2f);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(text, "utm_source=google-play&utm_medium=organic");
    EXPECT_FALSE(error);

    // An error in the settings replaces the text in the next answer, so one of the two optionals
    // is empty in both cases.
    referrer.settings().error = "SERVICE_UNAVAILABLE";
    ask();
    tw.Step(0.6f);
    ASSERT_EQ(answers, 2);
    EXPECT_FALSE(text);
    EXPECT_EQ(error, "SERVICE_UNAVAILABLE");
}

TEST(AttributionSdkTest, TheJournalSaysAKeyWasGivenWithoutHoldingIt) {
    testing_support::TempFolder dir;
    testing_support::TestWorld tw;
    AttributionSdk& sdk = tw->GetSystem<AttributionSdk>();
    sdk.SetJournalFile(dir.File("attribution.jsonl"));
    sdk.InitSDK("SecretKey1234567890abc", "123456789");
    sdk.StartSDK();
    sdk.LogAdRevenue({"LocalAdNetworkAdapter", "admob", "USD", 0.0025}, {{"ad_unit", "u"}, {"ad_type", "banner"}});
    const std::string file = testing_support::ReadFileBytes(dir.File("attribution.jsonl"));
    // Searching for the start of the key also catches a journal that holds a shortened form of it.
    EXPECT_EQ(file.find("SecretKey"), std::string::npos) << file;
    // One entry for each call in order: init, start, ad revenue. The ad details are therefore at
    // index 2.
    ASSERT_EQ(sdk.journal().size(), 3u);
    EXPECT_EQ(sdk.journal()[0]["devKeySet"], true);
    EXPECT_EQ(sdk.journal()[2]["extras"]["ad_type"], "banner");
    EXPECT_TRUE(sdk.initialized() && sdk.started());
}

TEST(ReviewFacadeTest, TheDialogLogsReviewAndTheSettingsDecideTheReport) {
    testing_support::TestWorld tw;
    ReviewFacade& review = tw->GetSystem<ReviewFacade>();
    std::vector<bool> reports;
    review.onReviewSent.Subscribe([&](bool sent) { reports.push_back(sent); });
    review.ReviewShow();
    // Two seconds pass with the default settings, and no report may come in that time.
    tw.Step(2);
    EXPECT_TRUE(tw.log().Contains("Review"));
    EXPECT_TRUE(reports.empty());

    // New settings take effect at once in reviewCanShow, while the report itself waits for the
    // delay of 1 second, which the step of 1.1 passes.
    review.SetSettings({.reviewAllowed = true, .sentAnswer = true, .answerDelaySeconds = 1});
    EXPECT_TRUE(review.reviewCanShow);
    review.ReviewShow();
    tw.Step(1.1f);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST(AndroidDeviceTest, AnActivityStartsOnlyForAnInstalledPackageAndCanBeMadeToFail) {
    testing_support::TestWorld tw;
    AndroidDevice& android = tw->GetSystem<AndroidDevice>();
    const ViewIntent intent{"https://example.org", "org.example.app", AndroidDevice::FLAG_ACTIVITY_NEW_TASK};
    // StartActivity returns an optional that is filled on failure, so a value here means that the
    // activity did not start.
    EXPECT_TRUE(android.StartActivity(intent).has_value());
    android.settings().installedPackages = {"org.example.app"};
    EXPECT_FALSE(android.StartActivity(intent).has_value());
    android.settings().activityFails = true;
    EXPECT_TRUE(android.StartActivity(intent).has_value());
    // Of the three calls just the middle one succeeded, so the list of started intents holds a
    // single entry.
    EXPECT_EQ(android.started(), std::vector<ViewIntent>{intent});
}

TEST(DeviceConfigTest, AWholeFileSteersEveryStandIn) {
    std::string error;
    auto config = DeviceConfig::FromJson(json::Json::parse(R"({
        "installReferrer": {"error": "FEATURE_NOT_SUPPORTED"}, "update": "available", "reviewAllowed": true,
        "reviewSent": true, "installedPackages": ["org.example.app"], "activityFails": true,
        "safeAreaWidth": 1000, "dpi": 320})"), &error);
    ASSERT_TRUE(config) << error;
    testing_support::TestWorld tw;
    // One call spreads the parsed values over several systems of the world, which are read back
    // one by one below.
    config->ApplyTo(tw.world());
    EXPECT_EQ(tw->GetSystem<InstallReferrer>().settings().error, "FEATURE_NOT_SUPPORTED");
    EXPECT_EQ(tw->GetSystem<AppUpdateManager>().settings().availability, UpdateAvailability::Available);
    EXPECT_TRUE(tw->GetSystem<ReviewFacade>().reviewCanShow);
    EXPECT_EQ(tw->GetSystem<ReviewFacade>().settings().sentAnswer, true);
    EXPECT_TRUE(tw->GetSystem<AndroidDevice>().IsPackageInstalled("org.example.app"));
    EXPECT_TRUE(tw->GetSystem<AndroidDevice>().settings().activityFails);
    EXPECT_EQ(tw->GetSystem<Screen>().SafeAreaWidth(), 1000);
    EXPECT_EQ(tw->GetSystem<Screen>().dpi, 320);
}

TEST(DeviceConfigTest, BadFilesAndMembersAreNamed) {
    struct Row {
        const char* text;
        const char* named;
    };
    // Each row breaks one thing, and the error must contain the name of the member at fault so
    // that the writer of the file can find it.
    const Row rows[] = {
        {R"([1])", "one JSON object"},
        {R"({"referrer": "x"})", "unknown member \"referrer\""},
        {R"({"installReferrer": 3})", "installReferrer"},
        {R"({"installReferrer": {"error": 1}})", "installReferrer"},
        {R"({"update": "soon"})", "update"},
        {R"({"reviewAllowed": "yes"})", "reviewAllowed"},
        {R"({"installedPackages": ["a", 2]})", "installedPackages"},
        {R"({"dpi": -1})", "dpi"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        EXPECT_FALSE(DeviceConfig::FromJson(json::Json::parse(row.text), &error));
        EXPECT_NE(error.find(row.named), std::string::npos) << error;
    }
    testing_support::TempFolder dir;
    std::string error;
    // Load reports a file it cannot read in the same way as bad content: an empty result and a
    // message in the error string.
    EXPECT_FALSE(DeviceConfig::Load(dir.File("missing.json"), &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
