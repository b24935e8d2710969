// The interface lays itself out again only after something in it changed: each kind of change
// shows by the next frame, and frames without one run no layout pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// The column stacks three rows that keep their own height of 50, starting at its top at y 300,
// while the label's width follows its text. Together they give each kind of change something
// visible to move: row positions, the number of drawn graphics or the label's box.
class LayoutPassTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        column = MakeRect("Column", canvas, {0, 0}, {200, 300});
        group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) rows.push_back(MakeImage("Row", column, {0, 0}, {0, 50}));
        label = MakeRect("Label", canvas, {300, 0}, {0, 40})->gameObject()->AddComponent<Text>();
        label->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        // Lets the first layout finish, so that the pass counter is at rest when a test first
        // reads it.
        tw.Frames(2);
    }
    // Counts rows in the order they were made, not their order in the column, so index 2 means the
    // same row even after it is moved to the front.
    float RowTop(int i) const { return ScreenBox(rows[size_t(i)]->rectTransform()).max().y; }
    // The graphics of the canvas in draw order.
    std::vector<Graphic*> Drawn() {
        std::vector<Graphic*> out;
        for (const UiCanvasDraw& d : ui().drawLists())
            for (const UiDrawItem& item : d.items) out.push_back(item.graphic);
        return out;
    }

    Canvas* canvas = nullptr;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<Image*> rows;
    Text* label = nullptr;
};

}  // namespace

TEST_F(LayoutPassTest, FramesWithoutAChangeRunNoLayoutPass) {
    // The counter is compared rather than expected to be a certain number, since the setup has
    // already run passes.
    uint64_t passes = ui().layoutPasses();
    tw.Frames(10);
    EXPECT_EQ(ui().layoutPasses(), passes);
    // Hit tests and draw lists between frames use what is laid out.
    EXPECT_EQ(HitAt({10, 290}), rows[0]->gameObject());
    EXPECT_EQ(Drawn().size(), 4u);  // three rows and the label
    // Checked a second time because the hit test and the draw lists read above could themselves
    // have started a pass.
    EXPECT_EQ(ui().layoutPasses(), passes);
}

TEST_F(LayoutPassTest, EachKindOfChangeShowsByTheNextFrameAndThenTheLayoutRestsAgain) {
    // The name goes into the failure message, change is applied before a frame, and check looks at
    // the result after it.
    struct Case {
        std::string what;
        std::function<void()> change;
        std::function<void()> check;
    };
    // The cases share one scene and build on each other, so their order matters. The first row's
    // height of 80 and the spacing of 10 stay in force: row 1 begins at 300 - 80 = 220, then at
    // 210. The drawn count goes 4, 3, 4, then 3 again with a graphic off, and back to 4 with the
    // badge.
    std::vector<Case> cases = {
        {"a row's placement", [&] { rows[0]->rectTransform()->SetSizeDelta({0, 80}); },
         [&] { EXPECT_FLOAT_EQ(RowTop(1), 300 - 80); }},
        {"a plain setting of the group", [&] { group->spacing = 10; },
         [&] { EXPECT_FLOAT_EQ(RowTop(1), 300 - 80 - 10); }},
        {"a row switched off", [&] { rows[1]->gameObject()->SetActive(false); },
         [&] {
             // With row 1 gone, row 2 moves up into its place at 210.
             EXPECT_FLOAT_EQ(RowTop(2), 300 - 80 - 10);
             EXPECT_EQ(Drawn().size(), 3u);
         }},
        {"a row switched on again", [&] { rows[1]->gameObject()->SetActive(true); },
         [&] { EXPECT_EQ(Drawn().size(), 4u); }},
        {"the rows reordered", [&] { rows[2]->transform()->SetSiblingIndex(0); },
         [&] {
             // Now the first sibling, the row is both at the top of the column and drawn first.
             EXPECT_FLOAT_EQ(RowTop(2), 300);
             EXPECT_EQ(Drawn()[0], rows[2]);
         }},
        {"a graphic switched off", [&] { rows[0]->SetEnabled(false); },
         [&] { EXPECT_EQ(Drawn().size(), 3u); }},
        {"a new element", [&] { MakeImage("Badge", canvas, {500, 500}, {20, 20}); },
         [&] { EXPECT_EQ(Drawn().size(), 4u); }},
        {"a text its box follows", [&] { label->SetText("Coins: 120"); },
         [&] { EXPECT_GT(label->rectTransform()->rect().width, 100); }},
        {"a plain setting of the text", [&] { label->fontSize = 72; },
         [&] { EXPECT_GT(label->rectTransform()->rect().width, 300); }},
        {"the canvas's order", [&] { canvas->sortingOrder = 5; },
         [&] { EXPECT_EQ(ui().drawLists().front().sortingOrder, 5); }},
        {"the screen's size", [&] { Screen::Of(tw.world()).SetSize(800, 600); },
         [&] { EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 800); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t before = ui().layoutPasses();
        c.change();
        tw.Frames(1);
        // Asks only that some pass ran; how many a change takes is left open.
        EXPECT_GT(ui().layoutPasses(), before);
        c.check();
        // Read after the check, so that a pass caused by the check itself would not count against
        // the idle frames that follow.
        uint64_t settled = ui().layoutPasses();
        tw.Frames(3);
        EXPECT_EQ(ui().layoutPasses(), settled);
    }
}
