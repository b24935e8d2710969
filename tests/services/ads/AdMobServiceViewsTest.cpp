/*
 * Plays banner and MREC calls against an ad service that runs in a simulated world and network,
 * then checks which view exists, whether it is visible and where it sits. Time moves only when a
 * test steps the harness, so a show or destroy is followed by frames or seconds before its outcome
 * is read. Pausing and resuming the app opens an unsafe window in which view work is put off, and
 * several tests rely on that. The network keeps its own list of views, which tells a view the
 * service has merely let go of from one that is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/BannerView.h"
#include "services/ads/AdMobService.h"
#include "tests/services/AdHarness.h"

using namespace engine;
using ads_testing::AdHarness;
using ads_testing::QuickConfig;
using services::AdMobService;

namespace {

class AdMobServiceViewsTest : public ::testing::Test {
protected:
    AdMobServiceViewsTest() : h(QuickConfig()) {
        // Banner calls made before the service is ready would not run their normal course, so the
        // wait needs both conditions and gives up after 10 s. ads() is tested first because the
        // other two calls go through it.
        EXPECT_TRUE(h.RunUntil([this] { return h.ads() && h.ads()->adsInitialized() && h.ads()->CanTouchBannerAds(); }, 10));
    }

    // Steps until the show sequence has shown the banner; false after 2 s.
    bool BannerShown() {
        return h.RunUntil([this] { return h.ads()->bannerView() && h.ads()->bannerView()->visible(); }, 2);
    }
    int NetworkViews() { return int(h.net().views().size()); }

    AdHarness h;
};

TEST(AdaptiveWidthTest, HalfToEvenWithAFloorOf200) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        float width, dpi;
        int dp;
    };
    // The width is px * 160 / dpi, with ties going to the even number: 601 at 320 gives 300.5 and
    // so 300, 603 gives 301.5 and so 302. 480 at 480 gives 160, which is raised to 200. A dpi of
    // zero or less acts like 160, so 700 stays 700. A NaN in either place, or an infinite width,
    // ends at 200.
    const Row rows[] = {
        {601, 320, 300}, {603, 320, 302}, {1080, 420, 411}, {480, 480, 200}, {700, 0, 700},
        {700, -5, 700},  {402, 320, 201}, {nan, 320, 200},  {700, nan, 200}, {inf, 160, 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << " px at " << row.dpi << " dpi");
        EXPECT_EQ(AdMobService::AdaptiveWidthDp(row.width, row.dpi), row.dp);
    }
}

TEST_F(AdMobServiceViewsTest, AViewIsMadeOnceAndKeepsItsFirstPosition) {
    h.ads()->ShowBanner(AdPosition::Top);
    ASSERT_TRUE(BannerShown());
    const BannerView* first = h.ads()->bannerView();
    // Hiding keeps the view alive, so `first` can still be read and the next show reuses it. The
    // position is taken at creation, so the later Bottom has no effect.
    h.ads()->HideBanner();
    EXPECT_FALSE(first->visible());
    h.ads()->ShowBanner(AdPosition::Bottom);
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(h.ads()->bannerView(), first);
    EXPECT_EQ(first->position(), AdPosition::Top);
    EXPECT_EQ(h.log().Count(LogLevel::Info, "[AdMob] BannerView created"), 1);

    h.ads()->ShowMREC(AdPosition::BottomRight);
    ASSERT_TRUE(h.RunUntil([this] { return h.ads()->mrecView() && h.ads()->mrecView()->visible(); }, 2));
    EXPECT_EQ(h.ads()->mrecView()->size(), (AdSize{300, 250}));
}

TEST_F(AdMobServiceViewsTest, OnlyTheNewestQueuedShowSurvivesAndAStillUnsafeOneIsDropped) {
    h.world().SendApplicationPause(true);
    h.world().SendApplicationPause(false);
    h.ads()->ShowBanner(AdPosition::Top);
    h.Step(1);
    // Counted from the resume, this show is due at 1 + 3 = 4 s. The step below stops at 3.5 s, and
    // the 2 s of BannerShown cover the rest.
    h.ads()->QueueBannerShow(AdPosition::Bottom, 3);  // replaces the first queued banner show
    // QueueBannerShow does not write this line itself, so the count stays at the one from
    // ShowBanner.
    EXPECT_EQ(h.log().Count(LogLevel::Info, "[AdMob] Banner show delayed due to lifecycle unsafe window."), 1);
    h.Step(2.5f);
    EXPECT_EQ(h.ads()->bannerView(), nullptr) << "the replaced show would have run by now";
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(h.ads()->bannerView()->position(), AdPosition::Bottom);

    // The MREC's queued show comes due while the app is paused again: dropped, not queued again.
    h.world().SendApplicationPause(true);
    h.world().SendApplicationPause(false);
    h.ads()->ShowMREC(AdPosition::BottomRight);
    h.Step(2);
    // The queued show falls due between 2 and 4 s after the call, inside this pause. The 5 s after
    // the resume leave room for another try, and the log count of 1 shows that none was queued.
    h.world().SendApplicationPause(true);
    h.Step(2);
    h.world().SendApplicationPause(false);
    h.Step(5);
    EXPECT_EQ(h.ads()->mrecView(), nullptr);
    EXPECT_EQ(h.log().Count(LogLevel::Info, "[AdMob] MREC show delayed due to lifecycle unsafe window."), 1);
}

TEST_F(AdMobServiceViewsTest, APostponedDestroyIsTriedOnceMore) {
    h.ads()->ShowBanner(AdPosition::Top);
    ASSERT_TRUE(BannerShown());
    h.world().SendApplicationPause(true);
    h.Step(0.5f);
    h.ads()->DestroyBanner();
    EXPECT_TRUE(h.log().Contains("[AdMob] Banner destroy delayed due to lifecycle."));
    h.Step(2.1f);  // still in the background: dropped
    h.world().SendApplicationPause(false);
    // The single retry was used up during the pause, so even 6 s in the foreground do not remove
    // the view and a new DestroyBanner is needed.
    h.Step(6);
    ASSERT_NE(h.ads()->bannerView(), nullptr);

    h.ads()->DestroyBanner();
    h.Frames(1);
    EXPECT_EQ(h.ads()->bannerView(), nullptr) << "detached at once";
    // The service forgets the view in the first frame, but the network's view takes a few more to
    // go.
    h.Frames(3);
    EXPECT_EQ(NetworkViews(), 0);
}

TEST_F(AdMobServiceViewsTest, ADestroyBeforeTheCreationStepStillEndsWithANewViewAndOneAfterItShowsNothing) {
    // Before: the show sequence has not reached its creation step yet.
    h.ads()->ShowBanner(AdPosition::Top);
    // One frame starts the sequence without making a view, so the destroy finds nothing to remove
    // and does not cancel the show.
    h.Frames(1);
    h.ads()->DestroyBanner();
    ASSERT_TRUE(BannerShown());

    // After: the view exists and its show is one frame away.
    h.ads()->HideBanner();
    h.ads()->ShowBanner(AdPosition::Top);
    ASSERT_TRUE(h.RunUntil([this] { return !h.ads()->isBannerOperationInProgress() || h.ads()->bannerView()->visible(); }, 2));
    h.ads()->DestroyBanner();
    // The pending show has to notice that its view is gone: a second later neither the service nor
    // the network holds one.
    h.Step(1);
    EXPECT_EQ(h.ads()->bannerView(), nullptr);
    EXPECT_EQ(NetworkViews(), 0);
}

TEST_F(AdMobServiceViewsTest, ThreeSceneLoadsRemoveTheViewsOnce125sAfterTheLast) {
    h.ads()->ShowMREC(AdPosition::BottomRight);
    ASSERT_TRUE(h.RunUntil([this] { return h.ads()->mrecView() != nullptr; }, 2));
    // Each load restarts the wait. At the first check 1.7 s have passed since the first load and
    // 1.4 s since the second, so a wait counted from either would already have removed the view.
    for (int i = 0; i < 3; ++i) {
        h.world().LoadScene(2);
        h.Step(0.3f);
    }
    h.Step(0.8f);  // 1.1 s after the last load
    EXPECT_NE(h.ads()->mrecView(), nullptr) << "removed before 1.25 s after the last load";
    h.Step(0.4f);
    EXPECT_EQ(h.ads()->mrecView(), nullptr);
}

TEST_F(AdMobServiceViewsTest, AViewsRevenueIsReportedWhileItIsBeingDestroyed) {
    // Set before ShowBanner, so that the load it starts is still pending when the view first
    // exists.
    h.net().config().load(AdFormat::Banner).seconds = 0.05;
    h.ads()->ShowBanner(AdPosition::Top);
    ASSERT_TRUE(h.RunUntil([this] { return h.ads()->bannerView() != nullptr; }, 2));
    h.ads()->DestroyBanner();  // the load's paid event comes during the three destroy frames
    h.Step(0.5f);
    const auto& journal = h.world().GetSystem<AttributionSdk>().journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["extras"]["ad_type"], "banner");
    EXPECT_EQ(journal[0]["currency"], "USD");
}

}  // namespace
