/*
 * Checks which events objects receive, and in what order, as pointers move, press, drag, scroll
 * and are cancelled. Recorders placed on images append to one log that they share, so a single
 * comparison covers the order across several objects. The tests feed screen positions straight to
 * the UI system, which finds the object under the pointer and passes each event to it or to a
 * parent that handles it. State lasts between calls for each pointer, so later steps depend on
 * what was hovered or pressed before, even after the log is cleared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Writes every event it receives as "name:Event".
class Recorder : public UiBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
public:
    // Must be set before the first event arrives, because Rec writes through it unchecked; the
    // fixture's Record does so.
    std::vector<std::string>* log = nullptr;
    void Rec(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Rec("Enter"); }
    void OnPointerExit(PointerEventData&) override { Rec("Exit"); }
    void OnPointerDown(PointerEventData&) override { Rec("Down"); }
    void OnPointerUp(PointerEventData&) override { Rec("Up"); }
    void OnPointerClick(PointerEventData&) override { Rec("Click"); }
    void OnBeginDrag(PointerEventData&) override { Rec("BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Rec("Drag");
        // Keeps the last value only, so a test sees the delta of the final move.
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Rec("EndDrag"); }
    void OnDrop(PointerEventData&) override { Rec("Drop"); }
    void OnScroll(PointerEventData& e) override {
        Rec("Scroll");
        lastScroll = e.scrollDelta;
    }
    Vector2 lastDelta{0, 0};
    Vector2 lastScroll{0, 0};
};

// a covers x from 0 to 100 and b from 200 to 300. The gap between them lets a test leave one
// without entering the other.
class PointerEventsTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        a = Record(MakeImage("a", canvas, {0, 0}, {100, 100}));
        b = Record(MakeImage("b", canvas, {200, 0}, {100, 100}));
    }
    // Takes any component and puts the recorder on its object, so it can wrap the image at the
    // moment it is made.
    Recorder* Record(Component* on) {
        auto* r = on->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    Canvas* canvas = nullptr;
    Recorder* a = nullptr;
    Recorder* b = nullptr;
    std::vector<std::string> log;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(PointerEventsTest, ClickIsDownAndUpOnTheSameObject) {
    Click({50, 50});
    // The pointer enters before it presses, though no move was sent.
    EXPECT_EQ(log, (Events{"a:Enter", "a:Down", "a:Up", "a:Click"}));
    log.clear();
    ui().PointerDown(kMousePointerId, {50, 50});
    ui().PointerUp(kMousePointerId, {250, 50});  // released over b: no click anywhere
    // There is no second Enter, since the pointer never left a. Up goes to the object that was
    // pressed, and only then does the hover move on to b.
    EXPECT_EQ(log, (Events{"a:Down", "a:Up", "a:Exit", "b:Enter"}));
    log.clear();
    // Another button's release without a press does nothing.
    ui().PointerUp(kMousePointerId, {250, 50}, PointerButton::Right);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, ButtonClicksFromItsLabelAndCountsDoubleClicks) {
    auto* button = a->gameObject()->AddComponent<Button>();
    auto* label = MakeRect("label", a, {10, 10}, {80, 30})->gameObject()->AddComponent<Text>();
    label->SetText("OK");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The label lies on top at this point, so the click has to travel up to the button on its
    // parent.
    Click({50, 25});
    EXPECT_EQ(clicks, 1);
    // The release lets go of the pressed object, while the click count is kept for the next press.
    EXPECT_EQ(ui().pointer(kMousePointerId)->pointerPress(), nullptr);
    EXPECT_EQ(ui().pointer(kMousePointerId)->clickCount, 1);
    Click({50, 25});
    EXPECT_EQ(ui().pointer(kMousePointerId)->clickCount, 2);
    // Half a second is too long for a double click, so the count starts again at 1. The listener
    // still ran for all three clicks.
    tw.Step(0.5f);
    Click({50, 25});
    EXPECT_EQ(ui().pointer(kMousePointerId)->clickCount, 1);
    EXPECT_EQ(clicks, 3);

    // Listeners can be replaced; Press works like a tap.
    button->onClick.RemoveAllListeners();
    int other = 0;
    button->onClick.AddListener([&] { ++other; });
    EXPECT_TRUE(button->Press());
    // The removed listener stays at 3, so Press reached only the new one.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(other, 1);
    // Pressed state while held.
    ui().PointerDown(kMousePointerId, {50, 25});
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    ui().PointerUp(kMousePointerId, {50, 25});
    EXPECT_FALSE(button->isPointerDown());
}

TEST_F(PointerEventsTest, DragBeginsPastTheThresholdAndEndsWithADrop) {
    ui().PointerDown(kMousePointerId, {50, 50});
    ui().PointerMove(kMousePointerId, {55, 50});  // under the threshold
    ui().PointerMove(kMousePointerId, {120, 60});
    ui().PointerMove(kMousePointerId, {250, 60});
    ui().PointerUp(kMousePointerId, {250, 60});
    // The move by 5 leaves no trace. The move into the gap exits a, then begins the drag and
    // reports the first Drag at once. Hover changes come before drag events in each move, and on
    // release Up comes first, then Drop on b, then EndDrag on a.
    EXPECT_EQ(log, (Events{"a:Enter", "a:Down", "a:Exit", "a:BeginDrag", "a:Drag", "b:Enter", "a:Drag", "a:Up",
                        "b:Drop", "a:EndDrag"}));
    // Measured from the previous move, not from the press: 250 - 120 = 130.
    EXPECT_EQ(a->lastDelta, Vector2(130, 0));
}

TEST_F(PointerEventsTest, DraggingAParentCancelsTheClickOfTheChildPressed) {
    auto* list = Record(MakeImage("list", canvas, {400, 0}, {300, 300}));
    auto* row = MakeImage("row", list, {0, 0}, {300, 50});
    // The button handles the press, so the list gets no Down, but it handles no drag, so the drag
    // goes to the list above.
    auto* button = row->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui().PointerDown(kMousePointerId, {450, 20});
    ui().PointerMove(kMousePointerId, {450, 80});
    // Back over the row before the release: the click must stay cancelled even though press and
    // release share an object.
    ui().PointerMove(kMousePointerId, {450, 20});
    ui().PointerUp(kMousePointerId, {450, 20});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPointerDown());
    // The list has no Up or Click because it was never pressed. It gets the Drop because the
    // release happens over it.
    EXPECT_EQ(log, (Events{"list:Enter", "list:BeginDrag", "list:Drag", "list:Drag", "list:Drop", "list:EndDrag"}));
}

TEST_F(PointerEventsTest, CancelLetsGoWithoutClickOrDrop) {
    auto* button = a->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The mouse held on a button when the window loses focus: up, no click, still hovering.
    ui().PointerDown(kMousePointerId, {50, 50});
    ui().PointerCancel(kMousePointerId);
    EXPECT_EQ(log, (Events{"a:Enter", "a:Down", "a:Up"}));
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(ui().pointer(kMousePointerId)->pointerPress(), nullptr);
    // Cancelling ends the press but not the hover, because the mouse is still there.
    EXPECT_EQ(ui().pointer(kMousePointerId)->pointerEnter(), a->gameObject());
    log.clear();
    ui().PointerUp(kMousePointerId, {50, 50});  // the release that follows is no click either
    ui().PointerCancel(kMousePointerId);        // nor is a second cancel anything
    EXPECT_TRUE(log.empty());
    Click({50, 50});
    EXPECT_EQ(ui().pointer(kMousePointerId)->clickCount, 1) << "a cancelled press starts no double click";

    // A touch dragging a onto b taken away: the drag ends without a drop and the touch hovers nothing.
    log.clear();
    ui().PointerDown(0, {50, 50});
    ui().PointerMove(0, {250, 50});
    ui().PointerCancel(0);
    // The jump to b changes the hover before the drag begins. Cancelling then sends Up and EndDrag
    // to a with no Drop on b, and the touch leaves b last.
    EXPECT_EQ(log, (Events{"a:Enter", "a:Down", "a:Exit", "b:Enter", "a:BeginDrag", "a:Drag", "a:Up", "a:EndDrag",
                        "b:Exit"}));
    EXPECT_EQ(ui().pointer(0)->pointerDrag(), nullptr);
    EXPECT_FALSE(ui().pointer(0)->dragging);
    // The one click is the plain one made between the two cancelled presses.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, EnterAndExitFollowTheHierarchy) {
    // Spans 25 to 75 inside a, so (10, 10) is on the parent alone and (50, 50) on both.
    Recorder* child = Record(MakeImage("child", a, {25, 25}, {50, 50}));
    ui().PointerMove(kMousePointerId, {10, 10});
    ui().PointerMove(kMousePointerId, {50, 50});  // into the child: the parent stays entered
    ui().PointerMove(kMousePointerId, {10, 10});
    ui().PointerMove(kMousePointerId, {150, 10});  // nothing there
    EXPECT_EQ(log, (Events{"a:Enter", "child:Enter", "child:Exit", "a:Exit"}));
    EXPECT_EQ(child->gameObject(), HitAt({50, 50}));
}

TEST_F(PointerEventsTest, WheelReachesTheScrollHandlerAbove) {
    // Has no scroll handler, so the wheel event goes up to a.
    MakeImage("inner", a, {0, 0}, {50, 50});
    ui().Scroll({10, 10}, {0, 2});
    // Scrolling also places the pointer, hence the Enter before it.
    EXPECT_EQ(log, (Events{"a:Enter", "a:Scroll"}));
    EXPECT_EQ(a->lastScroll, Vector2(0, 2));
}

TEST_F(PointerEventsTest, ObjectDestroyedWhilePressedGetsNothingMore) {
    auto* button = b->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui().PointerDown(3, {250, 50});
    tw->Destroy(b->gameObject());
    // Lets the destruction take effect while the pointer is still held. From here on b must not be
    // used, so the checks read only the log and the counter.
    tw.Frames(1);
    ui().PointerMove(3, {260, 50});
    ui().PointerUp(3, {260, 50});
    EXPECT_EQ(clicks, 0);
    // Neither the move nor the release may reach the destroyed object: no Up, Click or Exit
    // follows.
    EXPECT_EQ(log, (Events{"b:Enter", "b:Down"}));
}

TEST_F(PointerEventsTest, EventTriggerCallsItsEntriesAndHandlerErrorsAreLogged) {
    auto* trigger = MakeImage("look area", canvas, {600, 0}, {200, 200})->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData& e) {
        seen.push_back("down " + std::to_string(int(e.position.x)));
    });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { seen.push_back("up"); });
    // The exception must not escape from Click; it ends up in the log as an error.
    trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { throw std::runtime_error("boom"); });
    Click({650, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"down 650", "up"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "boom"));
    trigger->RemoveAllListeners();
    Click({650, 50});
    // With the listeners gone the second click adds nothing to the first two entries.
    EXPECT_EQ(seen.size(), 2u);
}
