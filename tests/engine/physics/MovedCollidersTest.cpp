// The simulation follows only the transforms that moved since its last sync; these are the moves
// and lifetimes that could slip past that list.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class MovedCollidersTest : public PhysicsTest {
protected:
    void SetUp() override {
        AddBox("ground", {0, -0.5f, 0}, {80, 1, 80});
        Steps(1);
    }
    // What a ray straight down at (x, z) meets first, and the height it meets it at.
    std::string Below(float x, float z, float* y = nullptr) {
        RaycastHit hit;
        if (!Physics::Raycast(world(), {x, 50, z}, {0, -1, 0}, hit)) return "none";
        if (y) *y = hit.point.y;
        return hit.gameObject()->name;
    }
};

}  // namespace

TEST_F(MovedCollidersTest, AMovedChildOfAMovedParentIsSeenByTheNextQuery) {
    GameObject* cart = tw->CreateGameObject("cart");
    GameObject* rack = tw->CreateGameObject("rack", cart->transform());
    BoxCollider* crate = AddBox("crate", {0, 1, 0}, {1, 1, 1});
    crate->transform()->SetParent(rack->transform());
    ASSERT_EQ(Below(0, 0), "crate");

    // Queries between the moves: each one sees the pose of that moment.
    cart->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(Below(10, 0), "crate");
    EXPECT_EQ(Below(0, 0), "ground");
    rack->transform()->SetLocalPosition({0, 0, 10});
    crate->transform()->SetLocalPosition({0, 3, 0});
    float y = 0;
    EXPECT_EQ(Below(10, 10, &y), "crate");
    EXPECT_NEAR(y, 3.5f, 1e-3f);
    // The grandparent's turn and scale reach the grandchild as well.
    cart->transform()->SetLocalScale({1, 2, 1});
    EXPECT_EQ(Below(10, 10, &y), "crate");
    EXPECT_NEAR(y, 7.0f, 1e-3f);
    cart->transform()->SetRotation(math::Euler({0, 180, 0}));
    EXPECT_EQ(Below(10, -10), "crate");
    EXPECT_EQ(Below(10, 10), "ground");
}

TEST_F(MovedCollidersTest, ReparentingUnderABodyOrAwayFromItChangesWhatCarriesTheCollider) {
    GameObject* cart = tw->CreateGameObject("cart");
    cart->transform()->SetPosition({-10, 0.5f, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    cart->AddComponent<BoxCollider>();
    BoxCollider* flag = AddBox("flag", {5, 3, 0}, {1, 1, 1});
    Steps(1);

    flag->transform()->SetParent(cart->transform(), false);
    flag->transform()->SetLocalPosition({0, 3, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), {-10, 50, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name, "flag");
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(Below(5, 0), "ground");

    flag->transform()->SetParent(nullptr);
    flag->transform()->SetPosition({20, 3, 0});
    ASSERT_TRUE(Physics::Raycast(world(), {20, 50, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name, "flag");
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // The body moved by code afterwards takes only its own collider along.
    cart->transform()->SetPosition({-30, 0.5f, 0});
    EXPECT_EQ(Below(-30, 0), "cart");
    EXPECT_EQ(Below(-10, 0), "ground");
    EXPECT_EQ(Below(20, 0), "flag");
}

TEST_F(MovedCollidersTest, ADestroyedColliderIsNeverTouchedAndItsNeighboursStillFollow) {
    // Two colliders on one object and one on another, all moved, then one of the pair and the
    // whole other object destroyed before the next query looks at the moves.
    GameObject* pair = tw->CreateGameObject("pair");
    auto* first = pair->AddComponent<SphereCollider>();
    pair->AddComponent<BoxCollider>()->SetCenter({0, 0, 3});
    BoxCollider* lone = AddBox("lone", {-5, 1, 0}, {1, 1, 1});
    Steps(1);
    pair->transform()->SetPosition({8, 1, 0});
    lone->transform()->SetPosition({-8, 1, 0});
    world().Destroy(first);
    world().Destroy(lone->gameObject());
    Steps(1);  // the destroys happen at the frame's end, after the step

    EXPECT_EQ(Below(8, 0), "ground");  // the sphere is gone
    EXPECT_EQ(Below(8, 3), "pair");    // the box of the same object is still there
    EXPECT_EQ(Below(-8, 0), "ground");
    pair->transform()->SetPosition({12, 1, 0});
    EXPECT_EQ(Below(12, 3), "pair");
    EXPECT_EQ(Below(8, 3), "ground");

    // A collider added again to an object whose last one went follows its moves.
    GameObject* post = tw->CreateGameObject("post");
    auto* only = post->AddComponent<BoxCollider>();
    Steps(1);
    world().Destroy(only);
    Steps(1);
    post->AddComponent<BoxCollider>();
    EXPECT_EQ(Below(0, 0), "post");
    post->transform()->SetPosition({0, 0, 20});
    EXPECT_EQ(Below(0, 20), "post");
    EXPECT_EQ(Below(0, 0), "ground");
}

TEST_F(MovedCollidersTest, DisabledWhileMovedThenEnabledElsewhereStandsWhereItIs) {
    BoxCollider* crate = AddBox("crate", {0, 1, 0}, {1, 1, 1});
    ASSERT_EQ(Below(0, 0), "crate");
    crate->transform()->SetPosition({4, 1, 0});
    crate->gameObject()->SetActive(false);
    EXPECT_EQ(Below(4, 0), "ground");
    crate->transform()->SetPosition({6, 1, 0});
    crate->gameObject()->SetActive(true);
    EXPECT_EQ(Below(6, 0), "crate");
    EXPECT_EQ(Below(4, 0), "ground");
    EXPECT_EQ(Below(0, 0), "ground");
}

TEST_F(MovedCollidersTest, BodiesMovedByCodeAreTeleported) {
    GameObject* ball = tw->CreateGameObject("ball");
    ball->transform()->SetPosition({0, 0.5f, 0});
    ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    ball->AddComponent<SphereCollider>();
    Steps(1);
    ball->transform()->SetPosition({15, 0.5f, 15});
    EXPECT_EQ(Below(15, 15), "ball");
}

// A layer change reaches the simulation at once: the next query already filters by the new layer,
// and changing it back makes the collider findable again. Static scenery, a body's own collider and
// a collider on a child of a body (which keeps its own layer) alike.
TEST_F(MovedCollidersTest, ALayerChangeIsSeenByTheNextQuery) {
    constexpr int kHidden = 9;
    const uint32_t everyButHidden = ~(1u << kHidden);
    struct Case {
        const char* name;
        std::function<GameObject*()> build;  // returns the object whose layer changes
    };
    const Case cases[] = {
        {"static box", [this] { return AddBox("thing", {15, 0.5f, 15}, {1, 1, 1})->gameObject(); }},
        {"kinematic body", [this] {
             GameObject* ball = tw->CreateGameObject("thing");
             ball->transform()->SetPosition({15, 0.5f, 15});
             ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
             ball->AddComponent<SphereCollider>();
             return ball;
         }},
        {"child of a body", [this] {
             GameObject* cart = tw->CreateGameObject("cart");
             cart->transform()->SetPosition({15, 0.5f, 10});
             cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
             AddBox("cart box", {15, 0.5f, 10}, {1, 1, 1})->transform()->SetParent(cart->transform());
             BoxCollider* box = AddBox("thing", {15, 0.5f, 15}, {1, 1, 1});
             box->transform()->SetParent(cart->transform());
             return box->gameObject();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* thing = c.build();
        Steps(1);
        auto below = [&](uint32_t mask) {
            RaycastHit hit;
            return Physics::Raycast(world(), {15, 50, 15}, {0, -1, 0}, hit, 100, mask) ? hit.gameObject()->name : "none";
        };
        ASSERT_EQ(below(everyButHidden), "thing");
        thing->layer = kHidden;
        EXPECT_EQ(below(everyButHidden), "ground");
        EXPECT_EQ(below(1u << kHidden), "thing");
        Steps(1);
        EXPECT_EQ(below(everyButHidden), "ground");
        thing->layer = 0;
        EXPECT_EQ(below(everyButHidden), "thing");
        tw->Destroy(thing->transform()->root()->gameObject());
        Steps(1);
    }
}
