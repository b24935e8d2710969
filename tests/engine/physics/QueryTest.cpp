/*
 * Checks ray, overlap and sphere-cast queries against a small fixed scene, and collider bounds
 * under scaling. SetUp lines up a trigger, a wall and a ball along +z at height 1, on different
 * layers, so that a ray along that line tells by its first hit which filters applied. Later tests
 * add their own objects, and several query right after a change without running a step, because
 * queries must already see it. Expected distances and heights follow from the box sizes and radii.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// A layer number, not a mask: the tests turn it into a bit with 1u << kWallLayer.
constexpr int kWallLayer = 8;

class QueryTest : public PhysicsTest {
protected:
    // Along z at height 1, the zone spans 2.5 to 3.5, the wall 5.5 to 6.5 and the ball, with its
    // default radius of 0.5, 8.5 to 9.5. The near faces are the distances expected for a ray from
    // z = 0.
    void SetUp() override {
        AddBox("ground", {0, -0.5f, 0}, {40, 1, 40});
        AddBox("zone", {0, 1, 3}, {2, 2, 1}, Quaternion{1, 0, 0, 0}, true);
        AddBox("wall", {0, 1, 6}, {4, 2, 1})->gameObject()->layer = kWallLayer;
        GameObject* ball = tw->CreateGameObject("ball");
        // The default raycast mask leaves this layer out, so rays find the ball only with a mask
        // that includes it.
        ball->layer = Layers::kIgnoreRaycast;
        ball->transform()->SetPosition({0, 1, 9});
        ball->AddComponent<SphereCollider>();
    }
    // A hit without a collider gives "none", so a ray that missed can be compared like one that
    // hit.
    static std::string NameOf(const RaycastHit& hit) { return hit.collider ? hit.gameObject()->name : "none"; }
};

}  // namespace

TEST_F(QueryTest, RaycastHonoursLayerMaskAndTriggerChoice) {
    // Starting from kAllLayers keeps the ball's layer in, so without the wall the ray goes on to
    // the ball; combined with the default mask it finds nothing.
    const uint32_t noWall = Physics::kAllLayers & ~(1u << kWallLayer);
    struct Row {
        uint32_t mask;
        QueryTriggerInteraction triggers;
        const char* expected;
        float distance;
    } rows[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "zone", 2.5f},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, "zone", 2.5f},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "wall", 5.5f},
        {noWall & Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "none", 0},
        {noWall, QueryTriggerInteraction::Ignore, "ball", 8.5f},
        {1u << kWallLayer, QueryTriggerInteraction::Collide, "wall", 5.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        RaycastHit hit;
        bool any = Physics::Raycast(world(), {0, 1, 0}, {0, 0, 1}, hit, 100, r.mask, r.triggers);
        EXPECT_EQ(NameOf(hit), r.expected);
        EXPECT_EQ(any, std::string(r.expected) != "none");
        if (any) {
            EXPECT_NEAR(hit.distance, r.distance, 1e-3f);
            // The ray starts at z = 0 and runs along +z, so the z of the hit point equals the
            // distance.
            EXPECT_NEAR(hit.point.z, r.distance, 1e-3f);
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        }
    }
    // This changes what UseGlobal means: the call below passes no trigger choice and now goes
    // through the zone to the wall.
    physics().SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), {0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "wall");
}

TEST_F(QueryTest, RaycastStopsAtMaxDistanceAndSkipsVolumesHoldingItsOrigin) {
    // The zone's face is at 2.5, just beyond this limit of 2.4.
    EXPECT_FALSE(Physics::Raycast(world(), {0, 1, 0}, {0, 0, 1}, 2.4f));
    RaycastHit hit;
    // Starting inside the zone, the ray meets the wall first.
    ASSERT_TRUE(Physics::Raycast(world(), {0, 1, 3}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "wall");
    // From the ball's centre the ball itself does not count, and nothing stands behind it.
    EXPECT_FALSE(Physics::Raycast(world(), {0, 1, 9}, {0, 0, 1}, hit, 100, Physics::kAllLayers));
    // A zero direction is no ray.
    EXPECT_FALSE(Physics::Raycast(world(), {0, 1, 0}, {0, 0, 0}, hit));
}

TEST_F(QueryTest, RaycastAllListsEachColliderNearestFirst) {
    auto hits = Physics::RaycastAll(world(), {0, 1, -2}, {0, 0, 1}, 100, Physics::kAllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(NameOf(hits[0]), "zone");
    EXPECT_EQ(NameOf(hits[1]), "wall");
    EXPECT_EQ(NameOf(hits[2]), "ball");
    EXPECT_LT(hits[0].distance, hits[1].distance);

    std::array<RaycastHit, 2> buffer;
    int n = Physics::RaycastNonAlloc(world(), {0, 1, -2}, {0, 0, 1}, buffer, 100, Physics::kAllLayers);
    // With three colliders on the line and two slots, the buffer gets the two nearest, and the
    // result counts the entries written, not the colliders met.
    ASSERT_EQ(n, 2);
    EXPECT_EQ(NameOf(buffer[0]), "zone");
    EXPECT_EQ(NameOf(buffer[1]), "wall");
}

TEST_F(QueryTest, OverlapsHonourLayerMaskAndTriggerChoice) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject()->name);
        // Sorting makes the comparison independent of the order in which an overlap lists its
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(Physics::OverlapSphere(world(), {0, 1, 3}, 0.6f)), V({"zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere(world(), {0, 1, 3}, 0.6f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
              V{});
    // Centred at 0.3, the sphere reaches down to y = -0.3 and so into the ground as well; at y = 1
    // it stopped at 0.4.
    EXPECT_EQ(names(Physics::OverlapSphere(world(), {0, 0.3f, 3}, 0.6f)), V({"ground", "zone"}));
    // Clearing bit 0 drops layer 0, which holds both the ground and the zone.
    EXPECT_EQ(names(Physics::OverlapSphere(world(), {0, 0.3f, 3}, 0.6f, ~1u)), V{});
    EXPECT_FALSE(Physics::CheckSphere(world(), {0, 5, 3}, 0.5f));
    EXPECT_TRUE(Physics::CheckSphere(world(), {0, 1, 6}, 0.1f, 1u << kWallLayer));

    // A long thin box between the wall and the ball reaches them only when turned along z.
    Vector3 half{4, 0.1f, 0.1f};
    Quaternion alongZ = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    // Unturned, the box covers z 7.9 to 8.1, in the gap between the wall's back at 6.5 and the
    // ball's front at 8.5. Turned, it covers 4 to 12. The ball is found without passing a mask, so
    // overlaps do not skip its layer by default as raycasts do.
    EXPECT_EQ(names(Physics::OverlapBox(world(), {0, 1, 8}, half)), V{});
    EXPECT_EQ(names(Physics::OverlapBox(world(), {0, 1, 8}, half, alongZ)), V({"ball", "wall"}));

    std::array<Collider*, 1> one{};
    // Two colliders overlap but the buffer holds one, so the result is 1; which of them it gets is
    // left open.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(world(), {0, 1, 8}, half, one, alongZ), 1);
    EXPECT_NE(one[0], nullptr);
    std::array<Collider*, 4> four{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(world(), {0, 0.3f, 3}, 0.6f, four), 2);
}

TEST_F(QueryTest, SphereCastReportsHowFarTheBallTravelled) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(world(), {0, 1, 0}, 0.25f, {0, 0, 1}, hit, 100, Physics::kDefaultRaycastLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(NameOf(hit), "wall");
    // The distance is the travel of the sphere's centre, 5.5 - 0.25 = 5.25, while the point lies
    // on the wall's face at 5.5.
    EXPECT_NEAR(hit.distance, 5.25f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-2f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-2f);
}

// No step runs in this test, so each query has to pick up the change made just before it.
TEST_F(QueryTest, QueriesSeeCollidersCreatedOrMovedThisFrame) {
    BoxCollider* crate = AddBox("crate", {10, 1, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), {10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "crate");
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);

    crate->transform()->SetPosition({15, 2, 0});
    ASSERT_TRUE(Physics::Raycast(world(), {10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "ground");
    ASSERT_TRUE(Physics::Raycast(world(), {15, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "crate");
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);

    // Resizing and scaling are seen too.
    crate->SetSize({1, 3, 1});
    ASSERT_TRUE(Physics::Raycast(world(), {15, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
    crate->transform()->SetLocalScale({1, 2, 1});
    // This ray starts at 10 because the top is now at 5, the height the other rays start from.
    ASSERT_TRUE(Physics::Raycast(world(), {15, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);

    crate->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(world(), {15, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "ground");
}

TEST_F(QueryTest, ChildColliderOfABodyIsHitAsItselfAndMovesWithTheBody) {
    GameObject* cart = tw->CreateGameObject("cart");
    cart->transform()->SetPosition({-10, 5, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    cart->AddComponent<BoxCollider>();
    GameObject* flag = tw->CreateGameObject("flag", cart->transform());
    flag->transform()->SetLocalPosition({2, 0, 0});
    flag->layer = kWallLayer;
    flag->AddComponent<BoxCollider>();
    // Twenty steps are 0.4 s of free fall, about 0.8 m, so the cart is near y = 4.2 and still well
    // above the ground.
    Steps(20);
    float y = cart->transform()->GetPosition().y;
    EXPECT_LT(y, 4.5f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), {-8, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "flag");
    EXPECT_NEAR(hit.point.y, y + 0.5f, 2e-3f);
    EXPECT_EQ(hit.rigidbody(), body);
    // The child's own layer decides the mask, not the body's.
    EXPECT_FALSE(Physics::Raycast(world(), {-8, 10, 0}, {0, -1, 0}, 20, ~(1u << kWallLayer) & ~1u));
}

TEST_F(QueryTest, VolumesScaleWithTheObject) {
    GameObject* go = tw->CreateGameObject("scaled");
    go->transform()->SetPosition({0, 10, 0});
    // Three different factors, one of them negative, show which axis each volume uses and that the
    // extents stay positive. The box's centre offset scales too: 10 + 1 x 3 = 13.
    go->transform()->SetLocalScale({2, 3, -4});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetCenter({0, 1, 0});
    auto* sphere = go->AddComponent<SphereCollider>();
    auto* capsule = go->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x, so its height takes the x scale of 2 and its radius
    // the larger of the other two, 4.
    capsule->SetDirection(0);
    capsule->SetRadius(0.25f);
    capsule->SetHeight(1.0f);
    struct Row {
        Collider* collider;
        Vector3 center;
        Vector3 extents;
    } rows[] = {
        {box, {0, 13, 0}, {1, 1.5f, 2}},
        {sphere, {0, 10, 0}, {2, 2, 2}},            // radius times the largest scale
        {capsule, {0, 10, 0}, {1, 1, 1}},           // height 1 x 2, radius 0.25 x 4 (so 2 long)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.collider->TypeName());
        Bounds b = r.collider->bounds();
        EXPECT_NEAR(glm::length(b.center - r.center), 0, 1e-4f);
        EXPECT_NEAR(glm::length(b.extents - r.extents), 0, 1e-4f);
    }
    // The physics world uses the same volume: a ray down meets the box top at 14.5.
    RaycastHit hit;
    // At x = 0.9 the ray is just inside the box's half width of 1; the sphere and the capsule lie
    // lower, so the box is met first.
    ASSERT_TRUE(Physics::Raycast(world(), {0.9f, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 14.5f, 1e-3f);
    // Directions are axis numbers from 0 to 2, so 3 is out of range and must log a warning.
    capsule->SetDirection(3);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "direction"));
}
