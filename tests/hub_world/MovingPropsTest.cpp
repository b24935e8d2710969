// The moving props and platforms: the forth-and-back curve, the platform cycles, the waypoint legs,
// a real rider carried on the physics world (once, exactly with the platform, and let go when the
// platform is switched off or destroyed), the Ferris wheel's upright cabins and the hover grow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerState.h"
#include "hub_world/props/MovingProps.h"
#include "hub_world/props/PlatformPhysics.h"
#include "hub_world/props/PlatformPhysicsModern.h"
#include "hub_world/props/SmallProps.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

TEST(MovingPropsTest, ForthAndBackEasesBySmoothFactor) {
    const struct {
        float progress, smooth, eased;
    } cases[] = {
        {0.25f, 0, 0.25f},       {0.25f, 1, 0.15625f},  {0.25f, 0.5f, 0.2265625f}, {0.5f, 0.5f, 0.5f},
        {-0.2f, 0.5f, 0},        {1.3f, 0.5f, 1},       {0.75f, 2, 0.84375f},  // factor clamped to 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR(hub::EasedProgress(c.progress, c.smooth), c.eased, 1e-6f) << c.progress << " / " << c.smooth;
}

TEST(MovingPropsTest, ForthAndBackTravelsItsDistanceAndTurnsAtTheEnds) {
    testing_support::TestWorld tw;
    engine::GameObject* go = tw->CreateGameObject("Slider");
    go->transform()->SetPosition({1, 0, 0});
    go->transform()->SetEulerAngles({0, 90, 0});  // its forward is +x
    auto* mover = go->AddComponent<hub::MoveForwardBack>();
    mover->moveDistance = 4;
    mover->moveSpeed = 2;
    mover->smoothFactor = 0;
    // The end point is 1 + 4 = 5 on x. At 2 m a second the first full second brings the slider
    // from 1 to about 3; the tolerance of 0.1 takes in the extra frame run here.
    tw.Frames(1);
    tw.Step(1.0f);
    EXPECT_NEAR(go->transform()->GetPosition().x, 3.0f, 0.1f);
    // 2.5 s at 2 m a second is 5 m of path: 4 m out to x = 5, then 1 m back to x = 4.
    tw.Step(1.5f);  // past the end: on the way back
    EXPECT_FALSE(mover->movingForward);
    EXPECT_NEAR(go->transform()->GetPosition().x, 4.0f, 0.1f);
    EXPECT_NEAR(mover->endPosition.x, 5.0f, 1e-4f);
}

// The travel time is the whole round trip, not one way: with 4 s the far end (1) comes at 2 s and
// the start (0) again at 4 s.
TEST(MovingPropsTest, PlatformCycleRunsThereAndBackOncePerTravelTime) {
    EXPECT_NEAR(hub::PlatformCycle(0, 4), 0, 1e-6f);
    EXPECT_NEAR(hub::PlatformCycle(1, 4), 0.5f, 1e-6f);
    EXPECT_NEAR(hub::PlatformCycle(2, 4), 1, 1e-6f);
    EXPECT_NEAR(hub::PlatformCycle(4, 4), 0, 1e-6f);
}

// A kinematic platform: unit-scale root with its solid box and body, a rider trigger over it.
engine::GameObject* Platform(engine::World& world, Vector3 at) {
    engine::GameObject* go = world.CreateGameObject("Platform");
    go->transform()->SetPosition(at);
    go->layer = scenes::prefabs::kHubGroundLayer;
    go->AddComponent<engine::BoxCollider>()->SetSize({4, 0.5f, 4});
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Kinematic, so gravity and contacts do not push the platform and its position comes from the
    // component under test.
    body->SetIsKinematic(true);
    // The slab's top face is 0.25 above the root. The zone is centred 1 above it and 1.6 high, so
    // it spans 0.2 to 1.8 and overlaps the slab by 0.05: feet resting on the top are inside it. It
    // is a separate child because the root's own collider has to stay solid.
    engine::GameObject* top = world.CreateGameObject("RiderZone", go->transform());
    top->transform()->SetLocalPosition({0, 1, 0});
    auto* zone = top->AddComponent<engine::BoxCollider>();
    zone->SetSize({4, 1.6f, 4});
    zone->SetIsTrigger(true);
    return go;
}

TEST(MovingPropsTest, AVerticalPairAloneMovesOnlyUpAndDown) {
    testing_support::TestWorld tw;
    engine::GameObject* go = Platform(tw.world(), {3, 1, -2});
    auto* platform = go->AddComponent<hub::PlatformPhysics>();
    platform->startPointY = 1;
    platform->endPointY = 5;
    platform->travelTime = 4;
    tw.Frames(1);
    // The height is 1 + 4 * cycle. The cycle is 0.5 both at 1 s, rising, and at 3 s, falling, so y
    // is 3 at both times.
    for (const auto& [time, y] : std::vector<std::pair<double, float>>{{0, 1}, {1, 3}, {2, 5}, {3, 3}}) {
        const Vector3 p = platform->PositionAt(time);
        EXPECT_NEAR(p.x, 3, 1e-5f) << time;
        EXPECT_NEAR(p.z, -2, 1e-5f) << time;
        EXPECT_NEAR(p.y, y, 1e-4f) << time;
    }
    tw.Step(2.0f);
    EXPECT_NEAR(go->transform()->GetPosition().y, 5, 0.05f);
    EXPECT_NEAR(go->transform()->GetPosition().x, 3, 1e-4f);
}

// Each pass lacks one requirement: the first has a travel time of 4 but no Rigidbody, the second a
// Rigidbody but a travel time of 0. With both present, 1 s of a 4 s round trip would put x at 5,
// so x = 0 shows that nothing moved.
TEST(MovingPropsTest, APlatformWithoutBodyOrTravelTimeStaysStillWithAnError) {
    for (bool body : {false, true}) {
        testing_support::TestWorld tw;
        engine::GameObject* go = body ? Platform(tw.world(), {0, 1, 0}) : tw->CreateGameObject("Bare");
        auto* platform = go->AddComponent<hub::PlatformPhysics>();
        platform->startPoint = Vector3{0, 0, 0};
        platform->endPoint = Vector3{10, 0, 0};
        platform->travelTime = body ? 0 : 4;
        tw.Step(1.0f);
        // Exactly one error after a full second of frames: the problem is reported once, not on
        // every update.
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "[PlatformPhysics]"), 1) << body;
        EXPECT_NEAR(go->transform()->GetPosition().x, 0, 1e-5f) << body;
    }
}

TEST(MovingPropsTest, WaypointLegsFollowInOrderWithoutJumps) {
    testing_support::TestWorld tw;
    engine::GameObject* go = Platform(tw.world(), {0, 1, 0});
    auto* platform = go->AddComponent<hub::PlatformPhysicsModern>();
    platform->waypoints = {{0, 1, 0}, {6, 1, 0}, {6, 1, 6}};
    platform->travelTime = 1;
    tw.Frames(1);
    std::vector<int> legs;
    Vector3 last = go->transform()->GetPosition();
    float biggest = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        tw.Frames(1);
        const Vector3 p = go->transform()->GetPosition();
        // The largest move between two frames is kept because a jump could fall on any frame, and
        // a check of the final position would miss it.
        biggest = std::max(biggest, glm::length(p - last));
        last = p;
        // Repeats are dropped, so legs holds the order in which the index changed. Index 0 coming
        // again after 2 shows that the route is a loop.
        if (legs.empty() || legs.back() != platform->currentWaypointIndex) legs.push_back(platform->currentWaypointIndex);
    }
    // 6 m a second (0.12 m a physics step), round a corner a little more: never a jump of a leg.
    EXPECT_LT(biggest, 0.4f);
    ASSERT_GE(legs.size(), 4u);
    EXPECT_EQ((std::vector<int>(legs.begin(), legs.begin() + 4)), (std::vector<int>{0, 1, 2, 0}));
}

TEST(MovingPropsTest, FerrisWheelCabinsStayUpright) {
    testing_support::TestWorld tw;
    engine::GameObject* wheel = tw->CreateGameObject("Wheel");
    wheel->AddComponent<hub::FerrisWheel>()->rotationAxis = {0, 0, 1};
    engine::GameObject* cabin = tw->CreateGameObject("Cabin", wheel->transform());
    cabin->transform()->SetLocalPosition({0, 5, 0});
    tw.Frames(1);
    for (int i = 0; i < 4; ++i) {
        tw.Step(2.0f);
        // A child inherits its parent's turn, so the cabin's world rotation stays at identity only
        // if the wheel's turn is cancelled on it. The loop looks at four different moments of the
        // turn.
        EXPECT_LT(engine::math::Angle(cabin->transform()->GetRotation(), engine::math::kIdentity), 0.01f);
    }
    // Without this check a wheel that stands still would pass the loop above.
    EXPECT_GT(engine::math::Angle(wheel->transform()->GetRotation(), engine::math::kIdentity), 100.0f);
}

TEST(MovingPropsTest, HoverGrowReturnsToItsRecordedSizeAndStops) {
    testing_support::TestWorld tw;
    engine::GameObject* go = tw->CreateGameObject("Button");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 50});
    go->AddComponent<engine::Image>();
    auto* grow = go->AddComponent<hub::IncreaseObject>();
    grow->_newSize = {120, 60};
    tw.Frames(1);
    grow->SetEnterCursor(true);
    tw.Step(1.0f);
    EXPECT_NEAR(go->GetComponent<engine::RectTransform>()->sizeDelta().x, 120, 0.1f);
    grow->SetEnterCursor(false);
    tw.Step(2.0f);
    // The tolerance is a hundred times tighter than on the way up: the width has to land on the
    // recorded 100, not just come close to it.
    EXPECT_NEAR(go->GetComponent<engine::RectTransform>()->sizeDelta().x, 100, 1e-3f);
}

// Shares one ride between the tests below: each calls RidePlatform first and asserts onPlatform,
// since letting go proves nothing if the rider was never picked up.
class PlatformRideTest : public hub_test::HubCharacterFixture {
protected:
    // A platform 2 m to the side sliding along +x, and the real player standing on it.
    hub::PlatformPhysics* RidePlatform() {
        BuildStage();
        tw->BeginBuild();
        platformObject = Platform(tw.world(), {0, 0.25f, 6});
        auto* platform = platformObject->AddComponent<hub::PlatformPhysics>();
        platform->startPoint = Vector3{0, 0, 6};
        platform->endPoint = Vector3{8, 0, 6};
        platform->travelTime = 8;
        tw->EndBuild();
        rig.player->TeleportPlayer(Vector3{0, 0.6f, 6});
        // Half a second lets the player drop onto the slab and enter the rider zone. The far end
        // is reached at 4 s of the 8 s round trip, so the platform is still on its way out.
        tw.Step(0.5f);
        return platform;
    }
    engine::GameObject* platformObject = nullptr;
};

TEST_F(PlatformRideTest, TheRiderMovesOnceExactlyWithThePlatform) {
    hub::PlatformPhysics* platform = RidePlatform();
    ASSERT_TRUE(state().onPlatform);
    EXPECT_EQ(rig.root->transform()->GetParent(), platformObject->transform());
    EXPECT_TRUE(tw.log().Contains("Player entered platform"));
    const Vector3 p0 = platformObject->transform()->GetPosition();
    const Vector3 r0 = Position();
    tw.Step(1.5f);
    const Vector3 moved = platformObject->transform()->GetPosition() - p0;
    EXPECT_GT(moved.x, 0.5f);
    // Both moves are measured from the same moment. A rider moved twice, by its parent and again
    // by the platform's velocity, would be off by the whole of moved.x, which is over 0.5 and far
    // outside 0.05.
    EXPECT_NEAR((Position() - r0).x, moved.x, 0.05f);
    EXPECT_NEAR(platform->platformVelocity.z, 0, 1e-4f);
}

TEST_F(PlatformRideTest, SwitchedOffThePlatformLetsItsRiderGo) {
    RidePlatform();
    ASSERT_TRUE(state().onPlatform);
    platformObject->SetActive(false);
    tw.Frames(1);
    EXPECT_EQ(rig.root->transform()->GetParent(), nullptr);
    EXPECT_FALSE(state().onPlatform);
}

// The rider is a child of the platform, and destroying a parent takes its children along, so the
// player survives only if it is detached first.
TEST_F(PlatformRideTest, DestroyedThePlatformLetsItsRiderGoAlive) {
    RidePlatform();
    ASSERT_TRUE(state().onPlatform);
    engine::Ref<engine::GameObject> player(rig.root);
    tw->Destroy(platformObject);
    tw.Frames(1);
    // Asserted before rig.root is used again: if the player had gone with the platform, that raw
    // pointer would dangle.
    ASSERT_TRUE(player);
    EXPECT_EQ(rig.root->transform()->GetParent(), nullptr);
    EXPECT_FALSE(state().onPlatform);
    // Two more frames catch a destruction that arrives late.
    tw.Frames(2);
    EXPECT_TRUE(player);
}

}  // namespace
