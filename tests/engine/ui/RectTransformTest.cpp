/*
 * Checks the geometry of interface boxes on the screen: where anchors, pivot, position and size
 * put a box, how a screen point maps back into it, and how a canvas scaler changes the canvas's
 * scale and size. Tests build a small tree of canvas, parent and child through the fixture, set
 * the layout values, and read the result from world corners, which are pixels on an overlay
 * canvas. Prepare() runs before a box is measured, and again after a screen or scaler change,
 * while changes to the boxes themselves are read back at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public testing_support::UiFixture {};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheBoxInItsParent) {
    Canvas* canvas = MakeCanvas();
    ui().Prepare();
    RectTransform* parent = MakeRect("parent", canvas, {100, 100}, {400, 200});
    // In the third row both anchors sit on the parent's top-right corner (400, 200). Position -5
    // puts the pivot, itself the box's top-right corner, at (395, 195), and taking off the size 50
    // x 20 gives (345, 175). In the last row the anchors span x 100 to 300, so a size of 0 still
    // means 200 wide, and the position moves that box to x 110.
    struct Row {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect box;  // relative to the parent's lower-left corner
    } rows[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 380, 190}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}, {345, 175, 50, 20}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {0, 10, 400, 30}},
        {{0.25f, 0}, {0.75f, 1}, {0, 0}, {10, 0}, {0, 0}, {110, 0, 200, 200}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "box " << r.box.x << "," << r.box.y);
        auto* rt = tw->CreateGameObject("child", parent->transform())->AddComponent<RectTransform>();
        // Size is added to the span between the anchors: with anchors 0 to 1 in a 400 wide parent,
        // -20 gives a width of 380.
        rt->SetPlacement(r.anchorMin, r.anchorMax, r.pivot, r.position, r.size);
        // The rows are relative to the parent, whose lower-left corner lies at (100, 100) on the
        // canvas, hence the added 100.
        ExpectBox(ScreenBox(rt), {r.box.x + 100, r.box.y + 100, r.box.width, r.box.height});
        EXPECT_NEAR(rt->rect().width, r.box.width, 1e-3f);
        tw->Destroy(rt->gameObject());
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsParentResizeAndOffsets) {
    Canvas* canvas = MakeCanvas();
    ui().Prepare();
    RectTransform* parent = MakeRect("parent", canvas, {0, 0}, {400, 200});
    auto* child = tw->CreateGameObject("child", parent->transform())->AddComponent<RectTransform>();
    child->SetAnchors({0, 0}, {1, 1});
    // Offsets are the distances of the box's corners from their anchors, so the width is 400 - 10
    // - 30 = 360 and the height 200 - 20 - 40 = 140.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectBox(ScreenBox(child), {10, 20, 360, 140});
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    // The offsets stay fixed while the anchors move with the parent: 600 - 40 = 560 wide and 300 -
    // 60 = 240 tall.
    parent->SetSizeDelta({600, 300});
    ExpectBox(ScreenBox(child), {10, 20, 560, 240});
    // Rotation and scale come from the object's transform.
    parent->transform()->SetLocalScale({2, 2, 1});
    // The parent's pivot is its lower-left corner at the canvas origin, so scaling by 2 doubles
    // the child's position along with its size.
    ExpectBox(ScreenBox(child), {20, 40, 1120, 480});
    // Inset and size are in the parent's own units. The parent's top is at 300 * 2 = 600 on the
    // screen, so an inset of 5 shows as 10 pixels and a height of 50 as 100.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    EXPECT_NEAR(ScreenBox(child).max().y, 600 - 10, 1e-3f);
    EXPECT_NEAR(ScreenBox(child).height, 100, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoOverlayAndWorldSpaceBoxes) {
    Canvas* canvas = MakeCanvas();
    ui().Prepare();
    RectTransform* box = MakeRect("box", canvas, {100, 100}, {200, 100});
    // MakeRect leaves the pivot at the lower-left corner. With the pivot moved to the middle, the
    // position has to be set again to keep the box over x 100 to 300 and y 100 to 200.
    box->SetPivot({0.5f, 0.5f});
    box->SetAnchoredPosition({200, 150});  // centre at (200, 150)
    Vector2 local;
    // Local points are measured from the pivot, not from a corner: (250, 160) - (200, 150) = (50,
    // 10). No camera is passed because the canvas is a screen overlay.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {250, 160}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {101, 101}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {99, 101}));
    box->transform()->SetLocalEulerAngles({0, 0, 90});  // now 100 wide, 200 tall
    // Turned about its centre, the box covers x 150 to 250 and y 50 to 250. Both points would give
    // the opposite answer for the unturned box, so a test against an unrotated rectangle fails
    // here.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {200, 240}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {290, 150}));

    // A 4 m x 2 m world canvas 10 m in front of the camera.
    GameObject* camGo = tw->CreateGameObject("cam");
    camGo->tag = "MainCamera";
    Camera* cam = camGo->AddComponent<Camera>();
    GameObject* worldGo = tw->CreateGameObject("world canvas");
    auto* worldRect = worldGo->AddComponent<RectTransform>();
    worldRect->SetSizeDelta({400, 200});
    worldGo->transform()->SetPosition({0, 0, 10});
    worldGo->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(worldRect, {640, 360}, cam, local));
    EXPECT_NEAR(local.x, 0, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
    // The right edge is at 400 * 0.01 / 2 = 2 metres. Projecting it and stepping one pixel to
    // either side tests the border without writing the camera's view angle into the test.
    Vector2 edge = RectTransformUtility::WorldToScreenPoint(cam, {2, 0, 10});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(worldRect, edge - Vector2{1, 0}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(worldRect, edge + Vector2{1, 0}, cam));
    // Behind the camera the plane is never reached.
    worldGo->transform()->SetPosition({0, 0, -10});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(worldRect, {640, 360}, cam, local));
}

TEST_F(RectTransformTest, CanvasScalerMapsReferenceResolutionToTheScreen) {
    // At 1280 x 720 the width ratio is 1280 / 800 = 1.6 and the height ratio 720 / 600 = 1.2.
    // Match 0 takes the first, 1 the second, and 0.5 their geometric mean, about 1.386.
    struct Row {
        CanvasScaler::ScaleMode mode;
        float factor, match;
        int w, h;
        float scale;
    } rows[] = {
        {CanvasScaler::ScaleMode::ConstantPixelSize, 2.0f, 0, 1280, 720, 2.0f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 0, 1600, 1200, 2.0f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 0, 1280, 720, 1.6f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 1, 1280, 720, 1.2f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 0.5f, 1280, 720, std::sqrt(1.6f * 1.2f)},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {800, 600};
    RectTransform* corner = MakeRect("corner", canvas, {0, 0}, {100, 50});
    corner->SetPlacement({1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50});
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " match " << r.match);
        scaler->uiScaleMode = r.mode;
        scaler->scaleFactor = r.factor;
        scaler->matchWidthOrHeight = r.match;
        Screen::Of(tw.world()).SetSize(r.w, r.h);
        // The new screen size and scaler settings reach the canvas here, so its scale and rect are
        // read afterwards.
        ui().Prepare();
        EXPECT_NEAR(canvas->scaleFactor(), r.scale, 1e-4f);
        Rect size = canvas->rectTransform()->rect();
        // The canvas rect is in canvas units: 1280 pixels at scale 1.6 are 800 units.
        EXPECT_NEAR(size.width * r.scale, float(r.w), 1e-2f);
        EXPECT_NEAR(size.height * r.scale, float(r.h), 1e-2f);
        // The top-right element hugs the screen's top-right corner, scaled.
        Vector3 c[4];
        corner->GetWorldCorners(c);
        EXPECT_NEAR(c[2].x, float(r.w), 1e-2f);
        EXPECT_NEAR(c[2].y, float(r.h), 1e-2f);
        // Corner 2 is the top right and corner 0 the lower left, so their distance is the width in
        // pixels: 100 units at 1.6 are 160.
        EXPECT_NEAR(c[2].x - c[0].x, 100 * r.scale, 1e-2f);
    }
}
