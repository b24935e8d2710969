/*
 * Tests how carving obstacles cut holes into a baked mesh and give the ground back. The tests bake
 * a small scene, add an obstacle and run frames, since carving is done during frames and not at
 * the moment a field changes; then they look at path status, sampled points or a walking agent.
 * The fixture's world holds the navigation system, the obstacles and the log that they share. A
 * mesh has to be baked before the corridor helpers give meaningful answers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"
#include "tests/engine/navigation/NavTestScenes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace nav_test;

namespace {

class NavMeshObstacleTest : public ::testing::Test {
protected:
    NavMeshSystem& nav() { return tw->GetSystem<NavMeshSystem>(); }

    // A carving box standing on the floor across the corridor of TwoRoomsAndCorridor.
    NavMeshObstacle* CorridorBlock() {
        GameObject* go = tw->CreateGameObject("Block");
        go->transform()->SetPosition({0, 0.5f, 0});
        auto* obstacle = go->AddComponent<NavMeshObstacle>();
        // The 3 m along z overlaps the 2 m wide corridor by half a metre on both sides, so no gap
        // is left to slip through. Along x the block reaches from -0.5 to 0.5.
        obstacle->size = {1, 2, 3};
        obstacle->carving = true;
        return obstacle;
    }

    NavMeshPathStatus CorridorStatus() {
        NavMeshPath path;
        // The return value is dropped because a partial path also counts as a success; the status
        // is what tells an open corridor from a closed one.
        nav().CalculatePath({-6, 0, 0}, {6, 0, 0}, path);
        return path.status;
    }

    // Frames until the carving work is done (at most `max`).
    int SettleCarving(int max = 5) {
        for (int i = 1; i <= max; ++i) {
            // A frame runs before the first check, so that a change made just now is picked up
            // before the system is asked whether it is up to date.
            tw.Frames(1);
            if (nav().carvingUpToDate()) return i;
        }
        // Callers assert a result above 0, which turns this timeout into a failure.
        return -1;
    }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(NavMeshObstacleTest, CarvedBlockClosesTheCorridorUntilItIsSwitchedOff) {
    struct Row {
        const char* how;
        std::function<void(NavMeshObstacle*)> switchOff;
        std::function<void(NavMeshObstacle*)> switchOn;
    } rows[] = {
        {"carving flag", [](NavMeshObstacle* o) { o->carving = false; }, [](NavMeshObstacle* o) { o->carving = true; }},
        {"component enabled", [](NavMeshObstacle* o) { o->SetEnabled(false); }, [](NavMeshObstacle* o) { o->SetEnabled(true); }},
        {"object active", [](NavMeshObstacle* o) { o->gameObject()->SetActive(false); },
         [](NavMeshObstacle* o) { o->gameObject()->SetActive(true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        // Every row starts from a fresh mesh, and the block of the row before has been destroyed
        // by then, so the corridor is open again.
        ASSERT_TRUE(nav().Bake(TwoRoomsAndCorridor()));
        EXPECT_EQ(CorridorStatus(), NavMeshPathStatus::PathComplete);
        NavMeshObstacle* block = CorridorBlock();
        ASSERT_GT(SettleCarving(), 0);
        EXPECT_TRUE(block->isCarving());
        EXPECT_EQ(CorridorStatus(), NavMeshPathStatus::PathPartial);

        row.switchOff(block);
        ASSERT_GT(SettleCarving(), 0);
        EXPECT_FALSE(block->isCarving());
        EXPECT_EQ(CorridorStatus(), NavMeshPathStatus::PathComplete);

        row.switchOn(block);
        ASSERT_GT(SettleCarving(), 0);
        EXPECT_EQ(CorridorStatus(), NavMeshPathStatus::PathPartial);
        // The block is still carving when it is destroyed, so this checks that removal alone gives
        // the ground back.
        tw->Destroy(block->gameObject());
        ASSERT_GT(SettleCarving(), 0);
        EXPECT_EQ(CorridorStatus(), NavMeshPathStatus::PathComplete);
    }
}

TEST_F(NavMeshObstacleTest, AgentWaitsAtTheClosedCorridorAndWalksOnWhenItOpens) {
    ASSERT_TRUE(nav().Bake(TwoRoomsAndCorridor()));
    NavMeshAgent* agent = SpawnAgent(tw.world(), {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    tw.Frames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);

    // Closed while the agent is still in the first room: it replans and waits before the block.
    NavMeshObstacle* block = CorridorBlock();
    tw.Step(5.0f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(agent->hasPath());
    const float waitX = agent->transform()->GetPosition().x;
    // The block's near face is at x = -0.5 and the corridor begins at x = -2, so the agent has to
    // stop close to the block, neither inside it nor back in the middle of the room.
    EXPECT_LT(waitX, -0.5f);
    EXPECT_GT(waitX, -3.0f);

    // No new destination is set: the waiting agent has to notice the opening and replan by itself.
    block->carving = false;
    int frames = 0;
    // The frame cap ends the loop if the agent never arrives; the checks below then fail instead
    // of the test hanging.
    while (agent->hasPath() && frames < 60 * 10) {
        tw.Frames(1);
        ++frames;
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(FlatDistance(agent->transform()->GetPosition(), {8, 0, 0}), 0.1f);
}

TEST_F(NavMeshObstacleTest, MovedBlockTakesItsHoleAlong) {
    ASSERT_TRUE(nav().Bake(TwoRoomsAndCorridor()));
    NavMeshObstacle* block = CorridorBlock();
    ASSERT_GT(SettleCarving(), 0);
    EXPECT_EQ(CorridorStatus(), NavMeshPathStatus::PathPartial);
    // Inside the first room, but with its hole starting well above z = 0, so the straight line
    // used by CorridorStatus stays free.
    block->transform()->SetPosition({-6, 0.5f, 3});
    ASSERT_GT(SettleCarving(), 0);
    EXPECT_EQ(CorridorStatus(), NavMeshPathStatus::PathComplete);
    NavMeshHit hit;
    EXPECT_FALSE(nav().SamplePosition({-6, 0, 3}, 0.5f, hit));
}

TEST_F(NavMeshObstacleTest, HolesFollowTheShapeAndHeading) {
    // Points on the open floor inside and outside each obstacle's hole.
    struct Row {
        const char* what;
        // The capsule row uses the radius and the box rows use the size. Turned by 45 degrees, the
        // box's long axis points along (1, 0, 1): (2.1, 0, 2.1) is about 2.97 m out, within its 4
        // m half-length, while (-2.1, 0, 2.1) lies off its side.
        NavMeshObstacle::Shape shape;
        float yawDegrees;
        Vector3 carved, open;
    } rows[] = {
        // A 0.4 x 8 m box whose long side runs along its own +z.
        {"box along z", NavMeshObstacle::Shape::Box, 0, {0, 0, 3}, {3, 0, 0}},
        {"box turned 90", NavMeshObstacle::Shape::Box, 90, {3, 0, 0}, {0, 0, 3}},
        {"box turned 45", NavMeshObstacle::Shape::Box, 45, {2.1f, 0, 2.1f}, {-2.1f, 0, 2.1f}},
        {"capsule", NavMeshObstacle::Shape::Capsule, 0, {0.9f, 0, 0}, {2.2f, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
        GameObject* go = tw->CreateGameObject("Obstacle");
        go->transform()->SetPositionAndRotation({0, 0, 0}, math::Euler(0, row.yawDegrees, 0));
        auto* obstacle = go->AddComponent<NavMeshObstacle>();
        obstacle->shape = row.shape;
        obstacle->size = {0.4f, 2, 8};
        obstacle->radius = 1.0f;
        obstacle->carving = true;
        ASSERT_GT(SettleCarving(), 0);
        NavMeshHit hit;
        EXPECT_FALSE(nav().SamplePosition(row.carved, 0.2f, hit));
        EXPECT_TRUE(nav().SamplePosition(row.open, 0.2f, hit));
        tw->Destroy(go);
        // Lets the removal be processed before the next row bakes its own floor.
        tw.Frames(1);
    }
}

TEST_F(NavMeshObstacleTest, ObstaclesBeyondThePoolAreReported) {
    // Set before the bake, so that the mesh is built with room for a single obstacle.
    nav().settings().maxObstacles = 1;
    ASSERT_TRUE(nav().Bake(TwoRoomsAndCorridor()));
    NavMeshObstacle* first = CorridorBlock();
    NavMeshObstacle* second = CorridorBlock();
    tw.Frames(3);
    EXPECT_TRUE(first->isCarving());
    EXPECT_FALSE(second->isCarving());
    // One warning over three frames: the obstacle left out must not be reported again on each
    // frame.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "maxObstacles"), 1);
    // The pool slot freed by the first lets the second carve.
    first->carving = false;
    tw.Frames(3);
    EXPECT_TRUE(second->isCarving());
}
