/*
 * Checks the rigs that steer the main camera, and the impulses that shake it. Each rig works out a
 * place behind its target; the live rig with the highest priority sets the camera's position,
 * rotation and field of view once per frame. Tests therefore change a rig or target first, step
 * the world, and only then read the camera. Damping, blending and obstacle avoidance change how
 * the camera gets there over time, and each has its own test.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorExpect.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

class FollowCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = tw->CreateGameObject("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<Camera>();
    }
    Transform* MakeTarget(const Vector3& position, float yaw) {
        GameObject* go = tw->CreateGameObject("target");
        go->transform()->SetPositionAndRotation(position, math::Euler(0, yaw, 0));
        return go->transform();
    }
    // Damping is zero here, so the camera is at its final place after one frame; tests about lag
    // set it themselves.
    FollowCamera* MakeRig(Transform* target, int priority, float distance) {
        FollowCamera* rig = tw->CreateGameObject("rig")->AddComponent<FollowCamera>();
        rig->follow = target;
        rig->cameraDistance = distance;
        rig->damping = {0, 0, 0};
        rig->SetPriority(priority);
        return rig;
    }
    Vector3 CamPos() const { return cam->transform()->GetPosition(); }

    testing_support::TestWorld tw;
    Camera* cam = nullptr;
};

}  // namespace

TEST_F(FollowCameraTest, HangsBehindTargetWithShoulderOffset) {
    FollowCamera* rig = MakeRig(MakeTarget({10, 1, 0}, 90), 10, 4);  // target faces +x
    rig->shoulderOffset = {0.5f, 1, 0};
    rig->fieldOfView = 40;
    tw.Frames(1);
    // Facing +x, 4 behind the target is x = 10 - 4 = 6. The shoulder offset turns with the target:
    // its right is -z, so 0.5 right gives z = -0.5, and 1 up gives y = 2.
    ExpectNear(CamPos(), {6, 2, -0.5f}, 1e-4f);
    ExpectNear(cam->transform()->Forward(), {1, 0, 0}, 1e-4f);
    // The field of view is taken from the live rig, not from the camera's own setting.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    EXPECT_TRUE(rig->IsLive());
}

TEST_F(FollowCameraTest, HighestPriorityDrivesTheMainCamera) {
    FollowCamera* a = MakeRig(MakeTarget({0, 0, 0}, 0), 10, 5);
    FollowCamera* b = MakeRig(MakeTarget({100, 0, 0}, 0), 5, 5);
    tw.Frames(1);
    ExpectNear(CamPos(), {0, 0, -5}, 1e-4f);
    b->SetPriority(20);
    tw.Frames(1);
    EXPECT_TRUE(b->IsLive());
    ExpectNear(CamPos(), {100, 0, -5}, 1e-4f);
    // Lowering the live rig below 10 hands the camera back to the first one without any call on
    // that rig.
    b->SetPriority(1);
    tw.Frames(1);
    ExpectNear(CamPos(), {0, 0, -5}, 1e-4f);
    // Equal priorities: the one raised last wins; disabling it hands back.
    b->SetPriority(10);
    tw.Frames(1);
    ExpectNear(CamPos(), {100, 0, -5}, 1e-4f);
    b->SetEnabled(false);
    tw.Frames(1);
    EXPECT_TRUE(a->IsLive());
    ExpectNear(CamPos(), {0, 0, -5}, 1e-4f);
}

TEST_F(FollowCameraTest, DampingLagsThenCatchesUpAndNewLiveRigSnaps) {
    Transform* target = MakeTarget({0, 0, 0}, 0);
    FollowCamera* rig = MakeRig(target, 10, 5);
    rig->damping = {0.5f, 0.5f, 0.5f};
    tw.Frames(1);
    ExpectNear(CamPos(), {0, 0, -5}, 1e-4f);  // the first live frame snaps
    target->SetPosition({10, 0, 0});
    tw.Frames(1);
    // After one frame the camera has set off but is still far from x = 10.
    EXPECT_GT(CamPos().x, 0.1f);
    EXPECT_LT(CamPos().x, 5.0f);
    tw.Step(0.5f);
    // Half a second is the full damping time, so at most about 1% of the 10 units, or 0.1, is
    // left. The limit of 9.8 leaves some slack.
    EXPECT_GT(CamPos().x, 9.8f);  // 99% of the gap closes in the damping time
    EXPECT_LE(CamPos().x, 10.0f);

    // Long damping must not make the camera drift across from the old rig: a rig that has just
    // become live starts at its target at once.
    FollowCamera* other = MakeRig(MakeTarget({-50, 0, 0}, 0), 30, 5);
    other->damping = {2, 2, 2};
    tw.Frames(1);
    ExpectNear(CamPos(), {-50, 0, -5}, 1e-4f);
}

TEST_F(FollowCameraTest, BlendMovesGraduallyToTheNewRig) {
    // Set before the second rig appears, because a change of live rig is otherwise an immediate
    // cut, as the priority test expects.
    tw->GetSystem<CameraSystem>().blendSeconds = 1.0f;
    MakeRig(MakeTarget({0, 0, 0}, 0), 10, 5);
    tw.Frames(1);
    FollowCamera* b = MakeRig(MakeTarget({10, 0, 0}, 0), 20, 5);
    tw.Step(0.5f);
    EXPECT_NEAR(CamPos().x, 5.0f, 0.3f);  // half way through a smooth blend
    // 1.1 s have now passed since the change, which is more than the blend of 1 s.
    tw.Step(0.6f);
    ExpectNear(CamPos(), {10, 0, -5}, 1e-4f);
    EXPECT_TRUE(b->IsLive());
}

TEST_F(FollowCameraTest, ImpulseShakesWithinAmplitudeAndSettlesBack) {
    // There is no rig in this test, so the camera's own position is the resting place the shake is
    // measured from.
    cam->transform()->SetPosition({1, 2, 3});
    CameraImpulse* impulse = cam->gameObject()->AddComponent<CameraImpulse>();
    impulse->amplitude = 0.5f;
    impulse->durationSeconds = 0.5f;
    impulse->seed = 42;
    impulse->GenerateImpulse();
    float maxOffset = 0;
    bool moved = false;
    // Thirty frames are half a second, exactly the impulse's duration, so it must be over when the
    // loop ends.
    for (int i = 0; i < 30; ++i) {
        tw.Frames(1);
        float d = math::Distance(CamPos(), {1, 2, 3});
        maxOffset = std::max(maxOffset, d);
        moved = moved || d > 0.01f;
    }
    EXPECT_TRUE(moved);
    // The limit is about 0.723, so the length of the offset may be greater than the amplitude of
    // 0.5.
    EXPECT_LE(maxOffset, 0.5f * std::sqrt(2.09f) + 1e-4f);
    EXPECT_FALSE(impulse->IsShaking());
    // The shake must not build up in the transform: an offset left over from any frame would show
    // here as drift.
    ExpectNear(CamPos(), {1, 2, 3}, 1e-5f);
}

TEST_F(FollowCameraTest, ImpulsesOfOneSeedRepeat) {
    // Reads the offsets by time without stepping the world, so the runs differ only in their seed.
    auto offsets = [&](uint64_t seed) {
        CameraImpulse* impulse = tw->CreateGameObject("shake")->AddComponent<CameraImpulse>();
        impulse->seed = seed;
        impulse->GenerateImpulse(2.0f);
        double start = tw->time().time;
        std::vector<Vector3> out;
        for (int i = 0; i < 5; ++i) out.push_back(impulse->OffsetAt(start + 0.03 * i));
        // At the very end of the duration the offset must be exactly zero, or the camera would
        // jump when the shake stops.
        out.push_back(impulse->OffsetAt(start + impulse->durationSeconds));
        tw->Destroy(impulse->gameObject());
        return out;
    };
    auto a = offsets(7), b = offsets(7), c = offsets(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), Vector3(0, 0, 0));
}

TEST_F(FollowCameraTest, AWallBetweenTargetAndCameraPullsItInFrontThenItEasesBackOut) {
    Transform* target = MakeTarget({0, 1, 0}, 0);  // faces +z: the rig hangs at z = -8
    // MakeRig turns damping off, so the easing at the end of this test comes from obstacle
    // avoidance and not from following.
    FollowCamera* rig = MakeRig(target, 10, 8);
    rig->avoidObstacles = true;
    rig->obstacleMargin = 0.3f;
    GameObject* wall = tw->CreateGameObject("Wall");
    wall->transform()->SetPosition({0, 1, -4});
    wall->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});  // its near face at z = -3.75
    // Things that move through the view do not pull it in.
    GameObject* crate = tw->CreateGameObject("Crate");
    crate->transform()->SetPosition({0, 1, -2});
    crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    // The rigid body is what sets the crate apart from the wall. Its near face is at z = -1.5, so
    // if it counted the camera would stop near z = -1.2.
    crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
    tw.Frames(2);
    // The near face at -3.75 plus the margin of 0.3 towards the target gives -3.45.
    ExpectNear(CamPos(), {0, 1, -3.45f}, 0.02f);

    // The wall goes: the camera does not jump back, it eases out to its full distance.
    wall->SetActive(false);
    tw.Frames(3);
    // Three frames after the wall is gone the camera must have left -3.45 but not yet be close to
    // -8.
    EXPECT_LT(CamPos().z, -3.5f);
    EXPECT_GT(CamPos().z, -7.5f);
    tw.Step(2);
    ExpectNear(CamPos(), {0, 1, -8}, 0.02f);
}
