/*
 * Tests the mesh itself through its queries: nearest-point sampling, path corners and status, and
 * how build sources and settings shape what gets baked. A test hands box or triangle sources
 * straight to Bake, so no scene is loaded, and then compares SamplePosition and CalculatePath with
 * positions worked out from the geometry. Tables bake once for all rows when only the query
 * varies, and once per row when the geometry does. The last tests feed in bad settings or vertices
 * and expect a warning along with a mesh that still works.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSystem.h"
#include "tests/engine/navigation/NavTestScenes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace nav_test;

namespace {

class NavMeshQueryTest : public ::testing::Test {
protected:
    NavMeshSystem& nav() { return tw->GetSystem<NavMeshSystem>(); }
    testing_support::TestWorld tw;
};

// A unit quad on y = 0 as two triangles, listed clockwise seen from above.
NavMeshBuildSource QuadMesh(float half, std::vector<int> indices) {
    // The order is (-,-), (-,+), (+,+), (+,-) in x and z. Index lists in the tests refer to these
    // four corners, so 0 to 3 are the valid values.
    return NavMeshBuildSource::Mesh(Matrix4(1.0f), {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
                                    std::move(indices));
}

// A 6 m long, 4 m wide ramp rising along +x at `degrees`, its top surface starting at (2, 0, 0).
NavMeshBuildSource Ramp(float degrees) {
    const float a = degrees * math::DEG2RAD;
    const Quaternion tilt = math::FromToRotation({1, 0, 0}, {std::cos(a), std::sin(a), 0});
    // The box is placed by its centre: half its length up the slope and half its thickness below
    // the surface, both in tilted axes. At 20 degrees this gives about (4.85, 0.93, 0), which puts
    // the lower end of the top face at (2, 0, 0).
    const Vector3 centre = Vector3(2, 0, 0) + tilt * Vector3(3, -0.1f, 0);
    return NavMeshBuildSource::Box(math::TRS(centre, tilt, {1, 1, 1}), {6, 0.2f, 4});
}

// The point `along` metres up the ramp's top surface.
Vector3 RampPoint(float degrees, float along) {
    const float a = degrees * math::DEG2RAD;
    // For 20 degrees and 3 m this is about (4.82, 1.03, 0).
    return Vector3(2 + along * std::cos(a), along * std::sin(a), 0);
}

}  // namespace

TEST_F(NavMeshQueryTest, SamplePositionFindsTheStraightLineNearestPointWithinTheDistance) {
    // A 10 m floor and, beside the middle, a 3 m high platform spanning x 1..5, z -2..2.
    ASSERT_TRUE(nav().Bake({Floor(10, 10), NavMeshBuildSource::Box({3, 1.5f, 0}, {4, 3, 4})}));
    struct Row {
        Vector3 point;
        float maxDistance;
        bool found;
        Vector3 expected;
    } rows[] = {
        {{-1, 0, 1}, 0.5f, true, {-1, 0, 1}},
        {{-2, 3, 0}, 4.0f, true, {-2, 0, 0}},         // straight down
        {{-8, 0, 0}, 4.0f, true, {-4.4f, 0, 0}},      // the floor's edge, kept a radius in
        {{-8, 0, 0}, 3.0f, false, {}},                // the edge is 3.6 m away
        {{0, -10, 0}, 5.0f, false, {}},
        {{-1, 0, 1}, -1.0f, false, {}},
        {{0.5f, 3, 0}, 4.0f, true, {1.6f, 3, 0}},     // the platform's edge beats the floor below
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "point " << row.point.x << "," << row.point.y << "," << row.point.z
                                        << " within " << row.maxDistance);
        NavMeshHit hit;
        // A negative distance has to find nothing, just like one that is too short.
        ASSERT_EQ(nav().SamplePosition(row.point, row.maxDistance, hit), row.found);
        EXPECT_EQ(hit.hit, row.found);
        // The expected point of a miss is a placeholder and is not compared.
        if (!row.found) continue;
        // The tolerance allows for a baked edge that lies near the ideal one but not exactly on
        // it.
        EXPECT_NEAR(hit.position.x, row.expected.x, 0.25f);
        EXPECT_NEAR(hit.position.y, row.expected.y, 0.25f);
        EXPECT_NEAR(hit.position.z, row.expected.z, 0.25f);
        // The distance is measured in three dimensions, so height counts. From (0.5, 3, 0) the
        // platform's edge is about 1.1 m away and the floor about 3 m, which is why the platform
        // wins.
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, row.point), 1e-4f);
        EXPECT_LE(hit.distance, row.maxDistance);
        EXPECT_EQ(hit.mask, 1 << NavMesh::WalkableArea);
    }
}

TEST_F(NavMeshQueryTest, PathBendsAroundTheWallWithCornersOnTheMesh) {
    ASSERT_TRUE(nav().Bake(RoomWithWall()));
    NavMeshPath path;
    ASSERT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(FlatDistance(path.corners.front(), {0, 0, -5}), 0.01f);
    EXPECT_LT(FlatDistance(path.corners.back(), {0, 0, 5}), 0.01f);
    // No leg crosses the wall line (z = 0) between its ends, and every corner keeps a radius off it.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 a = path.corners[i - 1], b = path.corners[i];
        if ((a.z < 0) != (b.z < 0)) {
            // Finds the x at which the leg meets z = 0. A leg from (6.5, -1) to (7, 1) in x and z
            // gives 6.5 + 0.5 * 1 / 2 = 6.75. The sign test above guarantees that b.z and a.z
            // differ, so the division is never by zero.
            const float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
            EXPECT_GE(std::fabs(x), 6.4f) << "leg " << i;
        }
    }
    // The first and last corners are the given end points, so just the bends between them are
    // checked. The limits are the wall's half-sizes, 6 and 0.5, plus 0.4 m of clearance.
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) {
        const Vector3& c = path.corners[i];
        EXPECT_TRUE(std::fabs(c.x) >= 6.4f || std::fabs(c.z) >= 0.9f) << "corner " << i;
    }
    // Two straight legs by way of (6.5, 0) measure about 16.4 m, so the length must lie between
    // about 15.9 and 17.9. A line through the wall would be 10 m and fail here.
    EXPECT_GT(path.Length(), 2 * std::sqrt(6.5f * 6.5f + 5.0f * 5.0f) - 0.5f);
    EXPECT_LT(path.Length(), 2 * std::sqrt(6.5f * 6.5f + 5.0f * 5.0f) + 1.5f);
}

TEST_F(NavMeshQueryTest, PathStatusTellsCompletePartialAndInvalid) {
    auto sources = RoomWithWall();
    sources.push_back(Floor(4, 4, {30, 0, 0}));  // an island nothing leads to
    ASSERT_TRUE(nav().Bake(sources));
    struct Row {
        Vector3 from, to;
        bool returns;
        NavMeshPathStatus status;
    } rows[] = {
        {{0, 0, -5}, {0, 0, 5}, true, NavMeshPathStatus::PathComplete},
        {{0, 0, -5}, {30, 0, 0}, true, NavMeshPathStatus::PathPartial},
        {{50, 0, 50}, {0, 0, 5}, false, NavMeshPathStatus::PathInvalid},
        {{0, 0, -5}, {0, 20, 5}, false, NavMeshPathStatus::PathInvalid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "to " << row.to.x << "," << row.to.y << "," << row.to.z);
        NavMeshPath path;
        EXPECT_EQ(nav().CalculatePath(row.from, row.to, path), row.returns);
        EXPECT_EQ(path.status, row.status);
        // A partial path still returns true and has corners; they lead as far as the mesh allows.
        EXPECT_EQ(path.corners.empty(), !row.returns);
        if (row.status == NavMeshPathStatus::PathPartial) {
            // The room ends at x = 10 and the island begins at x = 28, so the path has to stop on
            // the room's side.
            EXPECT_LT(path.corners.back().x, 10.0f);
        }
    }
}

TEST_F(NavMeshQueryTest, WithoutAMeshQueriesFindNothing) {
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(nav().hasNavMesh());
    EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 10, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10, hit));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // Baking no sources reports failure and leaves the system without a mesh.
    EXPECT_FALSE(nav().Bake({}));
    EXPECT_FALSE(nav().hasNavMesh());
}

TEST_F(NavMeshQueryTest, StaticFacadeAsksTheCurrentWorld) {
    ASSERT_TRUE(nav().Bake({Floor(10, 10)}));
    NavMeshHit hit;
    // The facade takes no world argument, so a hit here shows that it reached the mesh baked in
    // this fixture's world.
    ASSERT_TRUE(NavMesh::SamplePosition({1, 2, 1}, 3, hit));
    EXPECT_NEAR(hit.position.x, 1, 0.01f);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, -3}, {3, 0, 3}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Nothing stands between the points, so the path is just its start and its end.
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshQueryTest, StepsAndSlopesFollowTheAgentLimits) {
    // A floor ending at x = 2 with a block or a ramp beyond; a probe point on top of it is reachable
    // only when the step is within the climb height (0.4 m) or the ramp within the slope (45 deg).
    struct Row {
        const char* what;
        NavMeshBuildSource extra;
        Vector3 probe;
        bool reachable;
    } rows[] = {
        {"0.3 m step", NavMeshBuildSource::Box({4, 0.15f, 0}, {4, 0.3f, 4}), {4, 0.3f, 0}, true},
        {"0.8 m step", NavMeshBuildSource::Box({4, 0.4f, 0}, {4, 0.8f, 4}), {4, 0.8f, 0}, false},
        {"20 degree ramp", Ramp(20), RampPoint(20, 3), true},
        {"60 degree ramp", Ramp(60), RampPoint(60, 3), false},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(nav().Bake({Floor(6, 6, {-1, 0, 0}), row.extra}));
        NavMeshHit top;
        NavMeshPath path;
        // The order matters: top.position is meaningful only after a successful sample. The status
        // is needed as well, because the top of a block that is too high can carry mesh of its
        // own, and the path towards it would then be merely partial.
        const bool reachable = nav().SamplePosition(row.probe, 0.5f, top) &&
                               nav().CalculatePath({-2, 0, 0}, top.position, path) &&
                               path.status == NavMeshPathStatus::PathComplete;
        EXPECT_EQ(reachable, row.reachable);
    }
}

TEST_F(NavMeshQueryTest, MeshWindingDecidesTheWalkableSideAndBrokenTrianglesAreSkipped) {
    struct Row {
        const char* what;
        std::vector<int> indices;
        bool walkable;
        bool warns;
    } rows[] = {
        {"clockwise from above", {0, 1, 2, 0, 2, 3}, true, false},
        {"counter-clockwise from above", {0, 2, 1, 0, 3, 2}, false, false},
        {"with an index out of range", {0, 1, 2, 0, 2, 3, 0, 3, 9}, true, true},
        {"with a dangling index", {0, 1, 2, 0, 2, 3, 1}, true, true},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The log is shared by all rows, so without this a warning from one row would be seen in
        // the next.
        tw.log().Clear();
        // The counter-clockwise row offers no walkable side, so its bake must fail and the sample
        // below must not find the mesh of the row before.
        EXPECT_EQ(nav().Bake({QuadMesh(5, row.indices)}), row.walkable);
        NavMeshHit hit;
        EXPECT_EQ(nav().SamplePosition({0, 0, 0}, 1, hit), row.walkable);
        EXPECT_EQ(tw.log().Contains(LogLevel::Warning, "form no valid triangle"), row.warns) << tw.log().Dump();
    }
}

TEST_F(NavMeshQueryTest, OutOfRangeSettingsAreBroughtIntoRangeWithAWarning) {
    nav().settings().cellSize = 0;
    nav().settings().tileSize = 1000;
    // NaN compares false with every limit, so a range check built from plain comparisons could let
    // it through.
    nav().settings().agentMaxSlope = std::nanf("");
    ASSERT_TRUE(nav().Bake({Floor(10, 10)}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "cellSize"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "tileSize"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "agentMaxSlope"));
    NavMeshHit hit;
    EXPECT_TRUE(nav().SamplePosition({0, 0, 0}, 1, hit));
}

TEST_F(NavMeshQueryTest, MeshWithANonFiniteVertexIsSkippedAndTheRestBakes) {
    for (float bad : {INFINITY, std::nanf("")}) {
        SCOPED_TRACE(bad);
        tw.log().Clear();
        NavMeshBuildSource broken = QuadMesh(5, {0, 1, 2, 0, 2, 3});
        // One bad corner spoils the entire mesh, so the ground found below has to come from the
        // floor.
        broken.vertices[0] = {bad, 0, -5};
        ASSERT_TRUE(nav().Bake({broken, Floor(10, 10)})) << tw.log().Dump();
        EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "non-finite vertex")) << tw.log().Dump();
        NavMeshHit hit;
        EXPECT_TRUE(nav().SamplePosition({0, 0, 0}, 1, hit));
        // An infinite or NaN coordinate that reached the bounds would ruin the tile grid; a small
        // count shows that the floor alone set its size.
        EXPECT_LT(nav().data().tileCount(), 100);
    }
}
