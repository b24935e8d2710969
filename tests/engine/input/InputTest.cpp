/*
 * Pins down how Input turns queued calls into per-frame state. Calls that press, move, scroll or
 * touch wait until the next frame starts, and the getters then describe that frame. Down and up
 * edges, deltas, typed motion and pointer events last a single frame, while held keys and axis
 * values persist until something changes them. The tests that queue input therefore follow one
 * order: feed it, run tw.Frames, then read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    // Bound from tw, so tw has to be declared before it.
    Input& input = tw->GetSystem<Input>();

    // Held, down and up of one key or button, compared as a whole so that a wrong extra edge fails
    // as well. The three are independent: a key that is pressed, released and pressed again within
    // a frame has all of them set.
    struct Keys {
        bool held, down, up;
        bool operator==(const Keys&) const = default;
    };
    Keys Key(KeyCode k) const { return {input.GetKey(k), input.GetKeyDown(k), input.GetKeyUp(k)}; }
    Keys Button(ButtonId b) const { return {input.GetButton(b), input.GetButtonDown(b), input.GetButtonUp(b)}; }
};

// Presses a key from Update and records what it reads of that key each frame.
class KeyPresser : public Behaviour {
public:
    // The test sets this before the first frame; Update uses it without a null check.
    Input* input = nullptr;
    std::vector<std::string> seen;
    void Update() override {
        // Reads before it presses, so the entry of a frame cannot contain a press made in that
        // same Update unless Input applied it at once.
        seen.push_back(std::string(input->GetKey(KeyCode::E) ? "held" : "-") + (input->GetKeyDown(KeyCode::E) ? "+down" : ""));
        // The size is 1 only in the first Update, so E is pressed once and never released.
        if (seen.size() == 1) input->PressKey(KeyCode::E);
    }
};

}  // namespace

// Takes one key through press, hold, repeat and release with a frame for each, so that every edge
// is seen to appear for one frame and then clear.
TEST_F(InputTest, KeyDownHeldAndUpAcrossFrames) {
    input.PressKey(KeyCode::Space);
    EXPECT_EQ(Key(KeyCode::Space), (Keys{false, false, false})) << "queued events wait for the frame";
    tw.Frames(1);
    EXPECT_EQ(Key(KeyCode::Space), (Keys{true, true, false}));
    EXPECT_TRUE(input.anyKey());
    EXPECT_TRUE(input.anyKeyDown());
    tw.Frames(1);
    EXPECT_EQ(Key(KeyCode::Space), (Keys{true, false, false}));
    EXPECT_FALSE(input.anyKeyDown());
    input.PressKey(KeyCode::Space);  // a repeat while held changes nothing
    tw.Frames(1);
    EXPECT_EQ(Key(KeyCode::Space), (Keys{true, false, false}));
    input.ReleaseKey(KeyCode::Space);
    tw.Frames(1);
    EXPECT_EQ(Key(KeyCode::Space), (Keys{false, false, true}));
    // The frame that shows the up edge no longer counts the key as held.
    EXPECT_FALSE(input.anyKey());
    tw.Frames(1);
    EXPECT_EQ(Key(KeyCode::Space), (Keys{false, false, false}));
}

// Both edges must survive when press and release fall into one frame, or a quick tap would be
// lost. The held state follows the last event: E ends released, while LeftShift ends pressed after
// press, release, press.
TEST_F(InputTest, TapWithinOneFrameShowsDownAndUp) {
    input.PressKey(KeyCode::E);
    input.ReleaseKey(KeyCode::E);
    input.PressKey(KeyCode::LeftShift);
    input.ReleaseKey(KeyCode::LeftShift);
    input.PressKey(KeyCode::LeftShift);
    tw.Frames(1);
    EXPECT_EQ(Key(KeyCode::E), (Keys{false, true, true}));
    EXPECT_EQ(Key(KeyCode::LeftShift), (Keys{true, true, true}));
    // The edges clear on the next frame although no new event came; only the held state of
    // LeftShift carries over.
    tw.Frames(1);
    EXPECT_EQ(Key(KeyCode::E), (Keys{false, false, false}));
    EXPECT_EQ(Key(KeyCode::LeftShift), (Keys{true, false, false}));
}

TEST_F(InputTest, InputQueuedDuringAFrameAppliesAtTheNextFrameStart) {
    auto* presser = tw->CreateGameObject("presser")->AddComponent<KeyPresser>();
    presser->input = &input;
    tw.Frames(3);
    // Frame 1 reads nothing and queues the press, frame 2 sees it with its edge, and frame 3 sees
    // only the hold.
    EXPECT_EQ(presser->seen, (std::vector<std::string>{"-", "held+down", "held"}));
}

TEST_F(InputTest, AxisValuesPersistAndDeltasLastOneFrame) {
    const AxisId custom = Input::Axis("Throttle");
    input.SetAxis(axes::Horizontal, 0.25f);
    input.SetAxis(axes::Horizontal, 1.0f);  // the last value of a frame wins
    input.SetAxis(custom, -0.5f);
    // Unlike SetAxis, deltas of one frame add up: 0.5 + 0.25 gives the 0.75 read below.
    input.AddAxisDelta(axes::MouseX, 0.5f);
    input.AddAxisDelta(axes::MouseX, 0.25f);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::Horizontal), 1.0f);
    EXPECT_FLOAT_EQ(input.GetAxisRaw(axes::Horizontal), 1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis(custom), -0.5f);
    // Reading by name reaches the same axis as reading by the id that Input::Axis returned.
    EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), -0.5f);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::MouseX), 0.75f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.75f);
    tw.Frames(2);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::Horizontal), 1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::MouseX), 0.0f);
    // A set axis does not fall back by itself, so whoever feeds it must send the zero.
    input.SetAxis(axes::Horizontal, 0);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::Horizontal), 0.0f);
}

// Names map to stable ids: the same name gives the same id again, and case matters. Names that
// were never fed, and ids that are not valid, read as 0 and are no error.
TEST_F(InputTest, AxisNamesAndUnfedAxes) {
    EXPECT_EQ(Input::Axis("Horizontal"), axes::Horizontal);
    EXPECT_EQ(Input::Axis("Mouse ScrollWheel"), axes::MouseScrollWheel);
    EXPECT_EQ(Input::Axis("ScrollWheel"), axes::ScrollWheel);
    EXPECT_EQ(Input::AxisName(axes::LookY), "LookY");
    EXPECT_EQ(Input::Axis("Brake"), Input::Axis("Brake"));
    EXPECT_NE(Input::Axis("Brake"), Input::Axis("brake"));
    // An empty name gives an id that is not valid, just like a default-constructed AxisId.
    EXPECT_FALSE(Input::Axis("").valid());
    EXPECT_EQ(input.GetAxis(Input::Axis("NeverFed")), 0.0f);
    EXPECT_EQ(input.GetAxis("NoSuchAxisAnywhere"), 0.0f);
    EXPECT_EQ(input.GetAxis(AxisId()), 0.0f);
}

TEST_F(InputTest, NonFiniteAxisValuesAreDropped) {
    input.SetAxis(axes::Vertical, 0.5f);
    tw.Frames(1);
    // Were they let through, a NaN would replace the 0.5 and the infinite delta would swamp it.
    // Both calls must leave no trace, so the earlier value is still there a frame later.
    input.SetAxis(axes::Vertical, std::numeric_limits<float>::quiet_NaN());
    input.AddAxisDelta(axes::Vertical, std::numeric_limits<float>::infinity());
    tw.Frames(1);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::Vertical), 0.5f);
}

TEST_F(InputTest, MouseMotionAndWheelFeedTheMouseAxes) {
    input.MoveMouse({100, 50});  // the first known position gives no motion
    tw.Frames(1);
    EXPECT_EQ(input.mousePosition(), Vector2(100, 50));
    EXPECT_FLOAT_EQ(input.GetAxis(axes::MouseX), 0.0f);
    input.MoveMouse({110, 45});
    // Moves within a frame accumulate: x goes 100, 110, 130, which is 30 pixels, and y goes 50,
    // 45, 40, which is -10.
    input.MoveMouse({130, 40});
    input.ScrollMouse({0, 2});
    tw.Frames(1);
    EXPECT_EQ(input.mousePosition(), Vector2(130, 40));
    // The expected values use the public scale factors of Input, so the test still holds when
    // those are tuned.
    EXPECT_FLOAT_EQ(input.GetAxis(axes::MouseX), 30 * input.mouseAxisPerPixel);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::MouseY), -10 * input.mouseAxisPerPixel);
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 2));
    EXPECT_FLOAT_EQ(input.GetAxis(axes::MouseScrollWheel), 2 * input.wheelAxisPerNotch);
    // Without new events the motion and the wheel return to zero, but the position stays where the
    // mouse was last seen.
    tw.Frames(1);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::MouseX), 0.0f);
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(input.mousePosition(), Vector2(130, 40));
}

// Buttons obey the same frame rules as keys, and ids and names can be mixed freely: Jump is
// pressed by id here and released by name.
TEST_F(InputTest, VirtualButtonsPressAndRelease) {
    const ButtonId jump = Input::Button("Jump");
    input.PressButton(jump);
    tw.Frames(1);
    EXPECT_EQ(Button(jump), (Keys{true, true, false}));
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    // No press of "Run" has been queued yet, and such a button reads as not held.
    EXPECT_FALSE(input.GetButton("Run"));
    tw.Frames(1);
    EXPECT_EQ(Button(jump), (Keys{true, false, false}));
    input.ReleaseButton("Jump");
    tw.Frames(1);
    EXPECT_EQ(Button(jump), (Keys{false, false, true}));
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    input.PressButton("Run");
    input.ReleaseButton("Run");
    tw.Frames(1);
    EXPECT_EQ(Button(Input::Button("Run")), (Keys{false, true, true}));
    EXPECT_FALSE(input.GetButton(ButtonId()));
}

TEST_F(InputTest, TouchPhasesOverFrames) {
    // Writes the current touches in index order as text, for example "0:Moved 1:Stationary " with
    // a trailing space, so one comparison covers count, order, finger and phase.
    auto phases = [&] {
        std::string s;
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch& t = input.GetTouch(i);
            // Indexed by the numeric value of the phase, so the order here must match the order of
            // TouchPhase.
            const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            s += std::to_string(t.fingerId) + ":" + names[int(t.phase)] + " ";
        }
        return s;
    };
    input.BeginTouch(0, {10, 10});
    input.BeginTouch(1, {500, 300});
    tw.Frames(1);
    EXPECT_EQ(phases(), "0:Began 1:Began ");
    // Finger 1 gets no event this frame and so turns Stationary. Finger 0 goes from (10, 10) to
    // (14, 13), hence the delta of (4, 3).
    input.MoveTouch(0, {14, 13});
    tw.Frames(1);
    EXPECT_EQ(phases(), "0:Moved 1:Stationary ");
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(4, 3));
    EXPECT_EQ(input.GetTouch(0).position, Vector2(14, 13));
    // The end carries a position of its own, which becomes the final position of the touch even
    // though no move announced it.
    input.EndTouch(0, {16, 13});
    input.CancelTouch(1);
    tw.Frames(1);
    EXPECT_EQ(phases(), "0:Ended 1:Canceled ");
    EXPECT_EQ(input.GetTouch(0).position, Vector2(16, 13));
    // Ended and cancelled touches stay readable for one frame and are gone on the next.
    tw.Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
    // With no touches left index 0 is out of range; the result is a touch with finger id -1.
    EXPECT_EQ(input.GetTouch(0).fingerId, -1);
}

// A touch has one phase per frame, so a tap cannot show both edges at once as a key does. Began is
// shown first and Ended is held back for the following frame.
TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    input.BeginTouch(3, {50, 60});
    input.EndTouch(3, {52, 60});
    input.BeginTouch(4, {1, 1});
    tw.Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(1).fingerId, 4);
    tw.Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(52, 60));
    // Finger 4 goes on normally next to the delayed end of finger 3.
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    tw.Frames(1);
    EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(InputTest, EventsForFingersThatAreNotDownAreIgnored) {
    input.MoveTouch(7, {1, 1});
    input.EndTouch(7, {1, 1});
    // A negative finger id is refused, so no touch begins for it.
    input.BeginTouch(-2, {1, 1});
    tw.Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
    // Ignored touch calls must not leak out as pointer events either.
    EXPECT_TRUE(input.pointerEvents().empty());
}

TEST_F(InputTest, PointerEventsForMouseAndTouches) {
    std::vector<PointerEvent> heard;
    // The handler writes to heard by reference, so heard is declared first and outlives the
    // connection.
    ScopedConnection<const PointerEvent&> c(input.pointerEvent(), [&](const PointerEvent& e) { heard.push_back(e); });
    input.MoveMouse({200, 100});
    input.PressMouseButton(0);
    input.MoveMouse({210, 100});
    input.ReleaseMouseButton(0);
    input.BeginTouch(2, {5, 6});
    tw.Frames(1);
    struct Want {
        PointerEventKind kind;
        int pointer;
        Vector2 position, delta;
    };
    // The events keep the order of the calls. Down and Up carry the last mouse position and no
    // delta; the second move gives 210 - 200 = 10, and the first has no earlier position to
    // measure from.
    const Want want[] = {
        {PointerEventKind::Move, MOUSE_POINTER_ID, {200, 100}, {0, 0}},
        {PointerEventKind::Down, MOUSE_POINTER_ID, {200, 100}, {0, 0}},
        {PointerEventKind::Move, MOUSE_POINTER_ID, {210, 100}, {10, 0}},
        {PointerEventKind::Up, MOUSE_POINTER_ID, {210, 100}, {0, 0}},
        {PointerEventKind::Down, 2, {5, 6}, {0, 0}},
    };
    ASSERT_EQ(heard.size(), std::size(want));
    // The same events are offered twice, to handlers as they are applied and as a list for the
    // frame, and the two must agree.
    ASSERT_EQ(input.pointerEvents().size(), std::size(want));
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].kind, want[i].kind);
        EXPECT_EQ(heard[i].pointerId, want[i].pointer);
        EXPECT_EQ(heard[i].position, want[i].position);
        EXPECT_EQ(heard[i].delta, want[i].delta);
        EXPECT_EQ(input.pointerEvents()[i].kind, want[i].kind);
    }
    // Press and release fell into one frame, so both edges show and the button is not held.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    tw.Frames(1);
    EXPECT_TRUE(input.pointerEvents().empty());
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    input.PressKey(KeyCode::W);
    input.PressMouseButton(1);
    input.PressButton("Jump");
    input.BeginTouch(0, {1, 1});
    input.SetAxis(axes::Horizontal, 1);
    tw.Frames(1);
    // Takes effect with the next frame like other input, which is why the checks come after
    // tw.Frames.
    input.ReleaseAll();
    tw.Frames(1);
    // The held mouse button and the touch are cancelled, not released, so nothing is clicked.
    ASSERT_EQ(input.pointerEvents().size(), 2u);
    EXPECT_EQ(input.pointerEvents()[0].kind, PointerEventKind::Cancel);
    EXPECT_EQ(input.pointerEvents()[0].pointerId, MOUSE_POINTER_ID);
    // The cancel names the mouse button that was held, here 1 rather than a default of 0.
    EXPECT_EQ(input.pointerEvents()[0].button, 1);
    EXPECT_EQ(input.pointerEvents()[1].kind, PointerEventKind::Cancel);
    EXPECT_EQ(input.pointerEvents()[1].pointerId, 0);
    // Keys and virtual buttons get an ordinary up edge, and so does GetMouseButtonUp, although the
    // pointer event of the mouse is a cancel.
    EXPECT_EQ(Key(KeyCode::W), (Keys{false, false, true}));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.anyKey());
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    // Axes are left alone. A caller that also wants its stick centred has to set the axis to 0
    // itself.
    EXPECT_FLOAT_EQ(input.GetAxis(axes::Horizontal), 1.0f);
}

TEST_F(InputTest, DefaultsAndScreenSize) {
    EXPECT_TRUE(input.isDesktop);
    EXPECT_EQ(input.screenWidth(), 1280);
    EXPECT_EQ(input.screenHeight(), 720);
    input.SetScreenSize(1920, 1080);
    // A size with a zero dimension is refused as a whole: the height stays 1080 and does not
    // become 500.
    input.SetScreenSize(0, 500);
    EXPECT_EQ(input.screenWidth(), 1920);
    EXPECT_EQ(input.screenHeight(), 1080);
    // GetSystem returns the same instance again, which is what lets the fixture keep a reference.
    EXPECT_EQ(&tw->GetSystem<Input>(), &input);
}
