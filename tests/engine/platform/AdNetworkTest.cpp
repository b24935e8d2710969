/*
 * Runs the simulated ad network in a test world and checks what it answers, when, and in which
 * order its events come. Tests set the configuration, make a request and then step world time past
 * the configured delay, since answers and ad events arrive on later frames. Calls that can fail at
 * once return an optional error, so ASSERT_FALSE on such a call means it was accepted.
 * Configuration and request counts belong to a world, which is why the table-driven tests build a
 * new one for each row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using Answer = AdNetworkConfig::Answer;

namespace {

// Holds one world and one event log. The log is shared by the ads passed to Watch, so a test that
// compares the whole list for two ads clears it in between.
class AdNetworkTest : public ::testing::Test {
protected:
    AdNetwork& net() { return tw->GetSystem<AdNetwork>(); }

    // Loads one ad of `format` and steps until it has answered.
    std::shared_ptr<FullscreenAd> Loaded(AdFormat format) {
        std::shared_ptr<FullscreenAd> loaded;
        net().LoadAd(format, "unit", AdRequest{}, [&](std::shared_ptr<FullscreenAd> ad, std::optional<AdError>) { loaded = ad; });
        // The callback writes to a local by reference, so the answer has to come before this
        // method returns: the step runs 0.1 s past the delay configured for the format. A failed
        // load leaves the pointer null.
        tw.Step(net().config().load(format).seconds + 0.1f);
        return loaded;
    }

    // Records the ad's events as they are raised.
    void Watch(FullscreenAd& ad) {
        ad.OnAdFullScreenContentOpened.Subscribe([this] { events.push_back("opened"); });
        ad.OnAdFullScreenContentClosed.Subscribe([this] { events.push_back("closed"); });
        // Events are stored as text with their payload, so one vector comparison checks both order
        // and values, such as "paid 2500" for 2500 micros.
        ad.OnAdFullScreenContentFailed.Subscribe([this](const AdError& e) { events.push_back("failed " + e.message); });
        ad.OnAdPaid.Subscribe([this](const AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); });
    }

    testing_support::TestWorld tw;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(AdNetworkTest, LoadsAnswerOnALaterFrameAsConfigured) {
    struct Row {
        Answer answer;
        bool expectAd;
        bool expectError;
    };
    const Row rows[] = {{Answer::Succeed, true, false}, {Answer::Fail, false, true}, {Answer::Never, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.answer));
        testing_support::TestWorld world;
        AdNetwork& n = world->GetSystem<AdNetwork>();
        // The two steps below end at 0.45 s and 0.55 s, either side of this 0.5 s delay: no answer
        // before it, at most one after.
        n.config().load(AdFormat::Rewarded) = {row.answer, 0.5, AdError{3, "No fill."}};
        int answers = 0;
        std::shared_ptr<FullscreenAd> ad;
        std::optional<AdError> error;
        n.LoadAd(AdFormat::Rewarded, "unit", AdRequest{}, [&](std::shared_ptr<FullscreenAd> a, std::optional<AdError> e) {
            ++answers;
            ad = a;
            error = e;
        });
        EXPECT_EQ(answers, 0) << "never within the call";
        world.Step(0.45f);
        EXPECT_EQ(answers, 0);
        world.Step(0.1f);
        // Counting calls also catches a repeated answer, which the ad and error checks would miss.
        EXPECT_EQ(answers, row.answer == Answer::Never ? 0 : 1);
        EXPECT_EQ(ad != nullptr, row.expectAd);
        EXPECT_EQ(error.has_value(), row.expectError);
        if (error) {
            EXPECT_EQ(error->ToString(), "No fill. (code 3)");
        }
        // A request is counted however it is answered, even if no answer comes.
        EXPECT_EQ(n.loadRequests(AdFormat::Rewarded), 1);
    }
}

TEST_F(AdNetworkTest, StartUpCompletesFailsOrNeverAnswers) {
    // callFails stands for an error returned by Initialize itself, completes for its callback.
    // With Never both are false: the call is accepted and the callback stays silent.
    struct Row {
        Answer answer;
        bool callFails;
        bool completes;
    };
    const Row rows[] = {{Answer::Succeed, false, true}, {Answer::Fail, true, false}, {Answer::Never, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.answer));
        testing_support::TestWorld world;
        AdNetwork& n = world->GetSystem<AdNetwork>();
        n.config().startup = row.answer;
        n.config().startupSeconds = 2;
        bool completed = false;
        EXPECT_EQ(n.Initialize([&] { completed = true; }).has_value(), row.callFails);
        world.Step(1.9f);
        EXPECT_FALSE(completed);
        world.Step(0.2f);
        EXPECT_EQ(completed, row.completes);
        EXPECT_EQ(n.initialized(), row.completes);
    }
}

TEST_F(AdNetworkTest, RewardedAdCountsDownPaysAndClosesByItselfHeadless) {
    net().config().adSeconds = 2;
    auto ad = Loaded(AdFormat::Rewarded);
    ASSERT_TRUE(ad);
    Watch(*ad);
    EXPECT_TRUE(ad->CanShowAd());
    // Showing uses the ad up: CanShowAd turns false before any time has passed.
    ASSERT_FALSE(ad->Show([&](const AdReward&) { events.push_back("reward"); }));
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(net().IsAdShowing());
    EXPECT_EQ(net().showingFormat(), AdFormat::Rewarded);
    tw.Step(1.0f);
    // One second into a 2 s ad leaves about one. Payment has been reported by now, while the
    // reward waits for the countdown to end.
    EXPECT_NEAR(net().SecondsLeft(), 1.0, 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 2500"}));
    // Brings the total to 2.1 s, past the end of the ad, where the default order puts the reward
    // before the closing.
    tw.Step(1.1f);
    EXPECT_FALSE(net().IsAdShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 2500", "reward", "closed"}));
    EXPECT_EQ(net().shows(AdFormat::Rewarded), 1);
}

TEST_F(AdNetworkTest, DesktopOverlayWaitsForCloseAndAnEarlyCloseEarnsNothing) {
    net().config().closesByItself = false;
    net().config().adSeconds = 2;
    auto early = Loaded(AdFormat::Rewarded);
    Watch(*early);
    ASSERT_FALSE(early->Show([&](const AdReward&) { events.push_back("reward"); }));
    tw.Step(1.0f);
    // Closed with 1 s of the countdown left, so the payment stands but no reward is raised.
    net().Close();
    tw.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 2500", "closed"}));

    events.clear();
    // Swaps the last two events: the list expected below ends in closed, then reward.
    net().config().rewardBeforeClose = false;
    auto full = Loaded(AdFormat::Rewarded);
    Watch(*full);
    ASSERT_FALSE(full->Show([&](const AdReward&) { events.push_back("reward"); }));
    // Well past the 2 s countdown, the remaining time stops at 0 instead of going negative and the
    // ad stays up.
    tw.Step(5.0f);
    EXPECT_TRUE(net().IsAdShowing()) << "waits for the close button";
    EXPECT_TRUE(net().countdownDone());
    EXPECT_EQ(net().SecondsLeft(), 0);
    net().Close();
    tw.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 2500", "closed", "reward"}));
}

TEST_F(AdNetworkTest, ShowFailuresComeAsAnEventOrFromTheCall) {
    auto ad = Loaded(AdFormat::Interstitial);
    Watch(*ad);
    ASSERT_FALSE(ad->Show());
    tw.Step(0.1f);
    EXPECT_FALSE(ad->Show()) << "a second show fails later, not in the call";
    tw.Step(0.1f);
    // Looks at the last entry because the first, accepted show has already logged its own events.
    EXPECT_EQ(events.back(), "failed The ad has already been shown.");

    // From here on a refusal comes back from Show itself, so this ad needs no Watch.
    net().config().show = AdNetworkConfig::ShowOutcome::CallFails;
    auto refused = Loaded(AdFormat::Interstitial);
    std::optional<AdError> error = refused->Show();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "The ad could not be shown.");

    auto destroyed = Loaded(AdFormat::Interstitial);
    // The first Destroy returns no error; repeating it returns one.
    EXPECT_FALSE(destroyed->Destroy());
    EXPECT_TRUE(destroyed->Destroy()) << "twice";
    EXPECT_TRUE(destroyed->Show());
}

TEST_F(AdNetworkTest, DestroyedAdRaisesNoEvents) {
    auto ad = Loaded(AdFormat::Interstitial);
    Watch(*ad);
    ASSERT_FALSE(ad->Show());
    // Destroyed in the same frame as Show, so even the opened event must not appear. The 6 s step
    // gives late events time to turn up.
    ASSERT_FALSE(ad->Destroy());
    tw.Step(6.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdNetworkTest, ConsentAnswersAsConfigured) {
    using Form = AdNetworkConfig::FormAnswer;
    // The fields from stored to form are input for the configuration; those after them are the
    // expected result.
    struct Row {
        const char* name;
        bool stored;
        bool required;
        Answer update;
        Form form;
        bool canRequestAds;
        ConsentStatus status;
        const char* error;  // "" none, "-" no answer at all
    };
    // Obtained means that the form was answered, not that the user agreed: the refused row has
    // that status yet may not request ads. The last two rows set the form to Never and still
    // expect an answer, because the flow must end before it reaches the form.
    const Row rows[] = {
        {"granted", false, true, Answer::Succeed, Form::Grant, true, ConsentStatus::Obtained, ""},
        {"refused", false, true, Answer::Succeed, Form::Refuse, false, ConsentStatus::Obtained, ""},
        {"form fails", false, true, Answer::Succeed, Form::Fail, false, ConsentStatus::Required,
         "The consent form could not be shown."},
        {"form never answered", false, true, Answer::Succeed, Form::Never, false, ConsentStatus::Required, "-"},
        {"update fails", false, true, Answer::Fail, Form::Grant, false, ConsentStatus::Unknown,
         "Consent information is not available."},
        {"update never answers", false, true, Answer::Never, Form::Grant, false, ConsentStatus::Unknown, "-"},
        {"not required", false, false, Answer::Succeed, Form::Never, true, ConsentStatus::NotRequired, ""},
        {"stored", true, true, Answer::Succeed, Form::Never, true, ConsentStatus::Obtained, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing_support::TestWorld world;
        AdNetwork& n = world->GetSystem<AdNetwork>();
        AdNetworkConfig config;
        config.consentStored = row.stored;
        config.consentRequired = row.required;
        config.consentUpdate = row.update;
        config.consentForm = row.form;
        n.SetConfig(config);
        AdConsent& consent = n.consent();
        // Two levels tell three results apart: an empty outer optional means no answer came, an
        // empty inner one means success, and an inner value is the error.
        std::optional<std::optional<AdError>> answer;
        consent.Update({}, [&](std::optional<AdError> updateError) {
            // The form is requested when the update worked and left the status at Required;
            // otherwise the update's result is the final answer. In the "form fails" row the
            // update passes, the form's callback runs, and its error is the one stored.
            if (updateError || consent.status() != ConsentStatus::Required) {
                answer = updateError;
                return;
            }
            consent.LoadAndShowConsentFormIfRequired([&](std::optional<AdError> formError) { answer = formError; });
        });
        world.Step(3);
        EXPECT_EQ(consent.CanRequestAds(), row.canRequestAds);
        EXPECT_EQ(consent.status(), row.status);
        // Converting to std::string compares the text; comparing two char pointers would compare
        // addresses.
        if (std::string(row.error) == "-") {
            EXPECT_FALSE(answer.has_value());
        } else {
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(answer->has_value() ? (*answer)->message : "", row.error);
        }
    }
}

TEST_F(AdNetworkTest, FormAnsweredByTheUserAndResetForgetsConsent) {
    // Never leaves the form open, so the test can play the user and answer it.
    net().config().consentForm = AdNetworkConfig::FormAnswer::Never;
    AdConsent& consent = net().consent();
    bool dismissed = false;
    consent.Update({}, [&](std::optional<AdError>) {
        consent.LoadAndShowConsentFormIfRequired([&](std::optional<AdError> e) { dismissed = !e; });
    });
    tw.Step(1);
    ASSERT_TRUE(consent.IsFormShowing());
    consent.AnswerForm(true);
    EXPECT_FALSE(dismissed) << "the answer comes on the next frame";
    tw.Frames(1);
    EXPECT_TRUE(dismissed);
    EXPECT_TRUE(consent.CanRequestAds());

    // Reset takes effect within the call: no frame is stepped before the checks.
    consent.Reset();
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_EQ(consent.status(), ConsentStatus::Unknown);
}

TEST_F(AdNetworkTest, BannerViewLoadsPaysAndShows) {
    auto view = net().CreateBannerView("banner-unit", AdFormat::Banner, AdNetwork::AnchoredAdaptiveBannerSize(360),
                                       AdPosition::Top);
    std::vector<std::string> seen;
    view->OnBannerAdLoaded.Subscribe([&] { seen.push_back("loaded"); });
    view->OnAdPaid.Subscribe([&](const AdValue&) { seen.push_back("paid"); });
    view->OnBannerAdLoadFailed.Subscribe([&](const AdError&) { seen.push_back("failed"); });
    ASSERT_FALSE(view->LoadAd({}));
    // Show is accepted before the load has finished and is remembered: the banner turns visible by
    // itself once loaded.
    ASSERT_FALSE(view->Show());
    EXPECT_FALSE(view->visible()) << "nothing to show before the load";
    tw.Step(0.6f);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "paid"}));
    EXPECT_TRUE(view->visible());
    ASSERT_FALSE(view->Hide());
    EXPECT_FALSE(view->visible());

    // Load settings may change between loads; this one applies to the next LoadAd.
    net().config().load(AdFormat::Banner).answer = Answer::Fail;
    ASSERT_FALSE(view->LoadAd({}));
    tw.Step(0.6f);
    EXPECT_EQ(seen.back(), "failed");
    ASSERT_FALSE(view->Destroy());
    // A destroyed view refuses to load, and the refusal is not counted: the total stays at one
    // successful and one failed load.
    EXPECT_TRUE(view->LoadAd({}));
    EXPECT_EQ(net().loadRequests(AdFormat::Banner), 2);
    EXPECT_EQ(AdNetwork::MediumRectangleSize(), (AdSize{300, 250}));
}

// ForRun takes a mode name and whether the run is headless, and gives an empty optional for a name
// it does not know. Names are case-sensitive, as the last check shows.
TEST_F(AdNetworkTest, NamedRunModes) {
    auto fill = AdNetworkConfig::ForRun("fill", true);
    ASSERT_TRUE(fill);
    EXPECT_TRUE(fill->closesByItself);
    EXPECT_EQ(fill->load(AdFormat::Rewarded).answer, Answer::Succeed);
    auto fail = AdNetworkConfig::ForRun("fail", false);
    ASSERT_TRUE(fail);
    EXPECT_FALSE(fail->closesByItself);
    EXPECT_EQ(fail->load(AdFormat::Interstitial).answer, Answer::Fail);
    EXPECT_EQ(fail->load(AdFormat::Mrec).answer, Answer::Fail);
    EXPECT_EQ(AdNetworkConfig::ForRun("timeout", true)->startup, Answer::Never);
    EXPECT_EQ(AdNetworkConfig::ForRun("no-consent", true)->consentForm, AdNetworkConfig::FormAnswer::Refuse);
    // Headless runs answer the form as --ads says and remember nothing; the desktop waits for the
    // player and remembers the answer.
    EXPECT_EQ(AdNetworkConfig::ForRun("fill", true)->consentForm, AdNetworkConfig::FormAnswer::Grant);
    EXPECT_FALSE(AdNetworkConfig::ForRun("fill", true)->rememberConsent);
    // On the desktop "no-consent" does not preset a refusal: both modes leave the form to the
    // player.
    for (const char* mode : {"fill", "no-consent"}) {
        EXPECT_EQ(AdNetworkConfig::ForRun(mode, false)->consentForm, AdNetworkConfig::FormAnswer::Never) << mode;
        EXPECT_TRUE(AdNetworkConfig::ForRun(mode, false)->rememberConsent) << mode;
    }
    EXPECT_FALSE(AdNetworkConfig::ForRun("Fill", true));
}
