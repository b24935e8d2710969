/*
 * Checks the conversions between world, viewport and screen, and the rules for which camera is the
 * main one. Screen points have their origin at the lower left and carry the distance along the
 * view direction as z, which is what lets a point be converted back. The expected numbers rest on
 * the test world's 1280 by 720 screen, unless a test resizes it, and on a vertical field of view
 * of 60 degrees. Tests that make cameras in a loop destroy each one and step a frame before the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorExpect.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The angles are in degrees. With main left true the object gets the tag that Camera::main
    // looks for; pass false for a camera that must not qualify.
    Camera* MakeCamera(const char* name, const Vector3& position, const Vector3& euler, bool main = true) {
        GameObject* go = tw->CreateGameObject(name);
        if (main) go->tag = "MainCamera";
        go->transform()->SetPositionAndRotation(position, math::Euler(euler));
        return go->AddComponent<Camera>();
    }
    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(CameraTest, PointAheadProjectsWithDistanceAsDepth) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f);
    // 45 degrees up at fov 60: a point on the top edge is tan(30) * depth above the axis.
    float top = std::tan(30.0f * math::DEG2RAD) * 10.0f;
    // Half the field of view is 30 degrees, so at depth 10 the top edge is 5.77 above the axis and
    // lands on y = 720. The right edge is 16 / 9 times as far out, at 10.26, and lands on x =
    // 1280.
    ExpectNear(cam->WorldToScreenPoint({0, top, 10}), {640, 720, 10}, 1e-2f);
    ExpectNear(cam->WorldToScreenPoint({top * 16.0f / 9.0f, 0, 10}), {1280, 360, 10}, 1e-2f);
    ExpectNear(cam->WorldToViewportPoint({0, top, 10}), {0.5f, 1.0f, 10}, 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForMovedCameras) {
    struct Row {
        Vector3 position, euler;
        bool ortho;
        Vector3 world;
    } rows[] = {
        {{0, 0, 0}, {0, 0, 0}, false, {1, 2, 7}},
        {{5, 3, -4}, {20, 45, 0}, false, {8, 1, 3}},
        {{-2, 10, 0}, {80, 0, 10}, false, {-1, 0.5f, 2}},
        {{0, 0, -10}, {0, 30, 0}, true, {2, -1, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "camera at " << r.position.x << "," << r.position.y << "," << r.position.z);
        Camera* cam = MakeCamera("cam", r.position, r.euler);
        cam->orthographic = r.ortho;
        Vector3 s = cam->WorldToScreenPoint(r.world);
        // The rows are chosen to lie in front of their cameras; points behind have a test of their
        // own.
        EXPECT_GT(s.z, 0);
        ExpectNear(cam->ScreenToWorldPoint(s), r.world, 1e-3f);
        ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(r.world)), r.world, 1e-3f);
        // The ray through the pixel passes through the point.
        Ray ray = cam->ScreenPointToRay(s);
        Vector3 toPoint = r.world - ray.origin;
        // Only directions are compared, because the distance from the ray's origin to the point
        // differs from row to row.
        ExpectNear(math::Normalized(toPoint), ray.direction, 1e-3f);
        tw->Destroy(cam->gameObject());
        tw.Frames(1);
    }
}

TEST_F(CameraTest, PointBehindCameraHasNegativeDepth) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 90, 0});  // looks along +x
    Vector3 ahead = cam->WorldToScreenPoint({10, 1, 0});
    Vector3 behind = cam->WorldToScreenPoint({-10, 1, 0});
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_NEAR(behind.z, -10, 1e-4f);
    EXPECT_GT(ahead.y, 360);
    // Dividing by a depth of -10 flips the sign of the height, so a point 1 above the axis lands
    // below the centre. Converting back needs the negative z to undo this.
    EXPECT_LT(behind.y, 360);  // mirrored through the centre
    ExpectNear(cam->ScreenToWorldPoint(behind), {-10, 1, 0}, 1e-3f);
    // A point on the camera plane stays finite.
    Vector3 side = cam->WorldToScreenPoint({0, 0, 5});
    // The camera looks along +x, so this point has depth 0 and a plain division by depth would
    // give infinity.
    EXPECT_TRUE(std::isfinite(side.x) && std::isfinite(side.y));
}

TEST_F(CameraTest, AspectFollowsScreenSizeAndViewportRect) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-5f);
    Screen::Of(tw.world()).SetSize(800, 800);
    EXPECT_NEAR(cam->aspect(), 1.0f, 1e-5f);
    // The right half of the window: 400 by 800 pixels, which gives the aspect 0.5. Its centre is
    // at 400 + 200 = 600 across.
    cam->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_NEAR(cam->aspect(), 0.5f, 1e-5f);
    // The centre of the camera's half of the screen.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 3}), {600, 400, 3}, 1e-3f);
    // Sizes below 1 are raised to 1, which keeps the aspect from dividing by zero.
    Screen::Of(tw.world()).SetSize(0, -5);
    EXPECT_EQ(Screen::Of(tw.world()).width(), 1);
    EXPECT_EQ(Screen::Of(tw.world()).height(), 1);
}

TEST_F(CameraTest, ACameraDrawingIntoATextureTakesTheTextureAsItsScreen) {
    Camera* cam = MakeCamera("preview", {0, 0, 0}, {0, 0, 0}, false);
    cam->targetTexture = RenderTexture::Create(512, 256);
    Screen::Of(tw.world()).SetSize(800, 800);  // the window does not matter to it
    EXPECT_EQ(cam->pixelRect(), Vector4(0, 0, 512, 256));
    EXPECT_NEAR(cam->aspect(), 2.0f, 1e-5f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 4}), {256, 128, 4}, 1e-3f);
    cam->rect = {0.5f, 0, 0.5f, 1};
    // The rect now counts in texture pixels: the right half starts at 256 and is 256 wide, so its
    // centre is at 384.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 4}), {384, 128, 4}, 1e-3f);
    // Letting the texture go puts the camera back on the window.
    cam->targetTexture.reset();
    cam->rect = {0, 0, 1, 1};
    EXPECT_EQ(cam->pixelRect(), Vector4(0, 0, 800, 800));
    // A texture's sides stay within 1..4096 pixels.
    EXPECT_EQ(RenderTexture(0, -3).width(), 1);
    EXPECT_EQ(RenderTexture(0, -3).height(), 1);
    EXPECT_EQ(RenderTexture(9000, 64).width(), RenderTexture::kMaxSize);
}

TEST_F(CameraTest, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(cam->DrawsLayer(0));
    EXPECT_TRUE(cam->DrawsLayer(31));
    // One bit per layer, so bit 21 alone lets layer 21 through.
    cam->cullingMask = 1u << 21;
    EXPECT_TRUE(cam->DrawsLayer(21));
    EXPECT_FALSE(cam->DrawsLayer(0));
    EXPECT_FALSE(cam->DrawsLayer(20));
    // Layers outside 0..31 have no bit and are never drawn. They must be ruled out before the
    // shift, since shifting a 32-bit value by -1 or 32 is undefined.
    EXPECT_FALSE(cam->DrawsLayer(-1));
    EXPECT_FALSE(cam->DrawsLayer(32));
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithScreenConversion) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera("cam", {1, 2, 3}, {10, -30, 0});
        cam->orthographic = ortho;
        Vector3 p{4, 1, 12};
        Vector4 clip = cam->viewProjectionMatrix() * Vector4(p, 1.0f);
        // The perspective divide.
        Vector3 ndc = Vector3(clip) / clip.w;
        Vector3 s = cam->WorldToScreenPoint(p);
        // Normalised coordinates run from -1 to 1, so x * 0.5 + 0.5 is the share of the screen's
        // width; 0 maps to 640. The renderer's matrix and the screen conversion must agree, or
        // picking would miss what is drawn.
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1280.0f, s.x, 1e-2f);
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 720.0f, s.y, 1e-2f);
        // A point between the near and far planes has a normalised depth strictly inside -1..1.
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
        tw->Destroy(cam->gameObject());
        tw.Frames(1);
    }
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled but untagged, so it must be passed over.
    MakeCamera("other", {0, 0, 0}, {0, 0, 0}, false);
    Camera* first = MakeCamera("first", {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), first);
    Camera* second = MakeCamera("second", {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), first);  // cached while it qualifies
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Changing the tag alone is enough to lose the role, so the cached camera has to be checked
    // again on each call.
    second->gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    tw->Destroy(first->gameObject());
    tw.Frames(1);
    // The first camera qualified again until it was destroyed, so the lookup must not hand out a
    // pointer to it now.
    EXPECT_EQ(Camera::main(), nullptr);
}
