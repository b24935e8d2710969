// The ground spot under a figure: where it lies as the figure walks off a ledge near and far from
// the camera, and how it answers the ground under a still figure going, moving or appearing.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/figures/GroundBlob.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class GroundBlobTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The floor's top at y 0; a ledge 1 m higher covers x < 0.
        floor = Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        ledge = Box("Ledge", {-10, 0.5f, 0}, {20, 1, 20});
        owner = tw->CreateGameObject("Figure");
        owner->transform()->SetPosition({-1, 1, 0});
        GameObject* disc = tw->CreateGameObject("Ground Blob", owner->transform());
        blob = owner->AddComponent<foundation::GroundBlob>();
        blob->blob = disc->transform();
        spot = disc->transform();
    }
    BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size) {
        GameObject* box = tw->CreateGameObject(name);
        box->transform()->SetPosition(at);
        auto* collider = box->AddComponent<BoxCollider>();
        collider->SetSize(size);
        return collider;
    }
    void CameraAt(const Vector3& at) {
        GameObject* camera = tw->CreateGameObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition(at);
        camera->AddComponent<Camera>();
    }
    // Moves the figure by `step` each frame for `frames` frames.
    void Walk(const Vector3& step, int frames) {
        for (int i = 0; i < frames; ++i) {
            owner->transform()->SetPosition(owner->transform()->GetPosition() + step);
            tw.Frames(1);
        }
    }
    float SpotY() const { return spot->GetPosition().y; }

    testing_support::TestWorld tw;
    BoxCollider* floor = nullptr;
    BoxCollider* ledge = nullptr;
    GameObject* owner = nullptr;
    foundation::GroundBlob* blob = nullptr;
    Transform* spot = nullptr;
};

}  // namespace

TEST_F(GroundBlobTest, NearTheCameraTheSpotDropsOffALedgeTheFrameTheFeetPassIt) {
    CameraAt({0, 3, -5});
    tw.Frames(1);
    EXPECT_NEAR(SpotY(), 1.02f, 0.01f);
    Walk({0.3f, 0, 0}, 4);  // over the ledge's edge at x 0 in the fourth step, the feet still at y 1
    EXPECT_NEAR(SpotY(), 0.02f, 0.01f);
    EXPECT_NEAR(blob->heightAboveGround(), 1.0f, 0.01f);
}

TEST_F(GroundBlobTest, FarAwayTheSpotFollowsTheFeetEveryFrameAndFindsTheLowerGroundWithinAFewFrames) {
    for (bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "a camera 100 m away" : "no camera");
        if (camera) CameraAt({0, 3, -100});
        owner->transform()->SetPosition({-1, 1, 0});
        tw.Frames(1);
        int framesOnTheLedge = 0;
        for (int i = 0; i < 12; ++i) {
            Walk({0.2f, 0, 0}, 1);
            Vector3 feet = owner->transform()->GetPosition();
            EXPECT_NEAR(spot->GetPosition().x, feet.x, 1e-4f);
            EXPECT_NEAR(spot->GetPosition().z, feet.z, 1e-4f);
            if (feet.x > 0 && SpotY() > 0.5f) ++framesOnTheLedge;
        }
        EXPECT_LT(framesOnTheLedge, blob->farEvery);
        EXPECT_NEAR(SpotY(), 0.02f, 0.01f);
    }
}

TEST_F(GroundBlobTest, UnderAStillFigureTheGroundGoingOrMovingShowsAtOnceAndNewGroundWithinHalfASecond) {
    CameraAt({0, 3, -5});
    tw.Frames(2);
    ASSERT_NEAR(SpotY(), 1.02f, 0.01f);

    ledge->SetEnabled(false);  // the ledge switched off: the floor below
    tw.Frames(1);
    EXPECT_NEAR(SpotY(), 0.02f, 0.01f);

    floor->transform()->SetPosition({0, -2.5f, 0});  // the floor sinks by 2 m
    tw.Frames(1);
    EXPECT_NEAR(SpotY(), -1.98f, 0.01f);
    EXPECT_NEAR(blob->heightAboveGround(), 3.0f, 0.01f);

    floor->SetEnabled(false);  // nothing below any more
    tw.Frames(1);
    EXPECT_FALSE(spot->gameObject()->activeSelf());

    Box("Crate", {-1, 0, 0}, {1, 1, 1});  // a crate put under it, its top at 0.5
    tw.Step(0.5f);
    EXPECT_TRUE(spot->gameObject()->activeSelf());
    EXPECT_NEAR(SpotY(), 0.52f, 0.01f);
}
