// Small world components: a target switched by the watcher's distance, and triggers that only the
// real player opens things with.
#include "engine/core/GameObject.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/world/DistanceActivator.h"
#include "zumbrel_mode/world/PageOpenTrigger.h"

namespace zumbrel_test {
namespace {

using zumbrel::DistanceActivator;
using zumbrel::OpenGOInTrigger;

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
        SCOPED_TRACE(s.distance);
        watcher->transform()->SetPosition({s.distance, 0, 0});
        tw.Frames(1);
        EXPECT_EQ(target->activeSelf(), s.targetOn);
    }
}

class OpenTriggerTest : public ZumbrelModeTest {
protected:
    OpenTriggerTest() { withBot = true; }
};

TEST_F(OpenTriggerTest, OnlyTheRealPlayerOpensAnObject) {
    OpenGOInTrigger* trigger = nullptr;
    engine::GameObject* page = nullptr;
    extraBuild = [&](engine::World& w) {
        trigger = w.CreateGameObject("Trigger")->AddComponent<OpenGOInTrigger>();
        page = w.CreateGameObject("Page");
        page->SetActive(false);
        trigger->pageGo = page;
    };
    Build();
    trigger->OnTriggerEnter(*bot->GetComponent<engine::CharacterController>());
    EXPECT_FALSE(page->activeSelf());
    trigger->OnTriggerEnter(*player->GetComponent<engine::CharacterController>());
    EXPECT_TRUE(page->activeSelf());
}

}  // namespace
}  // namespace zumbrel_test
