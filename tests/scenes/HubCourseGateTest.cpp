// The course gate in the hub: three portals with their lock signs and level pages, the arrival
// point before it clear of every trigger, the walking lane x = -5 left free, and a walk into the
// pogo portal opening its page, walking out closing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_world/clouds/CloudSystem.h"
#include "hub_world/courses/LevelSelector.h"
#include "hub_world/courses/MissionManager.h"
#include "hub_world/courses/MissionPortal.h"
#include "scenes/GameScenes.h"
#include "scenes/HubCourseGate.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// Opens the whole hub afresh for each test, so a player moved or a page opened in one test does
// not carry over into the next.
class HubCourseGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(2));
        tw.Step(0.5f);
    }
    testing_support::TestWorld tw;
};

TEST_F(HubCourseGateTest, ThreePortalsStandInARowWithTheirPagesAndSigns) {
    const hub::MissionManager* manager = hub::MissionManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    // The size is asserted, not just expected, because the loop below indexes the list with 0 to
    // 2.
    ASSERT_EQ(manager->missionPortal.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const hub::MissionPortal* portal = manager->missionPortal[i].Get();
        ASSERT_NE(portal, nullptr);
        const Vector3 at = portal->transform()->GetPosition();
        EXPECT_NEAR(at.x, scenes::kCourseGatePortals[i].x, 1e-4f);
        EXPECT_NEAR(at.z, scenes::kCourseGatePortals[i].z, 1e-4f);
    }
    // Each sign is up exactly while its portal is locked; the umbrella portal opens at once.
    for (const auto& ref : manager->missionPortal) {
        const hub::MissionPortal* portal = ref.Get();
        ASSERT_NE(portal->_lockText.Get(), nullptr);
        EXPECT_EQ(portal->_lockText.Get()->activeSelf(), !portal->isUnlock);
    }
    EXPECT_TRUE(manager->missionPortal[2].Get()->isUnlock);
    std::vector<std::string> pages;
    // Passing true brings in inactive objects too; the pages are closed here, so a search of
    // active ones would miss them.
    for (const hub::LevelSelector* selector : tw->FindObjectsOfType<hub::LevelSelector>(true))
        pages.push_back(selector->gameObject()->name);
    // Sorted so that the comparison does not depend on the order in which the search returns the
    // pages; the expected names are in alphabetical order.
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (std::vector<std::string>{"BicycleSelector", "PogoSelector", "UmbrellaSelector"}));
    ASSERT_NE(hub::CloudSystem::instance.Get(), nullptr);
    EXPECT_EQ(hub::CloudSystem::instance.Get()->clouds().size(), 40u);
}

TEST_F(HubCourseGateTest, TheArrivalPointAndTheLaneStayClearOfTriggers) {
    // Counts the trigger colliders touching a box given by its centre and half extents; solid
    // colliders are passed over.
    auto triggersAt = [this](const Vector3& centre, const Vector3& half) {
        int n = 0;
        for (engine::Collider* c : engine::Physics::OverlapBox(tw.world(), centre, half))
            if (c->isTrigger()) ++n;
        return n;
    };
    // Raised by 1 with a half height of 1, the box covers a standing body: from the arrival point
    // up to 2 above it, and 0.5 to each side.
    EXPECT_EQ(triggersAt(scenes::kCourseGateArrival + Vector3{0, 1, 0}, {0.5f, 1, 0.5f}), 0);
    // The box spans x from -5.4 to -4.6, y from 0.3 to 2.1 and z from 0 to 55. Its bottom at 0.3
    // keeps a floor at height 0 out of the result. Unlike the arrival check, solid colliders count
    // here as well as triggers.
    const std::vector<engine::Collider*> lane = engine::Physics::OverlapBox(tw.world(), {-5, 1.2f, 27.5f}, {0.4f, 0.9f, 27.5f});
    for (engine::Collider* c : lane) ADD_FAILURE() << "in the lane: " << c->gameObject()->name;
}

TEST_F(HubCourseGateTest, WalkingIntoThePogoPortalOpensItsPageAndLeavingClosesIt) {
    hub::Player* player = nullptr;
    // The hub's bots carry the same component, so the flag picks out the one the player controls.
    for (hub::Player* p : tw->FindObjectsOfType<hub::Player>())
        if (p->thisRealPlayer) player = p;
    ASSERT_NE(player, nullptr);
    // Starts 4 short of the portal, so that the closed page is seen before the player enters and
    // the later opening is a real change.
    player->TeleportPlayer(scenes::kCourseGatePortals[0] + Vector3{0, 0, -4});
    tw.Step(0.2f);
    engine::GameObject* page = nullptr;
    for (hub::LevelSelector* selector : tw->FindObjectsOfType<hub::LevelSelector>(true))
        if (selector->gameObject()->name == "PogoSelector") page = selector->gameObject();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->activeSelf());
    player->TeleportPlayer(scenes::kCourseGatePortals[0]);
    tw.Step(0.3f);
    EXPECT_TRUE(page->activeSelf());
    player->TeleportPlayer(scenes::kCourseGatePortals[0] + Vector3{0, 0, -5});
    tw.Step(0.3f);
    EXPECT_FALSE(page->activeSelf());
}

}  // namespace
