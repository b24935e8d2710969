/*
 * Checks how drawers registered with the debug GUI system take part in a draw. A counting window
 * serves as the drawer and a recording GUI as the target: a press is queued first, Draw runs the
 * windows, and the labels and click counts then show who was drawn. The recording is cleared
 * between draws so that each check sees one draw alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/ui/DebugGui.h"
#include "tests/support/RecordingDebugGui.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class CountingWindow : public DebugGuiDrawer {
public:
    Rect rect{10, 10, 450, 300};
    int clicks = 0;
    std::function<void()> onClick;
    void OnDebugGui(DebugGui& gui) override {
        if (gui.BeginWindow(0, rect, "Window")) {
            // The label goes out before the button is asked, so the draw that takes a click still
            // shows the old count.
            gui.Label("<b>Count:</b> " + std::to_string(clicks));
            if (gui.Button("Add")) {
                ++clicks;
                if (onClick) onClick();
            }
        }
        gui.EndWindow();
    }
};

}  // namespace

TEST(DebugGuiTest, DrawersDrawInOrderAndButtonsClickOnce) {
    testing_support::TestWorld tw;
    auto& system = tw->GetSystem<DebugGuiSystem>();
    CountingWindow a, b;
    system.Register(&a);
    system.Register(&b);
    // A repeated registration adds no second entry, so the count stays at 2.
    system.Register(&a);
    EXPECT_EQ(system.drawerCount(), 2);

    testing_support::RecordingDebugGui gui;
    gui.Press("Add");
    system.Draw(gui);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 0) << "a press is one click";
    EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"<b>Count:</b> 0", "<b>Count:</b> 0"}));
    gui.Clear();
    system.Draw(gui);
    EXPECT_EQ(gui.Labels().front(), "<b>Count:</b> 1");
}

TEST(DebugGuiTest, DrawersMayLeaveAndJoinDuringADraw) {
    testing_support::TestWorld tw;
    auto& system = tw->GetSystem<DebugGuiSystem>();
    CountingWindow first, second, late;
    system.Register(&first);
    system.Register(&second);
    // Runs inside first's own drawing, so the set of drawers changes while Draw is still going
    // through it.
    first.onClick = [&] {
        system.Unregister(&second);
        system.Register(&late);
    };
    testing_support::RecordingDebugGui gui;
    gui.Press("Add");
    system.Draw(gui);
    EXPECT_EQ(gui.Labels().size(), 1u) << "second left before its turn; late waits for the next draw";
    EXPECT_EQ(system.drawerCount(), 2);
    gui.Clear();
    system.Draw(gui);
    EXPECT_EQ(gui.Labels().size(), 2u) << "first and late";
}
