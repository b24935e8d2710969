/*
 * Fixes the conventions of the math helpers and of Transform with worked values: angles in
 * degrees, +z as forward, +y as up, and roll applied before yaw. Rotations are judged by where
 * they send a known axis or by comparing quaternions, since different angles can describe the same
 * rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(MathTest, EulerRotationsFollowTheWorldConventions) {
    struct Row {
        Vector3 euler;
        Vector3 forward;  // where +z ends up
    };
    // A negative pitch looks up: -30 degrees gives y = sin 30 = 0.5 and z = cos 30 = 0.866.
    const Row rows[] = {
        {{0, 90, 0}, {1, 0, 0}},    // yaw right turns forward to +x
        {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},   // pitch down looks at the ground
        {{-30, 0, 0}, {0, 0.5f, 0.8660254f}},
        {{0, 0, 90}, {0, 0, 1}},    // roll keeps forward
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.euler.x << "," << r.euler.y << "," << r.euler.z);
        ExpectNear(math::Euler(r.euler) * math::kForward, r.forward);
    }
    // Roll applies first, so yaw leaves the rolled right vector pointing up.
    ExpectNear(math::Euler(0, 90, 90) * math::kRight, {0, 1, 0});
}

TEST(MathTest, EulerAnglesRoundTrip) {
    const Vector3 rows[] = {{10, 20, 30}, {80, 350, 5}, {300, 45, 270}, {0, 0, 0}, {0, 180, 0}};
    for (const Vector3& e : rows) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = math::Euler(e);
        Quaternion back = math::Euler(math::EulerAngles(q));
        // q and -q are the same rotation, so the absolute dot product must be 1. The angles are
        // not compared, because another triple may stand for the same turn.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
}

TEST(MathTest, LookRotationPointsForwardWithUpKept) {
    Quaternion q = math::LookRotation({1, 0, 1});
    ExpectNear(q * math::kForward, math::Normalized({1, 0, 1}));
    ExpectNear(q * math::kUp, {0, 1, 0});
    // Straight up has no unique roll but must still look up.
    ExpectNear(math::LookRotation({0, 1, 0}) * math::kForward, {0, 1, 0});
}

TEST(MathTest, ScalarHelpers) {
    // The result is the shortest signed turn: from 350 to 10 it goes up through 360 by 20, not
    // down by 340.
    EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(math::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    // A full step would reach 1.2, so the result stops at the target. Lerp below also clamps: a
    // factor of 1.5 gives 10, not 15.
    EXPECT_FLOAT_EQ(math::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(math::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(math::Repeat(-1, 3), 2);
    float v = 0;
    float x = 0;
    // v carries the velocity from one call to the next and must start at zero and be kept. 600
    // steps of 1/60 s are 10 s, long enough to settle at the target.
    for (int i = 0; i < 600; ++i) x = math::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60.0f);
    EXPECT_NEAR(x, 10, 1e-3f);
}

TEST(MathTest, TransformKeepsWorldPoseWhenReparented) {
    testing_support::TestWorld tw;
    Transform* parent = tw->CreateGameObject("parent")->transform();
    Transform* child = tw->CreateGameObject("child")->transform();
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    child->SetPosition({5, 0, 0});
    child->SetParent(parent, true);
    ExpectNear(child->GetPosition(), {5, 0, 0});
    // Keeping the world scale of 1 under a parent scaled by 2 means the child's local scale has
    // become 0.5.
    ExpectNear(child->GetLossyScale(), {1, 1, 1});
    uint64_t version = child->worldVersion();
    parent->SetPosition({0, 0, 0});
    EXPECT_GT(child->worldVersion(), version);
    // The child stood at (5,0,0) - (1,2,3) = (4,-2,-3) from its parent, and keeps that offset when
    // the parent moves to the origin.
    ExpectNear(child->GetPosition(), {4, -2, -3});
    // Keeping local values instead moves it with the new parent.
    child->SetParent(nullptr, false);
    ExpectNear(child->GetLocalPosition(), child->GetPosition());
    ExpectNear(parent->TransformPoint(parent->InverseTransformPoint({7, 8, 9})), {7, 8, 9});
}
