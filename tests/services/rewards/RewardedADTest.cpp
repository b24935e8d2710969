/*
 * Checks which reward, if any, is paid once a rewarded ad is over, and how the hub's objects hand
 * their requests to RewardedAD. The fixture runs the ad service against a simulated network: a
 * test asks for a reward id, steps time until the ad has left the screen, then compares the
 * journal written by the fake targets, the analytics events and the log. Start has to run before
 * the fixture's other helpers, except where a test builds its own harness. The last three tests
 * use a bare world without an ad service, so there only the stored id and the handed-over
 * references show that a request arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "hub_character/Player.h"
#include "services/rewards/RewardInteraction.h"
#include "services/rewards/RewardedAD.h"
#include "services/rewards/RewardedAdSet.h"
#include "services/rewards/ShowRewardAdTrigger.h"
#include "tests/services/AdHarness.h"
#include "tests/services/rewards/FakeRewardTargets.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace rewards_testing;
using ads_testing::AdHarness;
using ads_testing::QuickConfig;
using services::RewardedAD;
using Lines = std::vector<std::string>;

namespace {

// The ad service started, a rewarded ad ready, and the start scene holding the hub wallet, the
// creature presents and a secret.
class RewardedADTest : public ::testing::Test {
protected:
    // The fakes reach the journal through a global pointer. TearDown clears it because journal is
    // declared after h and is therefore destroyed first, while the world inside the harness still
    // exists.
    void SetUp() override { g_journal = &journal; }
    void TearDown() override { g_journal = nullptr; }

    // Waits for a loaded rewarded ad, so a test may request one straight after this call. A config
    // has to be passed in here, since the harness is built from it. The return type stays void
    // because ASSERT_TRUE cannot be used in a function that returns a value.
    void Start(AdNetworkConfig config = QuickConfig()) {
        h = std::make_unique<AdHarness>(config);
        h->startScene = [](World& w) {
            Make<FakeHubWallet>(w, "HubWallet");
            Make<FakePresents<services::IPresentsManager>>(w, "zumbrel");
            Make<FakeSecret>(w, "Secret");
        };
        ASSERT_TRUE(h->RunUntil([&] { return h->ads() && h->ads()->CanShowRewarded(); }, 10));
        rewarded = RewardedAD::Instance();
        h->Frames(1);
    }
    // Steps until the ad on screen has gone and its events were handled.
    void FinishAd() {
        // The result is left unchecked, so an ad that never showed or was closed by hand is no
        // error here; the extra frames run in either case.
        h->RunUntil([&] { return !h->net().IsAdShowing(); }, 5);
        h->Frames(3);
    }
    void WaitUntilRewardedReady() { ASSERT_TRUE(h->RunUntil([&] { return h->ads()->CanShowRewarded(); }, 5)); }

    std::unique_ptr<AdHarness> h;
    RewardedAD* rewarded = nullptr;
    Lines journal;
};

}  // namespace

// The payment clears pendingReward, while the rewardId field still reads "99" afterwards. Only the
// pending request tells whether a reward is owed; the field merely remembers the last id.
TEST_F(RewardedADTest, WatchedAdPaysTheIdItWasRequestedFor) {
    Start();
    rewarded->MyRewardAdvShow("99");
    ASSERT_TRUE(rewarded->pendingReward());
    EXPECT_EQ(rewarded->pendingReward()->rewardId, "99");
    FinishAd();
    EXPECT_EQ(journal, Lines{"hub +1000 coins"});
    EXPECT_EQ(h->analytics, Lines{"RewardCoin"});
    EXPECT_EQ(rewarded->pendingReward(), nullptr);
    EXPECT_EQ(rewarded->rewardId, "99");
}

TEST_F(RewardedADTest, RefusedRequestPaysNothingAndLeavesTheAdOnScreenItsOwnReward) {
    Start();
    rewarded->MyRewardAdvShow("99");
    // Asked in the same frame as the first request, then again 0.3 seconds later. If either
    // refused call replaced the pending id, the ad would pay for "1" instead of "99".
    rewarded->MyRewardAdvShow("1");
    EXPECT_TRUE(h->log().Contains("[AdMob] Rewarded cannot be shown now."));
    h->Step(0.3f);
    rewarded->MyRewardAdvShow("1");
    FinishAd();
    EXPECT_EQ(journal, Lines{"hub +1000 coins"});
    EXPECT_EQ(h->net().shows(AdFormat::Rewarded), 1);
}

// Start cannot be used here: it insists on a ready ad, and this test needs the loads to fail from
// the beginning.
TEST_F(RewardedADTest, RequestWithNoAdToShowPaysNothingNowOrLater) {
    AdNetworkConfig config = QuickConfig();
    config.load(AdFormat::Rewarded).answer = AdNetworkConfig::Answer::Fail;
    h = std::make_unique<AdHarness>(config);
    h->startScene = [](World& w) { Make<FakeHubWallet>(w, "HubWallet"); };
    h->Step(3);
    rewarded = RewardedAD::Instance();
    h->Frames(1);
    rewarded->MyRewardAdvShow("99");
    EXPECT_EQ(rewarded->pendingReward(), nullptr);

    // A reward of an ad shown without a request (the QA console's button) never pays the old id.
    h->net().config().load(AdFormat::Rewarded).answer = AdNetworkConfig::Answer::Succeed;
    // Nothing here asks for a new load, so this wait relies on the ad service trying again by
    // itself after the earlier failures.
    WaitUntilRewardedReady();
    // Calling the ad service directly bypasses MyRewardAdvShow, so no request is pending when the
    // reward is earned.
    ASSERT_NE(h->ads()->ShowRewarded(), 0u);
    FinishAd();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(h->log().Contains(LogLevel::Warning, "Reward earned for an ad that no reward request is waiting for; nothing is paid."));
}

TEST_F(RewardedADTest, AdClosedEarlyOrFailingToShowPaysNothing) {
    Start();
    // The ad now stays up until Close is called, which lets the test end it after 0.3 seconds,
    // before the reward is earned.
    h->net().config().closesByItself = false;
    rewarded->MyRewardAdvShow("99");
    h->Step(0.3f);
    h->net().Close();
    FinishAd();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(h->log().Contains("Награда получена"));

    h->net().config().show = AdNetworkConfig::ShowOutcome::FailsToShow;
    WaitUntilRewardedReady();
    // The request is made while an ad is loaded and fails only at showing, unlike the test above,
    // where there was no ad to ask for.
    rewarded->MyRewardAdvShow("1");
    h->Step(2);
    EXPECT_TRUE(journal.empty());

    // The next shown ad without a request of its own pays neither earlier id.
    h->net().config().show = AdNetworkConfig::ShowOutcome::Shown;
    h->net().config().closesByItself = true;
    WaitUntilRewardedReady();
    ASSERT_NE(h->ads()->ShowRewarded(), 0u);
    FinishAd();
    EXPECT_TRUE(journal.empty());
}

// The target is looked at when the reward arrives, not when the ad is requested. A target lost in
// between leads to a warning and no payment, though the analytics event for the secret is sent all
// the same.
TEST_F(RewardedADTest, RewardArrivingAfterItsTargetWasDestroyedTakesTheMissingPath) {
    Start();
    auto* secret = h->world().FindObjectOfType<FakeSecret>();
    ASSERT_TRUE(secret);
    rewarded->secret = secret;
    rewarded->MyRewardAdvShow("secret_reward");
    h->world().Destroy(secret->gameObject());
    FinishAd();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(h->log().Contains(LogLevel::Warning, "Secret is null for reward: secret_reward"));
    EXPECT_EQ(h->analytics, Lines{"Secret_Reward"});

    // The scene changes under the ad: its presents manager is gone when the reward comes.
    WaitUntilRewardedReady();
    rewarded->MyRewardAdvShow("freeZumbrel_3");
    h->world().LoadScene(2);
    FinishAd();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(h->log().Contains(LogLevel::Warning, "PresentsManager.instance is null for reward: freeZumbrel_3"));
    ASSERT_EQ(RewardedAD::KnownInstance(), rewarded) << "kept across the load";
}

// Dropping the reference after payment keeps a later "secret_reward" from completing the same
// secret twice.
TEST_F(RewardedADTest, CompletedSecretIsForgotten) {
    Start();
    rewarded->secret = h->world().FindObjectOfType<FakeSecret>();
    rewarded->MyRewardAdvShow("secret_reward");
    FinishAd();
    EXPECT_EQ(journal, Lines{"secret completed"});
    EXPECT_FALSE(rewarded->secret);
}

// KnownInstance only reports an existing object, while Instance creates one when there is none. A
// copy added later must give way to the first, which other code may already hold.
TEST(RewardedADInstanceTest, FoundOrMadeOnceAndCopiesDestroyThemselves) {
    testing_support::TestWorld tw;
    EXPECT_EQ(RewardedAD::KnownInstance(), nullptr);
    tw->CreateGameObject("Button")->AddComponent<services::RewardedAdSet>()->SetRewarded("99");
    EXPECT_EQ(RewardedAD::KnownInstance(), nullptr) << "the button hook makes none";

    RewardedAD* made = RewardedAD::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "RewardedAD");
    EXPECT_EQ(RewardedAD::Instance(), made);
    // The frame between adding the copy and counting gives it time to remove itself.
    tw->CreateGameObject("Copy")->AddComponent<RewardedAD>();
    tw.Frames(1);
    EXPECT_EQ(tw->FindObjectsOfType<RewardedAD>().size(), 1u);
    EXPECT_EQ(RewardedAD::KnownInstance(), made);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "AdMobService.Instance is null!"));

    made->MyRewardAdvShow("99");
    // The id is stored even when nothing can be shown, so a filled rewardId is no proof of a
    // running request.
    EXPECT_EQ(made->rewardId, "99");
    EXPECT_EQ(made->pendingReward(), nullptr) << "no ad service: nothing is shown";
}

// A stand is usable when it has a base and that base is not the roster's mainBase. The three
// stands cover own, rival and null.
TEST(RewardInteractionTest, UsableOnlyAtARivalBaseAndHandsItsBaseOver) {
    testing_support::TestWorld tw;
    FakeBase* own = Make<FakeBase>(tw.world(), "own base");
    FakeBase* rival = Make<FakeBase>(tw.world(), "rival base");
    Make<FakeRoster>(tw.world(), "Roster")->mainBase = own;
    auto stand = [&](const char* name, FakeBase* base) {
        auto* s = Make<services::RewardInteraction>(tw.world(), name);
        s->rewardId = "open_laserWall";
        s->base_zumbrel = base;
        s->turnOffAfterUse = true;
        return s;
    };
    auto* atOwn = stand("at own base", own);
    auto* atRival = stand("at rival base", rival);
    auto* withoutBase = stand("without base", nullptr);
    tw.Frames(1);
    EXPECT_FALSE(atOwn->canInteraction);
    EXPECT_TRUE(atRival->canInteraction);
    EXPECT_FALSE(withoutBase->canInteraction);

    // A null player is accepted. The test creates no RewardedAD itself, yet one exists after this
    // call and carries the stand's base and id.
    atRival->Action(nullptr);
    EXPECT_TRUE(tw.log().Contains("Base Action called with player: null"));
    EXPECT_FALSE(atRival->canInteraction) << "one use only";
    ASSERT_TRUE(RewardedAD::KnownInstance());
    EXPECT_EQ(RewardedAD::KnownInstance()->base_zumbrel.Get(), rival);
    EXPECT_EQ(RewardedAD::KnownInstance()->rewardId, "open_laserWall");
}

// A reward volume of the hub asks for its ad when the real player walks in, never for a bot or
// anything untagged.
TEST(ShowRewardAdTriggerTest, OnlyTheRealPlayerWalkingInAsksForTheAd) {
    testing_support::TestWorld tw;
    tw->CreateGameObject("RewardedAD")->AddComponent<RewardedAD>();
    auto* volume = tw->CreateGameObject("RewardVolume")->AddComponent<services::ShowRewardAdTrigger>();
    volume->id = "99";
    // The Player component sits on the root and the collider on a child, so the trigger has to
    // find the player from the body part that touched it.
    auto walker = [&](const char* name, const char* tag, bool real) {
        GameObject* root = tw->CreateGameObject(name);
        root->tag = tag;
        root->AddComponent<hub::Player>()->thisRealPlayer = real;
        GameObject* body = tw->CreateGameObject("Body", root->transform());
        body->tag = tag;
        return body->AddComponent<BoxCollider>();
    };
    // The bot has the right tag but is not the real player; the crate is the reverse. Each fails
    // exactly one condition, so dropping either check would set the id.
    BoxCollider* bot = walker("Bot", "Player", false);
    BoxCollider* crate = walker("Crate", "Untagged", true);
    BoxCollider* real = walker("Player", "Player", true);
    tw.Frames(1);
    RewardedAD* rewarded = RewardedAD::KnownInstance();
    ASSERT_TRUE(rewarded);

    volume->OnTriggerEnter(*bot);
    volume->OnTriggerEnter(*crate);
    EXPECT_EQ(rewarded->rewardId, "");
    volume->OnTriggerEnter(*real);
    EXPECT_EQ(rewarded->rewardId, "99");
}
