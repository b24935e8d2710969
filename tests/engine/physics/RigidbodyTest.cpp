/*
 * Checks rigid body motion by advancing a test world a set number of physics steps and comparing
 * the results with values worked out by hand. A test builds its bodies, sets forces, constraints
 * or kinematic moves, and then steps, because velocities and positions reflect those settings
 * after a step. The literal 0.02 in the expected values is the fixed step in seconds, so those
 * numbers depend on it. Later tests change a body's transform, kind or neighbours between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // The 0.1 radius matters to callers: a ball resting on a floor at y = 0 has its centre at 0.1,
    // and balls placed 1 m apart do not touch.
    Rigidbody* Ball(const Vector3& at, float mass = 1.0f) {
        GameObject* go = tw->CreateGameObject("ball");
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        go->AddComponent<SphereCollider>()->SetRadius(0.1f);
        return rb;
    }
    Vector3 At(Rigidbody* rb) { return rb->transform()->GetPosition(); }
};

}  // namespace

TEST_F(RigidbodyTest, ImpulseFollowsTheSemiImplicitEulerArcUnderTheScenesGravity) {
    const Vector3 g{0, -5.0f, 1.0f};
    Physics::SetGravity(world(), g);
    const float dt = world().time().fixedDeltaTime;
    const Vector3 start{0, 20, 0};
    const Vector3 v0{1.5f, 4.0f, 0};
    Rigidbody* rb = Ball(start, 2.0f);
    // An impulse is divided by the mass, so multiplying by the 2 kg makes v0 the starting
    // velocity.
    rb->AddForce(v0 * 2.0f, ForceMode::Impulse);
    for (int n = 1; n <= 60; ++n) {
        // Velocity gains g dt before the position moves, so the gravity terms add up to n(n+1)/2.
        // At 0.02 s and n = 60 the wanted y is 20 + 4.8 - 5 * 0.0004 * 1830 = 21.14.
        Steps(1);
        // v_k = v0 + k g dt, x_n = x0 + sum v_k dt.
        Vector3 want = start + v0 * (float(n) * dt) + g * (dt * dt * float(n * (n + 1)) / 2.0f);
        SCOPED_TRACE(n);
        Vector3 got = At(rb);
        ASSERT_NEAR(got.x, want.x, 1e-3f);
        ASSERT_NEAR(got.y, want.y, 1e-3f);
        ASSERT_NEAR(got.z, want.z, 1e-3f);
    }
    EXPECT_NEAR(rb->velocity().y, v0.y + 60 * g.y * dt, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsDocumented) {
    struct Row {
        ForceMode mode;
        float dv;  // speed after one step from rest for 10 units on 2 kg
    } rows[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    // The rows come to 0.1, 0.2, 5 and 10 m/s: Force and Impulse divide by the mass, Force and
    // Acceleration multiply by the step.
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.mode));
        Rigidbody* rb = Ball({0, 5, 0}, 2.0f);
        rb->SetUseGravity(false);
        rb->AddForce({10, 0, 0}, r.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, r.dv, 1e-4f);
        // Nothing carries over to the next step.
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, r.dv, 1e-4f);
        // The next row puts its ball on the same spot, and in the Force row this one has moved
        // just 0.004 m, so it has to go or the two would overlap.
        world().Destroy(rb->gameObject());
        Steps(1);
    }
}

TEST_F(RigidbodyTest, ForceOffTheCentreSpinsTheBody) {
    Rigidbody* rb = Ball({0, 5, 0});
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    // The point lies 1 m from the centre, outside the ball, and serves as a lever arm. The 1 kg
    // mass turns the unit impulse into 1 m/s along z.
    rb->AddForceAtPosition({0, 0, 1}, {1, 5, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(rb->angularVelocity().y, -1.0f);  // r x J = (1,0,0) x (0,0,1) = (0,-1,0)
}

TEST_F(RigidbodyTest, DragScalesTheVelocityEachStep) {
    Rigidbody* rb = Ball({0, 5, 0});
    rb->SetUseGravity(false);
    rb->SetDrag(2.0f);
    rb->SetVelocity({10, 0, 0});
    Steps(10);
    // Drag removes 2 * 0.02 = 0.04 of the speed per step, giving 10 * 0.96^10 = 6.648. Exponential
    // decay would give 6.703, which the tolerance rejects.
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f - 2.0f * 0.02f, 10.0f), 1e-3f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
    Rigidbody* rb = Ball({0, 5, 0});
    // Gravity stays on, so the frozen Y axis has to hold against it as well as the 3 m/s set
    // below.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 3, 0});
    rb->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(At(rb).y, 5.0f, 1e-5f);
    EXPECT_NEAR(At(rb).x, 10 * 0.02f, 1e-4f);
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-6f);
    EXPECT_TRUE(rb->freezeRotation());
}

TEST_F(RigidbodyTest, KinematicBodyMovesOnlyWhenToldAndPushesOthers) {
    AddBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* pusher = tw->CreateGameObject("pusher");
    pusher->transform()->SetPosition({-2, 0.5f, 0});
    auto* k = pusher->AddComponent<Rigidbody>();
    k->SetIsKinematic(true);
    pusher->AddComponent<BoxCollider>();
    GameObject* crate = tw->CreateGameObject("crate");
    crate->transform()->SetPosition({0, 0.5f, 0});
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>();
    Steps(10);
    EXPECT_NEAR(pusher->transform()->GetPosition().y, 0.5f, 1e-6f);

    // Fifty moves of 0.05 m take the pusher from -2 to 0.5. Its front face is then at x = 1 and a
    // touching crate has its centre near 1.5, so the 1.3 bound leaves some slack.
    for (int i = 1; i <= 50; ++i) {
        k->MovePosition({-2 + 0.05f * float(i), 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->GetPosition().x, 0.5f, 1e-4f);
    EXPECT_GT(crate->transform()->GetPosition().x, 1.3f);
}

// A kinematic body moved step by step has the speed of its moves, so what stands on it is carried
// along by friction instead of the floor sliding away under it (it gains speed, so it lags).
TEST_F(RigidbodyTest, ACrateRidesAKinematicPlatform) {
    GameObject* platform = tw->CreateGameObject("platform");
    platform->transform()->SetPosition({0, 0, 0});
    auto* k = platform->AddComponent<Rigidbody>();
    k->SetIsKinematic(true);
    platform->AddComponent<BoxCollider>()->SetSize({6, 0.2f, 6});
    GameObject* crate = tw->CreateGameObject("crate");
    crate->transform()->SetPosition({0, 0.6f, 0});
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>();
    // The crate starts in contact, as the platform's top at 0.1 plus half the crate gives 0.6.
    // These steps let it settle before the platform moves.
    Steps(20);
    for (int i = 1; i <= 40; ++i) {
        k->MovePosition({0.05f * float(i), 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(platform->transform()->GetPosition().x, 2.0f, 1e-4f);
    EXPECT_GT(crate->transform()->GetPosition().x, 0.5f);  // about 0.8 m: friction takes it up to speed
    EXPECT_GT(crate->transform()->GetPosition().y, 0.5f);  // still on it
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyKeepingItsVelocity) {
    Rigidbody* rb = Ball({0, 5, 0});
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Steps(5);
    // Replaces the x of 0.1 reached so far; the next five steps add 1 m/s * 0.1 s to 50.
    rb->transform()->SetPosition({50, 5, 0});
    Steps(5);
    EXPECT_NEAR(At(rb).x, 50.1f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, SettingsMadeDuringASceneBuildAreTakenWhenItStarts) {
    Rigidbody* rb = nullptr;
    tw->RegisterScene(0, "s", [&rb](World& w) {
        GameObject* go = w.CreateGameObject("ball");
        rb = go->AddComponent<Rigidbody>();
        go->AddComponent<SphereCollider>();
        rb->SetUseGravity(false);
        // No physics body exists yet, so the component has to hold these settings until the first
        // sync creates one, whatever order they are made in.
        rb->SetVelocity({0, 0, 2});
        go->transform()->SetPosition({0, 3, 0});
    });
    tw->OpenScene(0);
    EXPECT_EQ(physics().bodyCount(), 0);  // nothing runs before the first sync
    Steps(10);
    EXPECT_EQ(physics().bodyCount(), 1);
    EXPECT_NEAR(At(rb).z, 10 * 0.02f * 2, 1e-4f);
    EXPECT_NEAR(At(rb).y, 3.0f, 1e-5f);
}

TEST_F(RigidbodyTest, SwitchingToDynamicStartsAtRestAndFalls) {
    Rigidbody* rb = Ball({0, 5, 0});
    rb->SetIsKinematic(true);
    Steps(5);
    EXPECT_NEAR(At(rb).y, 5.0f, 1e-6f);
    rb->SetIsKinematic(false);
    Steps(1);
    // One step from rest drops the ball 9.81 * 0.0004 = 0.0039 m. Speed gathered during the five
    // kinematic steps would make it fall farther and miss the tolerance.
    EXPECT_NEAR(At(rb).y, 5.0f - 9.81f * 0.02f * 0.02f, 1e-4f);
}

// The step updates the boxes of what can move only; bodies and colliders leaving the world change
// Bullet's order of objects, and every body left must still be found on the floor.
TEST_F(RigidbodyTest, BodiesLeftAfterOthersGoStillLandOnTheFloor) {
    AddBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 6; ++i) balls.push_back(Ball({float(i), 2.0f + 0.5f * float(i), 0}));
    BoxCollider* prop = AddBox("prop", {50, 0, 50}, {1, 1, 1});
    Steps(3);
    world().Destroy(balls[0]->gameObject());
    world().Destroy(prop->gameObject());
    world().Destroy(balls[3]->gameObject());
    Steps(2);
    Rigidbody* late = Ball({8, 3, 0});  // joins after the removals
    // 150 steps are 3 s, while a fall from 4.5 m, the highest start, takes just under 1 s, so the
    // balls also have time to settle.
    Steps(150);
    for (Rigidbody* rb : {balls[1], balls[2], balls[4], balls[5], late}) {
        SCOPED_TRACE(rb->gameObject()->name + " at x " + std::to_string(At(rb).x));
        EXPECT_NEAR(At(rb).y, 0.1f, 0.02f);
    }
}
