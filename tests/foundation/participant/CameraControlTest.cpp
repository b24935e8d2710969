/*
 * Checks how look input turns the camera pivot and how scrolling and scripted zooms set the follow
 * distance. The fixture builds the stage, hangs the camera on the player's rig and runs one frame
 * before a test feeds in input. Angles are read from the controller, distances from the follow
 * camera. `saveZoom` holds the distance the player chose, which a scripted zoom respects and
 * leaves unchanged.
 */
#include <gtest/gtest.h>

#include "engine/camera/FollowCamera.h"
#include "engine/core/Math.h"
#include "foundation/participant/CameraDistanceController_Zumbrel.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"

using namespace engine;
namespace math = engine::math;
using zumbrel::CameraDistanceController_Zumbrel;
using zumbrel::InputsManager_Zumbrel;

namespace {

class CameraControlTest : public zumbrel_test::ZumbrelFixture {
protected:
    void SetUp() override {
        BuildStage();
        cameraRig = scenes::prefabs::BuildZumbrelCamera(tw.world(), rig);
        tw.Frames(1);
    }
    void HoldLook(bool held) {
        if (held)
            input().PressButton(InputsManager_Zumbrel::kLookButton);
        else
            input().ReleaseButton(InputsManager_Zumbrel::kLookButton);
    }
    void Scroll(float amount) { input().AddAxisDelta(axes::ScrollWheel, amount); }
    float Distance() const { return cameraRig.follow->cameraDistance; }

    scenes::prefabs::ZumbrelCameraRig cameraRig;
};

}  // namespace

TEST_F(CameraControlTest, TheCreatureScenesPlayWithTheOnScreenControls) {
    EXPECT_FALSE(input().isDesktop);
}

TEST_F(CameraControlTest, LookTurnsThePivotWhileTheLookAreaIsHeldWithinThePitchLimits) {
    zumbrel::PlayerController_Zumbrel& c = *rig.controller;
    float yaw = c._yRotation;
    input().SetAxis(axes::LookX, 1);
    tw.Step(0.5f);
    EXPECT_FLOAT_EQ(c._yRotation, yaw);  // not held: ignored

    HoldLook(true);
    // Lets the press take effect first, so that the 60 frames measured next are all frames with
    // the look area held.
    tw.Frames(1);
    float startYaw = c._yRotation;
    tw.Frames(60);
    // Sensitivity 200: one second at look x 1 turns 200 degrees.
    EXPECT_NEAR(c._yRotation - startYaw, 200.0f, 0.01f);
    input().SetAxis(axes::LookX, 0);

    // At sensitivity 200 a look of 5 asks for 1000 degrees in a second, far past either limit.
    // Negative look y raises the pitch, positive lowers it.
    input().SetAxis(axes::LookY, -5);
    tw.Step(1);
    EXPECT_FLOAT_EQ(c._xRotation, zumbrel::PlayerController_Zumbrel::MAX_PITCH);
    input().SetAxis(axes::LookY, 5);
    tw.Step(1);
    EXPECT_FLOAT_EQ(c._xRotation, zumbrel::PlayerController_Zumbrel::MIN_PITCH);
    input().SetAxis(axes::LookY, 0);
    HoldLook(false);

    // The clamp holds without look input too, and the pivot takes the angles in the world.
    c._xRotation = 95;
    tw.Frames(1);
    EXPECT_FLOAT_EQ(c._xRotation, 70.0f);
    Vector3 pivot = math::EulerAngles(rig.pivot->GetRotation());
    // Angles read back from a rotation may differ by whole turns, and the yaw has grown past 200
    // degrees, so the shortest difference is compared.
    EXPECT_NEAR(math::DeltaAngle(pivot.x, 70), 0.0f, 0.01f);
    EXPECT_NEAR(math::DeltaAngle(pivot.y, c._yRotation), 0.0f, 0.01f);
}

TEST_F(CameraControlTest, ScrollingZoomsBetweenTheNearAndFarLimits) {
    tw->SetFrameSeconds(0.02f);
    EXPECT_FLOAT_EQ(Distance(), 8.0f);
    // At a frame of 0.02 s the approach factor is 1: a scroll of 0.1 reaches 7.5 at once.
    Scroll(0.1f);
    tw.Frames(1);
    // 8 - 0.1 * 5 = 7.5: a unit of scroll is worth 5 units of distance, and scrolling forward
    // brings the camera nearer.
    EXPECT_FLOAT_EQ(Distance(), 7.5f);
    EXPECT_FLOAT_EQ(cameraRig.distance->saveZoom, 7.5f);

    Scroll(100);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(Distance(), 2.0f);
    Scroll(-100);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(Distance(), 10.0f);

    // Scrolls inwards from the far limit, where the limit cannot hide a change: without the dead
    // zone the distance would become 10 - 0.0005 * 5 = 9.9975.
    Scroll(0.0005f);  // below the dead zone
    tw.Frames(1);
    EXPECT_FLOAT_EQ(Distance(), 10.0f);

    cameraRig.distance->SetCanZoomValue(false);
    Scroll(0.1f);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(Distance(), 10.0f);
}

TEST_F(CameraControlTest, ASmoothZoomNeverComesNearerThanThePlayersChoice) {
    struct Case {
        float saveZoom;
        float target;
        float expected;
    };
    // The expected distance is the larger of target and saved zoom, at most 10: {8, 12} stops at
    // 10, {8, 5} goes no nearer than 8, {6, 9} reaches 9.
    const Case cases[] = {{8, 12, 10}, {8, 5, 8}, {8, 8, 8}, {6, 9, 9}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "save " << k.saveZoom << ", target " << k.target);
        cameraRig.follow->cameraDistance = 4;
        cameraRig.distance->saveZoom = k.saveZoom;
        CameraDistanceController_Zumbrel::SmoothZoomTo(k.target);
        // No zoom starts when the target lies from 8 up to the saved zoom. Of these cases only {8,
        // 8} does, so there the distance stays at 4 instead of moving to 8.
        bool inBand = 8 <= k.target && k.target <= k.saveZoom;
        EXPECT_EQ(cameraRig.distance->blockZoom, !inBand);
        if (!inBand) Scroll(1);  // ignored while the smooth zoom runs
        // A quarter of a second catches the zoom on its way; 0.3 s more sees it finished and the
        // player's scrolling unblocked.
        tw.Step(0.25f);
        if (!inBand) {
            EXPECT_GT(Distance(), 4.0f);
            EXPECT_LT(Distance(), k.expected);
        }
        tw.Step(0.3f);
        EXPECT_FLOAT_EQ(Distance(), inBand ? 4.0f : k.expected);
        EXPECT_FALSE(cameraRig.distance->blockZoom);
        EXPECT_FLOAT_EQ(cameraRig.distance->saveZoom, k.saveZoom);
    }
}
