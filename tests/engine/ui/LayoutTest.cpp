/*
 * Checks the boxes that layout groups, the grid and the content size fitter give to their children
 * or themselves. Each test builds a small tree under one box, sets the group's plain fields, calls
 * Prepare to run the layout at once and compares rectangles on the screen. When only settings
 * change after a layout, the test marks the layout dirty first; added, resized or switched-off
 * objects need no such call. Screen y grows upwards, so stacks that start at the top begin at the
 * box's height and count down.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// The box lies at the screen's origin, so its top is at y 400 and its coordinates are also screen
// coordinates.
class LayoutTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        box = MakeRect("box", canvas, {0, 0}, {300, 400});
    }
    // Creation order is sibling order, so the returned index is also the child's place in the
    // layout.
    std::vector<RectTransform*> Children(std::initializer_list<Vector2> sizes) {
        std::vector<RectTransform*> out;
        for (Vector2 s : sizes) out.push_back(MakeRect("child", box, {0, 0}, s));
        return out;
    }
    Canvas* canvas = nullptr;
    RectTransform* box = nullptr;
};

}  // namespace

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The inner width is 300 - 10 - 20 = 270, and the first child's top
    // is at 400 - 30 = 370, which puts its lower edge at 320.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    auto kids = Children({{0, 50}, {0, 60}, {0, 70}});
    ui().Prepare();
    // Width controlled and expanded to the inner width; heights kept.
    ExpectBox(ScreenBox(kids[0]), {10, 320, 270, 50});
    ExpectBox(ScreenBox(kids[1]), {10, 255, 270, 60});
    ExpectBox(ScreenBox(kids[2]), {10, 180, 270, 70});

    // Uncontrolled children of their own width sit by the alignment; the stack moves as a whole.
    group->childControlWidth = false;
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::LowerCenter;
    ui().SetLayoutDirty();
    for (RectTransform* k : kids) k->SetSizeDelta({100, k->sizeDelta().y});
    ui().Prepare();
    // The stack is 50 + 60 + 70 plus two gaps of 5, so it ends at 40 + 190 = 230 and the first
    // child starts at 180. Centred in the inner width, x is 10 + (270 - 100) / 2 = 95.
    ExpectBox(ScreenBox(kids[0]), {95, 180, 100, 50});
    ExpectBox(ScreenBox(kids[2]), {95, 40, 100, 70});

    // Inactive and ignoring children take no room.
    kids[1]->gameObject()->SetActive(false);
    kids[0]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    kids[0]->SetAnchoredPosition({0, 0});
    ui().Prepare();
    // The only child left in the layout still rests on the bottom padding of 40.
    ExpectBox(ScreenBox(kids[2]), {95, 40, 100, 70});
    // An ignored child keeps the position set by hand; the group must not write to it.
    EXPECT_EQ(kids[0]->anchoredPosition(), Vector2(0, 0));
}

TEST_F(LayoutTest, ControlledChildrenShareTheSpareRoom) {
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 10;
    auto kids = Children({{0, 0}, {0, 0}, {0, 0}});
    float preferred[] = {50, 60, 70};
    for (int i = 0; i < 3; ++i) kids[size_t(i)]->gameObject()->AddComponent<LayoutElement>()->preferredHeight = preferred[i];
    ui().Prepare();
    // 380 inner, 200 used: each gets a third of the 180 left.
    EXPECT_NEAR(kids[0]->rect().height, 110, 1e-3f);
    // The preferred 70 plus 60, a third of the spare room.
    EXPECT_NEAR(kids[2]->rect().height, 130, 1e-3f);
    // The shares use up all the room, so the stack reaches from padding to padding.
    EXPECT_NEAR(ScreenBox(kids[0]).max().y, 390, 1e-3f);
    EXPECT_NEAR(ScreenBox(kids[2]).min().y, 10, 1e-3f);
    // Without expansion only the flexible child grows.
    group->childForceExpandHeight = false;
    kids[1]->GetComponent<LayoutElement>()->flexibleHeight = 1;
    ui().SetLayoutDirty();
    ui().Prepare();
    EXPECT_NEAR(kids[0]->rect().height, 50, 1e-3f);
    // The flexible child takes all 180 left over: 60 + 180.
    EXPECT_NEAR(kids[1]->rect().height, 240, 1e-3f);
    // Too little room: sizes shrink from preferred towards their minimum.
    for (RectTransform* k : kids) k->GetComponent<LayoutElement>()->minHeight = 20;
    box->SetSizeDelta({300, 20 + 20 + 60});  // padding, spacing, three minimums
    ui().Prepare();
    EXPECT_NEAR(kids[0]->rect().height, 20, 1e-3f);
    box->SetSizeDelta({300, 20 + 20 + 60 + 60});  // half way from the minimums to the preferred sizes
    ui().Prepare();
    // The children get 120, midway between 60 for the minimums and 180 preferred. Each moves half
    // its own way: 20 to 50 gives 35, and 20 to 70 gives 45.
    EXPECT_NEAR(kids[0]->rect().height, 35, 1e-3f);
    EXPECT_NEAR(kids[2]->rect().height, 45, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupRunsLeftToRight) {
    auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {5, 5, 5, 5};
    group->spacing = 10;
    group->childControlWidth = false;
    group->childForceExpandWidth = false;
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    // The last child is placed first: it starts at the padding of 5, and the other follows at 5 +
    // 60 + 10 = 75.
    group->reverseArrangement = true;
    auto kids = Children({{40, 40}, {60, 20}});
    ui().Prepare();
    ExpectBox(ScreenBox(kids[1]), {5, 375, 60, 20});
    ExpectBox(ScreenBox(kids[0]), {75, 355, 40, 40});
    // Axis 0 adds up widths, spacing and padding: 5 + 40 + 10 + 60 + 5. Axis 1 takes the tallest
    // child, 40, plus padding.
    EXPECT_NEAR(group->PreferredSize(0), 120, 1e-3f);
    EXPECT_NEAR(group->PreferredSize(1), 50, 1e-3f);
}

TEST_F(LayoutTest, GridFillsCellsUnderItsConstraint) {
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    box->SetSizeDelta({350, 300});
    grid->padding = {5, 5, 5, 5};
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // The children's own size of 1 by 1 is replaced by the cell size.
    auto kids = Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    ui().Prepare();
    // top counts down from the box's top edge. Columns step by 100 + 10 and rows by 50 + 10, so
    // child 3 is at 5 + 110 = 115 and 5 + 60 = 65.
    struct Row {
        int child;
        float x, top;
    } rows[] = {{0, 5, 5}, {1, 115, 5}, {2, 5, 65}, {3, 115, 65}, {4, 5, 125}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.child);
        ExpectBox(ScreenBox(kids[size_t(r.child)]), {r.x, 300 - r.top - 50, 100, 50});
    }
    EXPECT_NEAR(grid->PreferredSize(0), 5 + 210 + 5, 1e-3f);
    // Five children in two columns make three rows: 3 * 50 + 2 * 10 = 170.
    EXPECT_NEAR(grid->PreferredSize(1), 5 + 170 + 5, 1e-3f);

    // Three columns fit a flexible grid; starting at the upper right mirrors the columns.
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    ui().SetLayoutDirty();
    ui().Prepare();
    // Three columns need 320 of the inner 340. The mirroring happens inside those 320, which still
    // start at the left padding, so the first child is at 5 + 2 * 110 = 225 and not against the
    // right edge.
    EXPECT_NEAR(ScreenBox(kids[0]).x, 225, 1e-3f);
    EXPECT_NEAR(ScreenBox(kids[2]).x, 5, 1e-3f);
    EXPECT_NEAR(ScreenBox(kids[3]).x, 225, 1e-3f);
    EXPECT_NEAR(ScreenBox(kids[3]).max().y, 300 - 65, 1e-3f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsRows) {
    RectTransform* content = MakeRect("content", box, {0, 0}, {300, 10});
    // Pivot and anchors at the top left keep the upper edge in place, so the content grows
    // downwards, as the last check confirms.
    content->SetPivot({0, 1});
    content->SetAnchors({0, 1}, {0, 1});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 4;
    group->padding = {0, 0, 8, 8};
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        MakeRect("row", content, {0, 0}, {0, 0})->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
    ui().Prepare();
    // The fitter replaces the starting height of 10 with padding, four rows and the three gaps
    // between them, 148 in all.
    EXPECT_NEAR(content->rect().height, 8 + 4 * 30 + 3 * 4 + 8, 1e-3f);
    // A new row is enough to bring a fresh layout; nothing is marked dirty by hand.
    MakeRect("row", content, {0, 0}, {0, 0})->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
    ui().Prepare();
    EXPECT_NEAR(content->rect().height, 8 + 5 * 30 + 4 * 4 + 8, 1e-3f);
    EXPECT_NEAR(ScreenBox(content).max().y, 400, 1e-3f);
}
