/*
 * Plays the ad service through its life in a simulated world: consent, network start-up, hand-over
 * to the start scene, loading with retries, showing, rewards and paid events. Each test configures
 * the local ad network, steps time through the harness and then reads the service's state, the
 * network's counters and the log. Timing is the main subject, so many steps are chosen to land
 * just before or just after a limit. Changes to a delay in the service will usually need matching
 * changes to the steps here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferencesStore.h"
#include "services/ads/AdMobConsent.h"
#include "services/ads/AdMobService.h"
#include "tests/services/AdHarness.h"

using namespace engine;
using ads_testing::AdHarness;
using ads_testing::HarnessOptions;
using ads_testing::QuickConfig;
using services::AdMobService;
using Answer = AdNetworkConfig::Answer;
using Form = AdNetworkConfig::FormAnswer;

namespace {

// Clears the stored consent of the quick configuration, so that start-up has to go through the
// update and then the form, with the given answers.
AdNetworkConfig SlowConsent(Answer update, Form form) {
    AdNetworkConfig c = QuickConfig();
    c.consentStored = false;
    c.consentUpdate = update;
    c.consentForm = form;
    return c;
}

// Keeps the stored consent, so the network's own start is the only thing that varies. With Never
// as the answer the seconds have no effect.
AdNetworkConfig Startup(Answer startup, double seconds) {
    AdNetworkConfig c = QuickConfig();
    c.startup = startup;
    c.startupSeconds = seconds;
    return c;
}

}  // namespace

// Runs start-up to its end for each way it can go. The number of initialize calls tells the
// failures apart: 0 means that consent stopped it before the network was touched, 1 that the
// network was asked but did not come up in time or failed.
TEST(AdMobServiceTest, StartUpGathersConsentStartsTheNetworkAndLoadsOnlyWithConsent) {
    struct Row {
        const char* name;
        AdNetworkConfig config;
        HarnessOptions options;
        bool initialized;
        int initializeCalls;
        LogLevel level;
        const char* line;
    };
    // Kept as a named string because a row stores only a pointer to its characters, which must
    // stay valid through the loop.
    const std::string disabled = "[AdMob][UMP] Consent does not allow ad requests. Ads disabled for now.";
    // The row with 12 s matters beside the one that never starts: the network does answer within
    // the 20 s played below, but after the service has given up, and that late answer must not
    // switch ads on.
    const Row rows[] = {
        {"consent granted in the form", SlowConsent(Answer::Succeed, Form::Grant), {}, true, 1, LogLevel::Info,
         "[AdMob] Initialized"},
        {"consent stored", QuickConfig(), {}, true, 1, LogLevel::Info, "[AdMob] Initialized"},
        {"consent refused", SlowConsent(Answer::Succeed, Form::Refuse), {}, false, 0, LogLevel::Warning, disabled.c_str()},
        {"consent update fails", SlowConsent(Answer::Fail, Form::Grant), {}, false, 0, LogLevel::Warning,
         "[AdMob][UMP] Consent information is not available."},
        {"consent form fails", SlowConsent(Answer::Succeed, Form::Fail), {}, false, 0, LogLevel::Warning,
         "[AdMob][UMP] The consent form could not be shown."},
        {"consent update never answers", SlowConsent(Answer::Never, Form::Grant), {}, false, 0, LogLevel::Warning,
         "[AdMob][UMP] timeout"},
        {"no consent component", QuickConfig(), {false, false}, false, 0, LogLevel::Error,
         "[AdMob] Consent controller is missing."},
        {"network never starts", Startup(Answer::Never, 0), {}, false, 1, LogLevel::Warning,
         "[AdMob] Initialize timeout. Ads disabled for now."},
        {"network starts after 12 s", Startup(Answer::Succeed, 12), {}, false, 1, LogLevel::Warning,
         "[AdMob] Initialize timeout. Ads disabled for now."},
        {"network start fails", Startup(Answer::Fail, 0), {}, false, 1, LogLevel::Error,
         "[AdMob] Initialize failed: The ad network could not start. (code 10)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdHarness h(row.config, row.options);
        // Longer than the timeouts in the rows, so start-up has ended one way or the other and
        // isInitializing must be false.
        h.Step(20);
        ASSERT_TRUE(h.ads());
        EXPECT_EQ(h.ads()->adsInitialized(), row.initialized);
        EXPECT_FALSE(h.ads()->isInitializing());
        EXPECT_EQ(h.net().initializeCalls(), row.initializeCalls);
        // One load per format, because nothing is shown here that would call for another. The same
        // number fits the start scene, since no row has a boot loader and only a completed
        // start-up loads it.
        const int loads = row.initialized ? 1 : 0;
        EXPECT_EQ(h.net().loadRequests(AdFormat::Interstitial), loads);
        EXPECT_EQ(h.net().loadRequests(AdFormat::Rewarded), loads);
        EXPECT_EQ(h.startSceneBuilds, loads) << "the start scene is loaded only after a full start-up";
        EXPECT_TRUE(h.log().Contains(row.level, row.line)) << h.log().Dump();
        // The timeout and failure lines begin with "Initialize" but lack the final d, so they do
        // not match this text.
        EXPECT_EQ(h.log().Contains("[AdMob] Initialized"), row.initialized);
    }
}

// The consent form waits for the player's answer however long it stays on screen, the answer is
// remembered, and the next start neither asks again nor shows ads a refusal forbade.
TEST(AdMobServiceTest, ConsentWaitsForTheAnswerWhichIsRememberedAtTheNextStart) {
    const struct {
        const char* name;
        bool granted;
    } answers[] = {{"granted", true}, {"refused", false}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        // The form stays open until AnswerForm is called, which lets the test choose the moment of
        // the answer.
        AdNetworkConfig config = SlowConsent(Answer::Succeed, Form::Never);
        config.rememberConsent = true;
        // Declared outside the block because the first harness, and the preferences in its world,
        // are gone when the block ends.
        std::string stored;
        {
            // The service instance and the analytics sender are static, so this harness has to be
            // destroyed before the next one is built.
            AdHarness h(config, HarnessOptions{true, /*bootLoader=*/true});
            h.Step(30);
            ASSERT_TRUE(h.net().consent().IsFormShowing());
            // The timeout ends only the waiting of the start-up. The form is still on screen, and
            // an answer given afterwards still counts.
            EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "[AdMob][UMP] timeout")) << h.log().Dump();
            EXPECT_EQ(h.net().initializeCalls(), 0) << "the network started before the player answered";
            // The one build comes from the boot loader, which does not depend on the ads.
            EXPECT_EQ(h.startSceneBuilds, 1) << "the game waited for the form";

            h.net().consent().AnswerForm(answer.granted);
            h.Step(3);
            EXPECT_EQ(h.ads()->adsInitialized(), answer.granted);
            EXPECT_EQ(h.net().initializeCalls(), answer.granted ? 1 : 0);
            EXPECT_FALSE(h.ads()->isInitializing());
            stored = h.world().GetService<PreferencesStore>()->GetString(AdConsent::kStoredAnswerKey);
            EXPECT_EQ(stored, answer.granted ? "granted" : "refused");
        }
        // The next start finds the answer: no form, and ads only when it was granted.
        AdHarness next(config, HarnessOptions{true, true});
        // The second harness has a world of its own, so the answer is carried over by hand.
        next.world().GetService<PreferencesStore>()->SetString(AdConsent::kStoredAnswerKey, stored);
        // Applied again because the constructor set the configuration before the answer had been
        // stored; the network has to take it in with the answer present.
        next.net().SetConfig(config);
        next.Step(5);
        EXPECT_FALSE(next.net().consent().IsFormShowing());
        EXPECT_EQ(next.ads()->adsInitialized(), answer.granted);
        EXPECT_EQ(next.net().initializeCalls(), answer.granted ? 1 : 0);

        // A reset of the consent (the QA console) forgets the stored answer.
        next.net().consent().Reset();
        EXPECT_FALSE(next.world().GetService<PreferencesStore>()->HasKey(AdConsent::kStoredAnswerKey));
    }
}

// Two things can load build index 1: the boot loader and the completed ad start-up. Whichever
// comes second must leave it alone. In the last row neither does, so the world stays in scene 0
// with no build of the start scene.
TEST(AdMobServiceTest, BootHandOverLoadsTheStartSceneExactlyOnce) {
    struct Row {
        const char* name;
        bool bootLoader;
        AdNetworkConfig config;
        int builds;
        int activeScene;
    };
    const Row rows[] = {
        {"boot loader first, then the ad start-up", true, QuickConfig(), 1, 1},
        {"ad start-up alone", false, QuickConfig(), 1, 1},
        {"boot loader, network never starts", true, Startup(Answer::Never, 0), 1, 1},
        {"network never starts", false, Startup(Answer::Never, 0), 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdHarness h(row.config, {true, row.bootLoader});
        h.Step(30);
        EXPECT_EQ(h.startSceneBuilds, row.builds);
        EXPECT_EQ(h.world().activeSceneIndex(), row.activeScene);
        ASSERT_TRUE(h.ads()) << "the service survives the scene load";
        EXPECT_EQ(h.world().FindObjectsOfType<AdMobService>().size(), 1u);
    }
}

TEST(AdMobServiceTest, ALateStartUpNeverPullsThePlayerBackToTheStartScene) {
    // The network needs 5 s, while the boot loader moves on after 0.5 s. The step of 1 s therefore
    // ends in the start scene with the ad start-up still running.
    AdHarness h(Startup(Answer::Succeed, 5), {true, true});
    h.Step(1);
    ASSERT_EQ(h.startSceneBuilds, 1);
    h.world().LoadScene(2);
    // Carries the world past the end of the start-up, when the service would load the start scene
    // if it did not check where the player is.
    h.Step(10);
    EXPECT_TRUE(h.ads()->adsInitialized());
    EXPECT_EQ(h.world().activeSceneIndex(), 2);
    EXPECT_EQ(h.startSceneBuilds, 1);
    EXPECT_TRUE(h.log().Contains("[AdMob] The boot scene was already left; build index 1 is not loaded again."));
}

TEST(AdMobServiceTest, SecondCopyDestroysItselfAndTheFirstKeepsWorking) {
    AdHarness h(QuickConfig());
    ASSERT_TRUE(h.RunUntilShowable());
    AdMobService* first = h.ads();
    // Opening the boot scene again runs its builder again and so creates a second service. The
    // first must remain the instance, with its loaded ad and its single initialize call.
    h.world().LoadScene(0);
    h.Step(3);
    EXPECT_EQ(h.ads(), first);
    EXPECT_EQ(h.world().FindObjectsOfType<AdMobService>().size(), 1u);
    EXPECT_EQ(h.net().initializeCalls(), 1) << "the copy never starts up";
    EXPECT_TRUE(first->CanShowRewarded());
}

// The service is destroyed between its initialize call and the network's answer 2 s later. The
// network belongs to the world and finishes anyway, but the answer must no longer cause a load or
// a scene change.
TEST(AdMobServiceTest, DestroyingTheServiceDuringStartUpStopsIt) {
    AdHarness h(Startup(Answer::Succeed, 2));
    // Waits for the call itself instead of a fixed time, so the destruction is certain to fall
    // inside the 2 s.
    ASSERT_TRUE(h.RunUntil([&] { return h.net().initializeCalls() == 1; }, 5));
    h.world().Destroy(h.ads()->gameObject());
    h.Step(15);
    EXPECT_EQ(h.ads(), nullptr);
    EXPECT_TRUE(h.net().initialized()) << "the network itself finished";
    EXPECT_EQ(h.net().loadRequests(AdFormat::Rewarded), 0);
    EXPECT_EQ(h.startSceneBuilds, 0);
}

// After an interruption the service holds back for a while, and its three checks open at different
// times. The focus part shows that returning focus does not end the busy state at once; the pause
// part measures each window from the resume.
TEST(AdMobServiceTest, LifecycleGuardWindows) {
    AdHarness h(QuickConfig());
    ASSERT_TRUE(h.RunUntilShowable());
    AdMobService& ads = *h.ads();

    h.world().SendApplicationFocus(false);
    h.Step(0.5f);
    h.world().SendApplicationFocus(true);
    h.Step(0.5f);
    EXPECT_TRUE(ads.IsLifecycleBusy()) << "1 s after a focus loss, although focus came back";
    EXPECT_TRUE(h.log().Contains("[AdMob] App lost focus."));
    EXPECT_TRUE(h.log().Contains("[AdMob] App regained focus."));
    // Lets the window of the focus loss run out, so that the checks below measure the pause alone.
    h.Step(5);

    h.world().SendApplicationPause(true);
    EXPECT_FALSE(ads.IsSdkInteractionAllowed());
    // No time is stepped between pause and resume, so both fall on the same instant and the table
    // can count from it.
    h.world().SendApplicationPause(false);
    EXPECT_TRUE(h.log().Contains("[AdMob] App paused - ad operations suspended."));
    EXPECT_TRUE(h.log().Contains("[AdMob] App resumed."));
    struct Check {
        float afterResume;
        bool busy, fullscreen, banners;
    };
    // The pairs bracket each limit: busy ends between 1.9 and 2.1 s, fullscreen ads open between
    // 2.4 and 2.5 s, and banners between 2.9 and 3.0 s.
    const Check checks[] = {
        {1.9f, true, false, false}, {2.1f, false, false, false}, {2.4f, false, false, false},
        {2.5f, false, true, false}, {2.9f, false, true, false},  {3.0f, false, true, true},
    };
    float elapsed = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.afterResume);
        // The table counts from the resume, so only the difference is stepped: 1.9 s, then 0.2 s,
        // then 0.3 s. New rows have to keep the times ascending.
        h.Step(c.afterResume - elapsed);
        elapsed = c.afterResume;
        EXPECT_EQ(ads.IsLifecycleBusy(), c.busy);
        EXPECT_EQ(ads.CanTouchFullscreenAds(), c.fullscreen);
        EXPECT_EQ(ads.CanTouchBannerAds(), c.banners);
    }
}

// Applies the fullscreen window to a real request: 2 s falls before its opening and 3 s after. A
// refused request returns 0, a granted one a show id that is not 0.
TEST(AdMobServiceTest, RewardedAdTwoSecondsAfterAResumeIsRefusedAndThreeSecondsAfterShown) {
    AdHarness h(QuickConfig());
    ASSERT_TRUE(h.RunUntilShowable());
    h.world().SendApplicationPause(true);
    h.world().SendApplicationPause(false);
    h.Step(2);
    EXPECT_EQ(h.ads()->ShowRewarded(), 0u);
    EXPECT_TRUE(h.log().Contains("[AdMob] Rewarded cannot be shown now."));
    h.Step(1);
    EXPECT_NE(h.ads()->ShowRewarded(), 0u);
    EXPECT_EQ(h.net().shows(AdFormat::Rewarded), 1);
}

// The delay doubles with each retry. The second argument caps the exponent, and 64 s caps the
// result: retry 5 with cap 3 gives 2^3 = 8, while retry 9 with cap 10 gives 64 instead of 512.
TEST(AdMobServiceTest, RetryBackOffDelays) {
    const double want[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int retry = 1; retry <= 8; ++retry) {
        SCOPED_TRACE(retry);
        EXPECT_EQ(AdMobService::RetryDelaySeconds(retry, 6), want[retry - 1]);
    }
    EXPECT_EQ(AdMobService::RetryDelaySeconds(5, 3), 8);
    EXPECT_EQ(AdMobService::RetryDelaySeconds(9, 10), 64);
}

TEST(AdMobServiceTest, FailedLoadsRetryWithBackOffAndASuccessResetsTheDelay) {
    AdNetworkConfig config = QuickConfig();
    config.load(AdFormat::Rewarded).answer = Answer::Fail;
    AdHarness h(config);
    std::vector<double> requests;
    // Steps until the wanted number of rewarded load requests has been made, noting the time of
    // each. Times are kept across calls, so the wanted number is a total from the start of the
    // test, not an addition.
    auto record = [&](int wanted, float limit) {
        return h.RunUntil(
            [&] {
                while (int(requests.size()) < h.net().loadRequests(AdFormat::Rewarded)) requests.push_back(h.now());
                // The list grows along with the network's counter, so its size is the number of
                // requests seen so far.
                return int(requests.size()) >= wanted;
            },
            limit);
    };
    // Five requests span four waits, 2 + 4 + 8 + 16 = 30 s, well inside the limit.
    ASSERT_TRUE(record(5, 60));
    const double gaps[] = {2, 4, 8, 16};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(requests[size_t(i) + 1] - requests[size_t(i)], gaps[i], 0.05);
    }
    // The run stops in the frame of the fifth request, before its answer arrives, so only four
    // failures and four retries have been counted.
    EXPECT_EQ(h.log().Count(LogLevel::Warning, "[AdMob] Rewarded failed to load: No fill. (code 3)"), 4);
    EXPECT_EQ(h.ads()->retryRewarded(), 4);

    // The fifth request still succeeds or fails by its answer, not by this test's wish, so the
    // sixth is the one to wait for: with a retry count of 5 it is due after 32 s, within the 40 s
    // allowed.
    h.net().config().load(AdFormat::Rewarded).answer = Answer::Succeed;
    ASSERT_TRUE(record(6, 40));
    // Gives the load time to answer before the state is read.
    h.Frames(2);
    EXPECT_TRUE(h.ads()->hasRewarded());
    EXPECT_EQ(h.ads()->retryRewarded(), 0);

    // The next failure after a success waits 2 s again.
    h.net().config().load(AdFormat::Rewarded).answer = Answer::Fail;
    // Showing uses up the loaded ad. The seventh request follows its close and fails, and the
    // eighth is the retry; their distance shows that the back-off began again at 2 s instead of
    // going on from 32 s.
    ASSERT_NE(h.ads()->ShowRewarded(), 0u);
    ASSERT_TRUE(record(8, 10));
    EXPECT_NEAR(requests[7] - requests[6], 2, 0.05);
}

// An interstitial that was closed blocks the next for 45 s, even when a new one is already loaded.
// A request refused while an ad is open must leave no trace in the analytics.
TEST(AdMobServiceTest, InterstitialPacingAfterACloseAndAgainstDoubleTaps) {
    AdHarness h(QuickConfig());
    ASSERT_TRUE(h.RunUntilShowable());
    AdMobService& ads = *h.ads();
    // A negative time stands for not closed yet, which the wait below relies on.
    double closedAt = -1;
    ads.OnInterstitialClosed.Subscribe([&] { closedAt = h.now(); });

    ads.ShowInterstitial();
    // Half of the 1 s ad, so it is certainly still open for the checks that follow.
    h.Step(0.5f);
    EXPECT_TRUE(ads.isShowingFullscreenAd());
    EXPECT_FALSE(ads.CanShowRewarded()) << "one fullscreen ad at a time";
    ads.ShowInterstitial();
    EXPECT_TRUE(h.log().Contains("[AdMob] Interstitial cannot be shown now."));
    EXPECT_EQ(h.analytics, std::vector<std::string>{"FullscreenAD"});

    ASSERT_TRUE(h.RunUntil([&] { return closedAt >= 0; }, 3));
    EXPECT_TRUE(h.log().Contains("[AdMob] Interstitial closed"));
    EXPECT_NEAR(ads.nextInterstitialTime(), closedAt + 45, 1e-6);
    // One second short of the cooldown: the ad is loaded but may not be shown, which proves that
    // the clock and not a missing ad holds it back. The further 1.1 s brings the time to 45.1 s
    // after the close.
    h.Step(44);
    EXPECT_TRUE(ads.hasInterstitial()) << "reloaded after the close";
    EXPECT_FALSE(ads.CanShowInterstitial());
    h.Step(1.1f);
    ads.ShowInterstitial();
    EXPECT_EQ(h.net().shows(AdFormat::Interstitial), 2);
    EXPECT_EQ(h.analytics.size(), 2u);
}

// An ad that fails to open was never seen, so it raises no close and starts no 45 s cooldown. What
// remains is a minimum of one second between attempts, counted from the failed one.
TEST(AdMobServiceTest, FailedInterstitialShowNeedsNoCooldownButOneSecondBetweenAttempts) {
    AdNetworkConfig config = QuickConfig();
    config.show = AdNetworkConfig::ShowOutcome::FailsToShow;
    AdHarness h(config);
    ASSERT_TRUE(h.RunUntilShowable());
    AdMobService& ads = *h.ads();
    bool closedRaised = false;
    ads.OnInterstitialClosed.Subscribe([&] { closedRaised = true; });
    const double attempt = h.now();
    ads.ShowInterstitial();
    // Changed after the call, so the first attempt still fails while later ones can succeed.
    h.net().config().show = AdNetworkConfig::ShowOutcome::Shown;
    h.Frames(2);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "[AdMob] Interstitial show failed: The ad could not be shown. (code 4)"));
    EXPECT_FALSE(closedRaised);
    EXPECT_FALSE(ads.isShowingFullscreenAd());

    ASSERT_TRUE(h.RunUntil([&] { return ads.CanShowInterstitial(); }, 2));
    // The 0.75 s delay plus a few frames for the failure and the new load to come through.
    EXPECT_NEAR(h.now() - attempt, 0.78, 0.05) << "reloaded 0.75 s after the failure";
    // The ad is ready about 0.78 s after the first attempt, less than a second, so this request is
    // blocked. The next 0.25 s brings the distance to about 1.03 s, and the request after it goes
    // through.
    ads.ShowInterstitial();
    EXPECT_TRUE(h.log().Contains("[AdMob] Interstitial blocked by anti-double-tap cooldown."));
    h.Step(0.25f);
    ads.ShowInterstitial();
    // Neither the failed attempt nor the blocked one is counted as a show.
    EXPECT_EQ(h.net().shows(AdFormat::Interstitial), 1);
}

// Here the show call itself fails, so the caller gets 0 at once. No frame is stepped in between:
// the error line and the new load request must both come from inside the call, without the delay
// that follows a failure reported later.
TEST(AdMobServiceTest, ShowCallThatFailsDestroysTheAdAndLoadsAtOnce) {
    AdNetworkConfig config = QuickConfig();
    config.show = AdNetworkConfig::ShowOutcome::CallFails;
    AdHarness h(config);
    ASSERT_TRUE(h.RunUntilShowable());
    const int before = h.net().loadRequests(AdFormat::Rewarded);
    EXPECT_EQ(h.ads()->ShowRewarded(), 0u);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "[AdMob] Rewarded show failed: The ad could not be shown. (code 4)"));
    EXPECT_EQ(h.net().loadRequests(AdFormat::Rewarded), before + 1);
    // The failed ad has been discarded, and the new load has not had a frame to answer.
    EXPECT_FALSE(h.ads()->hasRewarded());
}

// A full showing raises show, reward and closed in that order, and the reward carries the id that
// ShowRewarded returned, so a listener can tell which showing earned it.
TEST(AdMobServiceTest, RewardedAdRaisesItsEventsAndTheNextLoadFollowsTheClose) {
    AdHarness h(QuickConfig());
    ASSERT_TRUE(h.RunUntilShowable());
    AdMobService& ads = *h.ads();
    std::vector<std::string> seen;
    ads.OnRewardedShow.Subscribe([&] { seen.push_back("show"); });
    ads.OnUserEarnedReward.Subscribe([&](services::RewardedShowId id) { seen.push_back("reward " + std::to_string(id)); });
    ads.OnRewardedClosed.Subscribe([&] { seen.push_back("closed"); });

    const services::RewardedShowId show = ads.ShowRewarded();
    ASSERT_NE(show, 0u);
    EXPECT_EQ(ads.ShowRewarded(), 0u) << "a second request before the ad has opened";
    EXPECT_EQ(h.net().shows(AdFormat::Rewarded), 1);
    ASSERT_TRUE(h.RunUntil([&] { return seen.size() == 3; }, 3));
    EXPECT_EQ(seen, (std::vector<std::string>{"show", "reward " + std::to_string(show), "closed"}));
    EXPECT_EQ(h.net().loadRequests(AdFormat::Rewarded), 1);
    // The reload comes 0.75 s after the close: at 0.7 s there is still one request, at 0.8 s there
    // are two.
    h.Step(0.7f);
    EXPECT_EQ(h.net().loadRequests(AdFormat::Rewarded), 1);
    h.Step(0.1f);
    EXPECT_EQ(h.net().loadRequests(AdFormat::Rewarded), 2);

    // Closing early raises the close but no reward.
    seen.clear();
    // The ad now stays open until Close is called. Closing it after 0.3 s of its 1 s ends it
    // before the reward is earned.
    h.net().config().closesByItself = false;
    ASSERT_TRUE(h.RunUntilShowable());
    ASSERT_NE(ads.ShowRewarded(), 0u);
    h.Step(0.3f);
    h.net().Close();
    // Leaves time for a late reward to arrive, so its absence from the list means something.
    h.Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"show", "closed"}));
}

// A reward earned while the graphics device is gone is held back until the device returns, but for
// 5 s at most; after that it is delivered anyway. If the service is destroyed meanwhile, the
// reward is dropped with it.
TEST(AdMobServiceTest, RewardEarnedWithoutAGraphicsDeviceWaitsForItAtMostFiveSeconds) {
    struct Row {
        const char* name;
        float graphicsBackAfter;  // < 0: never
        bool destroyService;
        double deliveredAfter;    // < 0: never
    };
    const Row rows[] = {
        {"device back after 1 s", 1, false, 1},
        {"device never back", -1, false, 5},
        {"service destroyed meanwhile", -1, true, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdHarness h(QuickConfig());
        ASSERT_TRUE(h.RunUntilShowable());
        double deliveredAt = -1;
        h.ads()->OnUserEarnedReward.Subscribe([&](services::RewardedShowId) { deliveredAt = h.now(); });
        ASSERT_NE(h.ads()->ShowRewarded(), 0u);
        // Halfway through the 1 s ad, so the device is already missing when the reward is earned.
        h.Step(0.5f);
        h.net().SetGraphicsDevicePresent(false);
        // Stops at the frame in which the countdown ends, or the ad goes away, and takes that as
        // the zero point for the delivery time.
        ASSERT_TRUE(h.RunUntil([&] { return h.net().countdownDone() || !h.net().IsAdShowing(); }, 2));
        const double earnedAt = h.now();
        if (row.destroyService) h.world().Destroy(h.ads()->gameObject());
        if (row.graphicsBackAfter >= 0) {
            h.Step(row.graphicsBackAfter);
            h.net().SetGraphicsDevicePresent(true);
        }
        // Longer than the 5 s limit, so a reward that has not come by now will not come.
        h.Step(8);
        if (row.deliveredAfter < 0) {
            // Still at its starting value of -1, so the listener was never called.
            EXPECT_LT(deliveredAt, 0);
        } else {
            EXPECT_NEAR(deliveredAt - earnedAt, row.deliveredAfter, 0.05);
        }
    }
}

// The network reports millionths of a currency unit and the service passes on whole units:
// 1,500,000 becomes 1.5 and 2,500 becomes 0.0025. An empty currency is reported as USD. The
// network name falls back to "admob" when the response info fails or names no adapter.
TEST(AdMobServiceTest, PaidEventsReportRevenueInCurrencyUnits) {
    struct Row {
        int64_t micros;
        const char* currency;
        bool responseInfoFails;
        const char* adapter;
        const char* network;
        const char* reported;
        double revenue;
    };
    const Row rows[] = {
        {1'500'000, "", false, "LocalAdNetworkAdapter", "LocalAdNetworkAdapter", "USD", 1.5},
        {2500, "EUR", true, "LocalAdNetworkAdapter", "admob", "EUR", 0.0025},
        {0, "USD", false, "", "admob", "USD", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.micros);
        AdNetworkConfig config = QuickConfig();
        config.paidValueMicros = row.micros;
        config.paidCurrencyCode = row.currency;
        config.responseInfoFails = row.responseInfoFails;
        config.adapterClassName = row.adapter;
        AdHarness h(config);
        ASSERT_TRUE(h.RunUntilShowable());
        std::vector<services::PaidInfo> paid;
        h.ads()->OnAdPaid.Subscribe([&](const services::PaidInfo& info) { paid.push_back(info); });
        ASSERT_NE(h.ads()->ShowRewarded(), 0u);
        h.Step(0.2f);
        // Exactly one event per showing, even for a value of 0. Fatal, because the lines below
        // read the first entry.
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].Format, "rewarded");
        EXPECT_EQ(paid[0].AdUnitId, "test-rewarded");
        EXPECT_EQ(paid[0].Network, row.network);
        EXPECT_EQ(paid[0].Currency, row.reported);
        EXPECT_DOUBLE_EQ(paid[0].Revenue, row.revenue);
    }
}

TEST(AdMobServiceTest, NothingIsRequestedOnceConsentIsWithdrawnOrForABlankUnitId) {
    AdHarness h(QuickConfig());
    // Set before time is stepped, so the identifier is already blank when start-up reaches its
    // first loads. Spaces alone count as blank.
    h.ads()->androidIds.interstitial = "  ";
    // Waits for the rewarded ad only; RunUntilShowable would also wait for the interstitial, which
    // is never loaded here.
    ASSERT_TRUE(h.RunUntil([&] { return h.ads()->CanShowRewarded(); }, 10));
    EXPECT_EQ(h.net().loadRequests(AdFormat::Interstitial), 0);
    EXPECT_FALSE(h.ads()->CanShowInterstitial());

    // Consent is checked when an ad is requested, not when it is shown. The loaded ad can
    // therefore still run, but the reload after its close is refused.
    h.ads()->GetComponent<services::AdMobConsent>()->ResetConsent();
    ASSERT_NE(h.ads()->ShowRewarded(), 0u) << "an ad already loaded may still be shown";
    // Covers the 1 s ad and the 0.75 s before a reload, so the unchanged count shows a refused
    // request rather than one still to come.
    h.Step(3);
    EXPECT_EQ(h.net().loadRequests(AdFormat::Rewarded), 1);
    EXPECT_TRUE(h.log().Contains("[AdMob] Rewarded not requested: consent does not allow ad requests."));
}
