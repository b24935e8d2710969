// Small world components: a target switched by the watcher's distance, and triggers that only the
// real player opens things with.
#include "engine/core/GameObject.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/world/DistanceActivator.h"
#include "zumbrel_mode/world/FixCameraPoint.h"
#include "zumbrel_mode/world/PageOpenTrigger.h"
#include "zumbrel_mode/world/TabController.h"

namespace zumbrel_test {
namespace {

using zumbrel::DistanceActivator;
using zumbrel::OpenGOInTrigger;

// The steps bracket the switching distance: 10 still counts as near, 10.5 does not. Their order
// matters, because 30 in the first step leaves the target on, while 25 in the last, after the
// watcher has been near, turns it off.
TEST(DistanceActivatorTest, TheTargetFollowsTheWatchersDistanceFromTheFirstTimeItComesNear) {
    testing_support::TestWorld tw;
    tw->BeginBuild();
    engine::GameObject* watcher = tw->CreateGameObject("Watcher");
    auto* activator = tw->CreateGameObject("Activator")->AddComponent<DistanceActivator>();
    engine::GameObject* target = tw->CreateGameObject("Target");
    activator->targetObject = target;
    tw->EndBuild();
    activator->player = watcher->transform();
    struct Step {
        float distance;
        bool targetOn;
    };
    // The target starts on, taken as off: it stays on until the watcher has been near and left.
    const Step steps[] = {{30, true}, {10, true}, {10.5f, false}, {10, true}, {9, true}, {25, false}};
    for (const Step& s : steps) {
        // A failed step then reports the distance it was run at.
        SCOPED_TRACE(s.distance);
        watcher->transform()->SetPosition({s.distance, 0, 0});
        // Each step gets exactly one frame, so the switch has to happen in the frame right after
        // the move.
        tw.Frames(1);
        EXPECT_EQ(target->activeSelf(), s.targetOn);
    }
}

TEST(FixCameraPointTest, ThePointFollowsHorizontallyAndKeepsItsHeight) {
    testing_support::TestWorld tw;
    tw->BeginBuild();
    engine::GameObject* followed = tw->CreateGameObject("Followed");
    auto* fix = tw->CreateGameObject("Point")->AddComponent<zumbrel::FixCameraPoint>();
    tw->EndBuild();
    fix->transform()->SetPosition({0, 4, 0});
    fix->_point = followed->transform();
    // The followed height of -7 differs from the point's own 4, so a copied height would fail; x
    // and z must come over as 3 and 5.
    followed->transform()->SetPosition({3, -7, 5});
    tw.Frames(1);
    EXPECT_EQ(fix->transform()->GetPosition(), (Vector3{3, 4, 5}));
}

TEST(TabControllerTest, ATabGoesToItsSiblingIndex) {
    testing_support::TestWorld tw;
    engine::GameObject* bar = tw->CreateGameObject("Tabs");
    std::vector<engine::GameObject*> tabs;
    for (int i = 0; i < 3; ++i) tabs.push_back(tw->CreateGameObject("Tab", bar->transform()));
    auto* controller = bar->AddComponent<zumbrel::TabController>();
    controller->tabCount = 2;
    // The tab starts first among three children and must end at index 2, the place tabCount names
    // here and the last one under the bar.
    controller->SetTabFront(tabs[0]);
    EXPECT_EQ(tabs[0]->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(bar->transform()->GetChild(2), tabs[0]->transform());
    // No expectation follows: a null tab only has to be accepted without a crash.
    controller->SetTabFront(nullptr);
}

class OpenTriggerTest : public ZumbrelModeTest {
protected:
    // Set in the constructor, so the flag is in place before a test body calls Build().
    OpenTriggerTest() { withBot = true; }
};

TEST_F(OpenTriggerTest, OnlyTheRealPlayerOpensAnObject) {
    OpenGOInTrigger* trigger = nullptr;
    engine::GameObject* page = nullptr;
    // The callback has to be assigned before Build(). It fills the two locals through references,
    // so they stay null until then.
    extraBuild = [&](engine::World& w) {
        trigger = w.CreateGameObject("Trigger")->AddComponent<OpenGOInTrigger>();
        page = w.CreateGameObject("Page");
        page->SetActive(false);
        trigger->pageGo = page;
    };
    Build();
    // The bot goes first: once the player has opened the page, a later bot call could no longer
    // show that it opens nothing.
    trigger->OnTriggerEnter(*bot->GetComponent<engine::CharacterController>());
    EXPECT_FALSE(page->activeSelf());
    trigger->OnTriggerEnter(*player->GetComponent<engine::CharacterController>());
    EXPECT_TRUE(page->activeSelf());
}

}  // namespace
}  // namespace zumbrel_test
