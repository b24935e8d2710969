/*
 * Sends NavMeshAgents on whole walks over small baked scenes and checks where they end up, how
 * fast they move and what they report on the way. The usual order is to bake the mesh, spawn the
 * agent, set a destination and step frames until hasPath turns false. A destination is only a
 * request at first; the route exists after the next frame. Baking must come before spawning,
 * because an agent is placed on the mesh when it is enabled. Positions are compared with
 * tolerances, since they come from a stepped simulation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "tests/engine/navigation/NavTestScenes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace nav_test;

namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    // Looked up from tw at each call, so it does not depend on the order of the members.
    NavMeshSystem& nav() { return tw->GetSystem<NavMeshSystem>(); }

    // Steps frames until `done` holds or `maxFrames` ran; the frames used, or -1.
    template <class F>
    int RunUntil(int maxFrames, F&& done) {
        // The condition is called once after every frame, so the tests also use it to watch values
        // along the way, such as the closest distance so far.
        for (int i = 1; i <= maxFrames; ++i) {
            tw.Frames(1);
            if (done()) return i;
        }
        // -1 lets callers tell a timeout from an arrival with ASSERT_GT(frames, 0).
        return -1;
    }

    testing_support::TestWorld tw;
};

Vector3 Pos(const NavMeshAgent* a) { return a->transform()->GetPosition(); }

}  // namespace

TEST_F(NavMeshAgentTest, ReachesTargetAroundTheWallWithinStoppingDistance) {
    ASSERT_TRUE(nav().Bake(RoomWithWall()));
    NavMeshAgent* agent = SpawnAgent(tw.world(), {0, 0, -5});
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 target{0, 0, 5};
    ASSERT_TRUE(agent->SetDestination(target));
    // Planning happens in the next frame. Until then there is no route, and the remaining distance
    // is infinite rather than 0, so a check for "close enough" cannot succeed too early.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));

    tw.Frames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // A second path, planned from where the agent now stands, serves as an independent measure of
    // the remaining distance.
    NavMeshPath path;
    ASSERT_TRUE(nav().CalculatePath(Pos(agent), target, path));
    EXPECT_NEAR(agent->remainingDistance(), path.Length(), 0.5f);

    Vector3 last = Pos(agent);
    bool facedMotion = false;
    const int frames = RunUntil(60 * 10, [&] {
        const Vector3 p = Pos(agent);
        // True on the frame in which the agent crosses z = 0. At that moment it has to be at least
        // 6 m out to the side, which means it went around the wall.
        if ((last.z < 0) != (p.z < 0)) {
            EXPECT_GE(std::fabs(p.x), 6.0f) << "walked through the wall";
        }
        // Facing is judged only above 2 m/s, because the direction of a very small velocity says
        // little. One frame with a dot product over 0.95, within about 18 degrees, is enough.
        if (math::Magnitude(agent->velocity()) > 2.0f)
            facedMotion |= glm::dot(agent->transform()->Forward(), math::Normalized(agent->velocity())) > 0.95f;
        last = p;
        return !agent->hasPath();
    });
    ASSERT_GT(frames, 0) << "did not arrive";
    // 16 m at 3.5 m/s take about 4.6 s or 274 frames, so arriving in 240 or fewer would mean a
    // shortcut or a jump.
    EXPECT_GT(frames, 60 * 4);  // about 16 m at 3.5 m/s
    EXPECT_LE(FlatDistance(Pos(agent), target), 0.5f + 0.05f);
    EXPECT_LE(agent->remainingDistance(), 0.5f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(facedMotion);
    // A further second shows that the agent comes to rest near the target and does not drift on.
    tw.Step(1.0f);
    EXPECT_LT(math::Magnitude(agent->velocity()), 0.01f);
    EXPECT_LE(FlatDistance(Pos(agent), target), 0.6f);
}

TEST_F(NavMeshAgentTest, AgentsWalkingTowardsEachOtherKeepApart) {
    ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
    NavMeshAgent* a = SpawnAgent(tw.world(), {-5, 0, 0}, "A");
    // The offset of 0.1 in z keeps the two from meeting exactly head-on.
    NavMeshAgent* b = SpawnAgent(tw.world(), {5, 0, 0.1f}, "B");
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    ASSERT_TRUE(b->SetDestination({-5, 0, 0}));
    // Starts at infinity so that the first frame's distance replaces it.
    float closest = INFINITY;
    const int frames = RunUntil(60 * 10, [&] {
        closest = std::min(closest, FlatDistance(Pos(a), Pos(b)));
        return !a->hasPath() && !b->hasPath();
    });
    ASSERT_GT(frames, 0) << "did not both arrive";
    // Full separation would be 1.0, the sum of the radii; the bound accepts an overlap of up to
    // 0.2 while they squeeze past.
    EXPECT_GE(closest, 0.8f);  // radii 0.5 + 0.5
    EXPECT_LT(FlatDistance(Pos(a), {5, 0, 0}), 0.1f);
    EXPECT_LT(FlatDistance(Pos(b), {-5, 0, 0}), 0.1f);
}

TEST_F(NavMeshAgentTest, EnablingAndWarpingSnapToTheMesh) {
    ASSERT_TRUE(nav().Bake({Floor(10, 10)}));
    // Spawned 1.5 m above the floor: near enough to be placed on it, with x and z kept.
    NavMeshAgent* agent = SpawnAgent(tw.world(), {1, 1.5f, 1});
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).x, 1, 0.01f);
    EXPECT_NEAR(Pos(agent).y, 0, 0.15f);

    // Warp lands on the mesh, with the object raised by baseOffset, and drops the route.
    agent->baseOffset = 1.0f;
    // This request is still waiting to be planned when the warp comes, so the warp must drop it as
    // well as any finished route.
    ASSERT_TRUE(agent->SetDestination({-3, 0, -3}));
    ASSERT_TRUE(agent->Warp({2, 1.5f, 2}));
    EXPECT_NEAR(Pos(agent).x, 2, 0.01f);
    // Floor height 0 plus the baseOffset of 1.
    EXPECT_NEAR(Pos(agent).y, 1, 0.15f);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Had the dropped destination survived, ten frames would be enough for the agent to start
    // walking away.
    tw.Frames(10);
    EXPECT_LT(FlatDistance(Pos(agent), {2, 0, 2}), 0.01f);

    // A warp far from the mesh fails and leaves the agent where it was.
    EXPECT_FALSE(agent->Warp({40, 0, 40}));
    // Straight above the floor but 6 m up: the search for the mesh is limited in height too, while
    // 1.5 m was still within reach.
    EXPECT_FALSE(agent->Warp({2, 6, 2}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).x, 2, 0.01f);

    // Disabled, moved, enabled again: placed where it now is.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    // The object moves while the agent is off, so enabling must place it from the transform and
    // not from its old spot on the mesh.
    agent->transform()->SetPosition({-3, 2.5f, -3});
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).x, -3, 0.01f);
    EXPECT_NEAR(Pos(agent).y, 1, 0.15f);

    // Enabled far from the mesh: off it, with one warning, and routes are refused.
    agent->SetEnabled(false);
    agent->transform()->SetPosition({40, 0, 40});
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    // Exactly one warning is expected, so neither the refused SetDestination nor the failed warps
    // above may log another under this text.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "NavMeshAgent"), 1) << tw.log().Dump();
    // An agent that finds no mesh must leave its object where it is, to the exact value.
    EXPECT_EQ(Pos(agent), Vector3(40, 0, 40));
    // A warp onto the mesh brings the agent back without disabling and enabling it again.
    EXPECT_TRUE(agent->Warp({0, 0, 0}));
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, ObjectMovedByOthersWalksOnFromWhereItWasPut) {
    ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
    NavMeshAgent* agent = SpawnAgent(tw.world(), {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    tw.Step(0.5f);
    // Small pushes keep the route; asking again for the same destination does too.
    for (int i = 0; i < 5; ++i) {
        // Five pushes of 0.2 add up to the 1.0 in z checked below. If the agent wrote back its own
        // position without noticing them, z would stay near 0.
        agent->transform()->Translate({0, 0, 0.2f}, true);
        ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
        tw.Frames(1);
        EXPECT_TRUE(agent->hasPath());
        // Repeating the same destination must not start a new plan, so callers can set it every
        // frame.
        EXPECT_FALSE(agent->pathPending());
    }
    EXPECT_NEAR(agent->transform()->GetPosition().z, 1.0f, 0.15f);
    // A jump re-places the agent and plans again from there.
    agent->transform()->SetPosition({0, 0, 6});
    tw.Frames(1);
    EXPECT_LT(FlatDistance(Pos(agent), {0, 0, 6}), 0.2f);
    ASSERT_GT(RunUntil(60 * 10, [&] { return !agent->hasPath(); }), 0);
    EXPECT_LT(FlatDistance(Pos(agent), {8, 0, 0}), 0.1f);
}

// The agent's pose is written in one go, through a parent that is itself moved and turned, and is
// left alone (no "moved" mark on the object and what it carries) once the agent stands still.
TEST_F(NavMeshAgentTest, PoseIsWrittenThroughTheParentAndNotWhileStandingStill) {
    ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
    GameObject* holder = tw->CreateGameObject("Holder");
    holder->transform()->SetPosition({3, 0, 2});
    // With the parent turned by 90 degrees and shifted, writing a world position as a local one
    // would miss by metres, which the check against nextPosition below would catch.
    holder->transform()->SetRotation(math::AngleAxis(90.0f, math::kUp));
    NavMeshAgent* agent = SpawnAgent(tw.world(), {-8, 0, 0});
    agent->transform()->SetParent(holder->transform(), true);
    GameObject* carried = tw->CreateGameObject("Carried", agent->transform());
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));

    bool facedMotion = false;
    const int frames = RunUntil(60 * 10, [&] {
        // Checked on every frame of the walk: the transform and the agent's own position agree to
        // within 1 mm.
        EXPECT_LT(glm::distance(Pos(agent), agent->nextPosition()), 1e-3f);
        if (math::Magnitude(agent->velocity()) > 2.0f)
            facedMotion |= glm::dot(agent->transform()->Forward(), math::Normalized(agent->velocity())) > 0.95f;
        return !agent->hasPath();
    });
    ASSERT_GT(frames, 0) << "did not arrive";
    EXPECT_TRUE(facedMotion);
    EXPECT_LT(FlatDistance(Pos(agent), {8, 0, 0}), 0.1f);

    // The route ends while the agent may still be slowing down, so the versions are taken only
    // after it has come to rest.
    tw.Step(1.0f);  // slowed to a stop
    // An unchanged version after 30 frames means the pose was not written again, not even with
    // equal values. The carried child is checked too, because a write to the agent would mark it
    // as moved.
    const uint64_t agentVersion = agent->transform()->worldVersion();
    const uint64_t carriedVersion = carried->transform()->worldVersion();
    const Vector3 facing = agent->transform()->Forward();
    tw.Frames(30);
    EXPECT_EQ(agent->transform()->worldVersion(), agentVersion);
    EXPECT_EQ(carried->transform()->worldVersion(), carriedVersion);
    EXPECT_EQ(agent->transform()->Forward(), facing);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsRouteAndWalksOnWhenReleased) {
    ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
    NavMeshAgent* agent = SpawnAgent(tw.world(), {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    tw.Step(1.0f);
    agent->isStopped = true;
    // The first second is for slowing down. The position is taken after it, and the next second
    // shows that the agent really holds still.
    tw.Step(1.0f);
    const Vector3 held = Pos(agent);
    tw.Step(1.0f);
    EXPECT_LT(FlatDistance(Pos(agent), held), 0.01f);
    EXPECT_LT(math::Magnitude(agent->velocity()), 0.01f);
    // Stopping keeps the route, so clearing isStopped is enough to walk on without a new
    // destination.
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    ASSERT_GT(RunUntil(60 * 10, [&] { return !agent->hasPath(); }), 0);
    EXPECT_LT(FlatDistance(Pos(agent), {8, 0, 0}), 0.1f);
}

TEST_F(NavMeshAgentTest, PausedTimeHoldsAgentsStill) {
    ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
    NavMeshAgent* agent = SpawnAgent(tw.world(), {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    tw.Step(0.5f);
    tw->SetTimeScale(0);
    const Vector3 held = Pos(agent);
    tw.Step(1.0f);
    // Exact equality, since at time scale 0 nothing may move even by a rounding error.
    EXPECT_EQ(Pos(agent), held);
    tw->SetTimeScale(1);
    tw.Step(0.5f);
    // Half a second at about 3.5 m/s is up to 1.75 m, so more than 1 m shows that the agent picked
    // up its route again.
    EXPECT_GT(FlatDistance(Pos(agent), held), 1.0f);
}

TEST_F(NavMeshAgentTest, AutoBrakingDecidesTheSpeedAtTheEndOfTheRoute) {
    struct Row {
        bool autoBraking;
        float minSpeedAtEnd, maxSpeedAtEnd;
    } rows[] = {{true, 0.0f, 1.0f}, {false, 3.0f, 3.6f}};
    // Without braking the agent should come in near its full 3.5 m/s; with braking it should be
    // down to 1 m/s or less.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.autoBraking ? "braking" : "not braking");
        ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
        NavMeshAgent* agent = SpawnAgent(tw.world(), {-8, 0, 0});
        agent->autoBraking = row.autoBraking;
        agent->stoppingDistance = 1.0f;
        ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
        ASSERT_GT(RunUntil(60 * 10, [&] { return !agent->hasPath(); }), 0);
        // Read in the very frame in which the route ended, because the agent slows down afterwards
        // in either case.
        const float speed = math::Magnitude(agent->velocity());
        EXPECT_GE(speed, row.minSpeedAtEnd);
        EXPECT_LE(speed, row.maxSpeedAtEnd);
        EXPECT_LE(FlatDistance(Pos(agent), {4, 0, 0}), 1.0f + 0.1f);
        tw->Destroy(agent->gameObject());
        // Gives the removal a frame to take effect before the next row bakes and spawns anew.
        tw.Frames(1);
    }
}

TEST_F(NavMeshAgentTest, CrowdSlotsAreFreedWhenAgentsGoAndAFullCrowdIsReported) {
    // Set before the bake, so that the crowd made for this mesh has room for two agents.
    nav().settings().maxAgents = 2;
    ASSERT_TRUE(nav().Bake({Floor(20, 20)}));
    NavMeshAgent* a = SpawnAgent(tw.world(), {-2, 0, 0});
    NavMeshAgent* b = SpawnAgent(tw.world(), {2, 0, 0});
    NavMeshAgent* c = SpawnAgent(tw.world(), {0, 0, 2});
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(b->isOnNavMesh());
    EXPECT_FALSE(c->isOnNavMesh());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "crowd is full"));

    // b is on its way while a is removed, which shows that freeing one slot does not disturb an
    // agent in another.
    ASSERT_TRUE(b->SetDestination({8, 0, 0}));
    tw->Destroy(a->gameObject());
    tw.Frames(1);
    // c was refused while the crowd was full. Enabling it again makes it ask for a place, and the
    // one a left is now free.
    c->SetEnabled(false);
    c->SetEnabled(true);
    EXPECT_TRUE(c->isOnNavMesh());
    ASSERT_TRUE(c->SetDestination({0, 0, 8}));
    // Both must arrive, so the reused slot has to carry c to its own destination and nothing left
    // over from a.
    ASSERT_GT(RunUntil(60 * 10, [&] { return !b->hasPath() && !c->hasPath(); }), 0);
    EXPECT_LT(FlatDistance(Pos(b), {8, 0, 0}), 0.1f);
    EXPECT_LT(FlatDistance(Pos(c), {0, 0, 8}), 0.1f);
}
