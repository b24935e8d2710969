/*
 * Drives a CharacterController over boxes and planks, then checks where its capsule ends up and
 * which collision flags its moves return. SetUp lays a ground slab with its top at y = 0 and
 * creates the player. The tests add obstacles, call Move directly or through Walk, and compare the
 * position with obstacle faces less the capsule radius of 0.5 and the skin width. Move needs no
 * world step to act; Steps runs where a destroyed object must be gone first or the frame has to
 * advance.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr float kSkin = 0.08f;  // the controller's default skin width

class CharacterControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        AddBox("ground", {0, -0.5f, 0}, {40, 1, 40});
        GameObject* go = tw->CreateGameObject("player");
        cc = go->AddComponent<CharacterController>();
        // The capsule is 2 m tall, so a centre 1 m up puts its lower end at the transform's
        // position, which is what lets Feet() return that position.
        cc->SetCenter({0, 1, 0});
    }
    Vector3 Feet() const { return cc->transform()->GetPosition(); }
    // Walks `steps` moves of `stride` metres along `dir`, pressing down as gravity would.
    CollisionFlags Walk(const Vector3& dir, int steps, float stride = 0.1f) {
        CollisionFlags all = CollisionFlags::None;
        // The flags of the strides are OR-ed together, so a single touch anywhere along the way
        // shows in the result.
        for (int i = 0; i < steps; ++i) all |= cc->Move(dir * stride + Vector3(0, -0.2f, 0));
        return all;
    }
    BoxCollider* Ramp(const char* name, float degrees, float footZ) {
        // A 10 m plank tilted up towards +z, its top surface crossing the ground at footZ.
        Quaternion tilt = glm::angleAxis(glm::radians(-degrees), Vector3(1, 0, 0));
        Vector3 along = tilt * Vector3(0, 0, 1);
        Vector3 up = tilt * Vector3(0, 1, 0);
        // Going half the length along the plank and half its 0.5 m thickness below the surface
        // puts the lower edge of the top face at (0, 0, footZ).
        return AddBox(name, Vector3(0, 0, footZ) + along * 5.0f - up * 0.25f, {4, 0.5f, 10}, tilt);
    }

    CharacterController* cc = nullptr;
};

}  // namespace

TEST_F(CharacterControllerTest, StandsOnTheGroundAtTheSkinWidth) {
    CollisionFlags f = cc->Move({0, -0.5f, 0});
    EXPECT_TRUE(HasAny(f, CollisionFlags::Below));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    // Moving sideways without pressing down does not touch the ground.
    cc->SetStepOffset(0);
    // isGrounded reflects the latest Move, so a purely sideways one clears it.
    cc->Move({0.1f, 0, 0});
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, ClimbsAStepNoHigherThanTheStepOffset) {
    struct Row {
        float height;
        bool climbs;
    } rows[] = {{0.2f, true}, {0.28f, true}, {0.5f, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.height);
        // The box is 4 m deep around z = 4, so its front face is at z = 2. The 5 m walk ends on
        // top if the step is climbed, and otherwise stops at 2 - 0.5 - 0.08 = 1.42.
        BoxCollider* step = AddBox("step", {0, r.height / 2, 4}, {4, r.height, 4});
        cc->transform()->SetPosition({0, 0, 0});
        Walk({0, 0, 1}, 50);
        if (r.climbs) {
            EXPECT_NEAR(Feet().y, r.height + kSkin, 0.02f);
            EXPECT_GT(Feet().z, 4.0f);
        } else {
            EXPECT_NEAR(Feet().y, kSkin, 0.02f);
            EXPECT_NEAR(Feet().z, 2.0f - 0.5f - kSkin, 0.02f);
        }
        EXPECT_TRUE(cc->isGrounded());
        world().Destroy(step->gameObject());
        // Destroy takes effect at the end of a frame, so one must pass before the next row puts
        // its own box in the same place.
        Steps(1);
    }
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesAndNotSteepOnes) {
    struct Row {
        float degrees;
        bool climbs;
    } rows[] = {{25, true}, {40, true}, {55, false}, {70, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.degrees);
        BoxCollider* ramp = Ramp("ramp", r.degrees, 3);
        cc->transform()->SetPosition({0, 0, 0});
        // Sixty strides make 6 m, about 3 m of it past the foot of the plank: at 25 degrees that
        // is a rise of about 3 x tan 25 = 1.4, above the limit of 1.
        Walk({0, 0, 1}, 60);
        if (r.climbs) {
            EXPECT_GT(Feet().y, 1.0f);
        } else {
            EXPECT_LT(Feet().y, 0.4f);
            EXPECT_LT(Feet().z, 3.0f);
        }
        world().Destroy(ramp->gameObject());
        Steps(1);
    }
}

TEST_F(CharacterControllerTest, SlidesDownASlopeTooSteepToStandOn) {
    Ramp("ramp", 60, 3);
    // Put it on the slope, well above the ground.
    cc->transform()->SetPosition({0, 3, 3 + 3 / std::tan(glm::radians(60.0f)) - 1.5f});
    float startY = Feet().y;
    for (int i = 0; i < 100; ++i) cc->Move({0, -0.2f, 0});
    EXPECT_LT(Feet().y, startY - 1.0f);
    EXPECT_LT(Feet().z, 3.0f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    AddBox("wall", {0, 1, 2}, {20, 2, 0.5f});
    Vector3 diagonal = glm::normalize(Vector3(1, 0, 1));
    CollisionFlags all = Walk(diagonal, 40);
    EXPECT_TRUE(HasAny(all, CollisionFlags::Sides));
    // The wall's near face is at 2 - 0.25 = 1.75, which stops the capsule's centre at 1.17.
    EXPECT_NEAR(Feet().z, 2.0f - 0.25f - 0.5f - kSkin, 0.02f);
    // Blocked on z, it keeps the x part of every stride.
    EXPECT_GT(Feet().x, 40 * 0.1f * diagonal.x * 0.95f);
}

TEST_F(CharacterControllerTest, BumpsItsHeadOnACeiling) {
    AddBox("ceiling", {0, 3.5f, 0}, {4, 1, 4});
    cc->Move({0, -0.1f, 0});
    // The ceiling's underside is at y = 3, so a 2 m capsule has room to rise to 3 - 2 - 0.08 =
    // 0.92, less than the 2 m asked for.
    CollisionFlags f = cc->Move({0, 2, 0});
    EXPECT_TRUE(HasAny(f, CollisionFlags::Above));
    EXPECT_NEAR(Feet().y, 1.0f - kSkin, 0.02f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfAColliderMovedIntoIt) {
    cc->Move({0, -0.5f, 0});
    BoxCollider* door = AddBox("door", {0, 1, 0.9f}, {4, 2, 1});  // its face 0.1 m into the capsule
    // This move goes straight down, so the change in z comes purely from pushing the capsule out
    // of the door.
    cc->Move({0, -0.1f, 0});
    EXPECT_NEAR(Feet().z, 0.4f - 0.5f - kSkin, 0.02f);
    EXPECT_NEAR(Feet().y, kSkin, 0.02f);
    world().Destroy(door->gameObject());
}

TEST_F(CharacterControllerTest, FallsOffALedgeAndLandsGroundedAgain) {
    // The ground from SetUp has its top at 0 and would catch the player beyond the ledge.
    world().Destroy(world().Find("ground"));
    Steps(1);
    AddBox("ledge", {0, -0.5f, -5}, {4, 1, 12});  // top at 0, ends at z = 1
    AddBox("below", {0, -3.5f, 0}, {40, 1, 40});  // top at -3
    const float dt = 0.02f;
    float vy = 0;
    bool fell = false;
    bool landed = false;
    for (int i = 0; i < 200 && !landed; ++i) {
        vy -= 9.81f * dt;
        cc->Move(Vector3(0, vy * dt, 3 * dt));
        if (cc->isGrounded()) {
            vy = 0;
            // Being grounded on the ledge must not end the loop, so a landing counts after a fall
            // and near the lower floor.
            landed = fell && Feet().y < -2.5f;
        } else if (Feet().z > 1.0f) {
            fell = true;
        }
    }
    EXPECT_TRUE(fell);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(Feet().y, -3.0f + kSkin, 0.02f);
}

TEST_F(CharacterControllerTest, DisabledItCanBePlacedAndStartsThereWhenEnabled) {
    cc->Move({0, -0.5f, 0});
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "inactive controller"));
    // Disabled, it is not in the world: a ray passes where it stands.
    EXPECT_FALSE(Physics::Raycast(world(), {0, 1, -3}, {0, 0, 1}, 10));

    cc->transform()->SetPosition({10, 5, 10});
    // Enabling must take up the new position: a controller still at its old place would fail the x
    // and z checks.
    cc->SetEnabled(true);
    cc->Move({0, -10, 0});
    EXPECT_NEAR(Feet().x, 10, 1e-4f);
    EXPECT_NEAR(Feet().z, 10, 1e-4f);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), {10, 1, 7}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), cc->gameObject());
}

TEST_F(CharacterControllerTest, IgnoresWhatItCarriesAndTriggers) {
    GameObject* held = tw->CreateGameObject("held", cc->transform());
    held->transform()->SetLocalPosition({0, 1, 0.9f});
    held->AddComponent<SphereCollider>()->SetRadius(0.3f);
    AddBox("zone", {0, 1, 3}, {4, 2, 1}, Quaternion{1, 0, 0, 0}, true);
    // The held sphere spans z 0.6 to 1.2, right in front of the capsule, and the zone lies across
    // the path; the full 5 m shows that neither blocks.
    Walk({0, 0, 1}, 50);
    EXPECT_NEAR(Feet().z, 5.0f, 1e-3f);
    EXPECT_EQ(held->GetComponent<SphereCollider>()->attachedController(), cc);
}

TEST_F(CharacterControllerTest, VelocityIsTheLastMoveOverTheFrameTime) {
    cc->Move({0, -0.5f, 0});
    Steps(1);
    cc->Move({0.05f, 0, 0});
    cc->Move({0.1f, -0.01f, 0});
    // Expects 0.1 / 0.02 = 5 m/s: the two moves of this frame are not added up, which would give
    // 7.5.
    EXPECT_NEAR(cc->velocity().x, 0.1f / world().time().deltaTime, 1e-3f);
}
