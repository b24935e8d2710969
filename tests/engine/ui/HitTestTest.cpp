/*
 * Checks which object the pointer meets at a screen point and what may stop it from getting there.
 * The answer follows the draw order backwards: what is drawn last is hit first, as decided by
 * render mode, sorting order, root order and sibling order. Graphics that are switched off or no
 * target, canvas groups and masks then take objects out of the running. Tests that reorder
 * transforms mark the draw order dirty by hand, because they ask again without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// back covers 100 to 300 on both axes and front 150 to 350, so they share 150 to 300. That makes
// (200, 200) a point on both, (120, 120) one on back alone and (340, 340) one on front alone.
class HitTestTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        back = MakeImage("back", canvas, {100, 100}, {200, 200});
        front = MakeImage("front", canvas, {150, 150}, {200, 200});
    }
    Canvas* canvas = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
};

}  // namespace

TEST_F(HitTestTest, LaterSiblingIsHitFirstWhereWidgetsOverlap) {
    EXPECT_EQ(HitAt({200, 200}), front->gameObject());
    EXPECT_EQ(HitAt({120, 120}), back->gameObject());
    EXPECT_EQ(HitAt({340, 340}), front->gameObject());
    EXPECT_EQ(HitAt({50, 50}), nullptr);
    // Children draw over their parent; moving a sibling changes the order from the next refresh.
    Image* child = MakeImage("child", back, {40, 40}, {20, 20});
    // The child sits at 140 to 160 on the screen, and 145 is still outside front, so only child
    // and parent compete.
    EXPECT_EQ(HitAt({145, 145}), child->gameObject());
    front->transform()->SetAsFirstSibling();
    ui().SetDrawDirty();
    EXPECT_EQ(HitAt({200, 200}), back->gameObject());
    std::vector<UiRaycastResult> all;
    ui().RaycastAll({200, 200}, all);
    // RaycastAll lists the hits from the topmost down, so back comes first after the reorder.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject, back->gameObject());
    EXPECT_EQ(all[1].gameObject, front->gameObject());
    // Positions are given within the hit object: 200 on the screen is 50 from front's left edge at
    // 150.
    EXPECT_NEAR(all[1].localPosition.x, 50, 1e-3f);
}

TEST_F(HitTestTest, RootCanvasesOfOneSortingOrderStackInTheOrderOfTheirRootObjects) {
    Canvas* later = MakeCanvas("later");
    // Covers the whole screen, so it is hit everywhere as long as its canvas is on top.
    Image* cover = MakeImage("cover", later, {0, 0}, {1280, 720});
    EXPECT_EQ(HitAt({200, 200}), cover->gameObject());
    // The first canvas moved under a root made after the second one now comes last, and back at
    // the top of the hierarchy it is first again.
    GameObject* shelf = tw->CreateGameObject("shelf");
    canvas->transform()->SetParent(shelf->transform(), false);
    ui().SetDrawDirty();
    EXPECT_EQ(HitAt({200, 200}), front->gameObject());
    canvas->transform()->SetParent(nullptr, false);
    ui().SetDrawDirty();
    EXPECT_EQ(HitAt({200, 200}), cover->gameObject());
    // A root made and freed in between changes nothing.
    tw->Destroy(tw->CreateGameObject("passing"));
    // The frame lets the destruction take effect, so the order is checked with the object gone.
    tw.Frames(1);
    EXPECT_EQ(HitAt({200, 200}), cover->gameObject());
}

TEST_F(HitTestTest, NonTargetsInactiveAndDisabledGraphicsLetThePointerThrough) {
    // Each way of switching front off is undone before the next, so every check tests one of them
    // alone.
    front->raycastTarget = false;
    EXPECT_EQ(HitAt({200, 200}), back->gameObject());
    front->raycastTarget = true;
    front->SetEnabled(false);
    EXPECT_EQ(HitAt({200, 200}), back->gameObject());
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(HitAt({200, 200}), back->gameObject());
    front->gameObject()->SetActive(true);
    EXPECT_EQ(HitAt({200, 200}), front->gameObject());
    tw->Destroy(front->gameObject());
    tw.Frames(1);
    EXPECT_EQ(HitAt({200, 200}), back->gameObject());
}

TEST_F(HitTestTest, HigherSortingOrderAndOverlaysWin) {
    Canvas* top = MakeCanvas("top", 5);
    Image* popup = MakeImage("popup", top, {0, 0}, {1280, 720});
    EXPECT_EQ(HitAt({200, 200}), popup->gameObject());
    // Unlike a reordered transform, a changed sorting order is picked up by the next hit test
    // without a dirty call.
    top->sortingOrder = -1;
    EXPECT_EQ(HitAt({200, 200}), front->gameObject());

    // A world-space canvas right in front of the camera loses to every overlay.
    GameObject* camGo = tw->CreateGameObject("cam");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>();
    Canvas* world = MakeCanvas("world", 100);
    world->renderMode = RenderMode::WorldSpace;
    world->rectTransform()->SetSizeDelta({1000, 1000});
    world->transform()->SetPosition({0, 0, 5});
    // The scale turns 1000 units into 10 in the world, enough to fill the middle of the view at
    // distance 5.
    world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    Image* sign = MakeImage("sign", world, {0, 0}, {1000, 1000});
    ui().SetDrawDirty();
    // Sorting order 100 does not help the world canvas: it loses even to the popup's overlay at
    // -1.
    EXPECT_EQ(HitAt({200, 200}), front->gameObject());
    EXPECT_EQ(HitAt({640, 360}), popup->gameObject());
    top->gameObject()->SetActive(false);
    UiRaycastResult hit;
    ASSERT_TRUE(ui().Raycast({640, 360}, hit));
    EXPECT_EQ(hit.gameObject, sign->gameObject());
    // The screen's centre meets the middle of the 1000 wide sign, so the local position is 500.
    EXPECT_NEAR(hit.localPosition.x, 500, 0.5f);
}

TEST_F(HitTestTest, CanvasGroupsGateRaycastsAndInteraction) {
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    Button* button = front->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The pointer now falls through to back, which has no button, so the click is lost.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt({200, 200}), back->gameObject());
    Click({200, 200});
    EXPECT_EQ(clicks, 0);

    group->blocksRaycasts = true;
    group->interactable = false;
    EXPECT_EQ(HitAt({200, 200}), front->gameObject());  // still in the way
    Click({200, 200});
    EXPECT_EQ(clicks, 0);
    // Pressing from code is refused too, not only pointer input.
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

    // A group further up gates everything below it, unless a group below ignores it.
    group->interactable = true;
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    outer->interactable = false;
    outer->alpha = 0.5f;
    group->alpha = 0.5f;
    Click({200, 200});
    EXPECT_EQ(clicks, 0);
    // Alphas multiply up the hierarchy: 0.5 on front times 0.5 on the canvas. Once front ignores
    // its parents, only its own 0.5 is left.
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectiveAlpha(front->gameObject()), 0.25f);
    group->ignoreParentGroups = true;
    Click({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectiveAlpha(front->gameObject()), 0.5f);
    // The draw list must agree: back has no group of its own and still takes 0.5 from the canvas.
    for (const UiDrawItem& item : ui().drawLists().back().items) {
        if (item.graphic == back) {
            EXPECT_FLOAT_EQ(ui().EffectiveAlpha(item), 0.5f);
        }
    }
}

TEST_F(HitTestTest, MasksClipThePointerToTheirBox) {
    Image* viewport = MakeImage("viewport", canvas, {400, 100}, {100, 100});
    // With the viewport itself no target, a hit can only come from the row.
    viewport->raycastTarget = false;
    viewport->gameObject()->AddComponent<RectMask2D>();
    // On the screen the row spans y from 50 to 350, but the viewport shows only 100 to 200. The
    // point at y 60 is therefore on the row yet outside the mask.
    Image* row = MakeImage("row", viewport, {0, -50}, {100, 300});
    EXPECT_EQ(HitAt({450, 150}), row->gameObject());
    EXPECT_EQ(HitAt({450, 60}), nullptr);  // part of the row scrolled out below
}

TEST_F(HitTestTest, PointerOverTracksTheLastPosition) {
    EXPECT_FALSE(ui().IsPointerOverGameObject());
    ui().PointerMove(kMousePointerId, {200, 200});
    EXPECT_TRUE(ui().IsPointerOverGameObject());
    ui().PointerMove(kMousePointerId, {10, 10});
    EXPECT_FALSE(ui().IsPointerOverGameObject());
    // Pointer 0 is tracked apart from the mouse, which still hovers nothing at (10, 10).
    ui().PointerDown(0, {120, 120});
    EXPECT_TRUE(ui().IsPointerOverGameObject(0));
    ui().PointerUp(0, {120, 120});
    EXPECT_FALSE(ui().IsPointerOverGameObject(0));  // a lifted finger hovers nothing
}
