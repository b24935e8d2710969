/*
 * Checks the text format for scripted input and its playback. The parsing tests hand literal text
 * to InputScript and compare the resulting events and error messages, with no world involved. The
 * player tests parse a script, give it to the InputScriptPlayer of a test world, step frames and
 * then read the outcome through the Input system of that same world. Playback is judged by frame
 * counts at 60 frames per second, so a script time of 0.5 means 30 frames after Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

// Besides the event kinds, the text mixes in what the parser must tolerate: a comment line, a
// blank line, a trailing comment, a lower-case key name, quoted names with spaces, a tab as
// separator, a CRLF ending and an exponent.
TEST(InputScriptTest, ParsesEveryEventKind) {
    const InputScript s = InputScript::Parse(
        "# warm-up\n"
        "\n"
        "0 key down space   # jump\n"
        "0.5 key up Space\n"
        "1 axis Horizontal -1\n"
        "1 axis \"Mouse ScrollWheel\" +0.25\n"
        "1.25 delta \"Mouse X\" 0.5\n"
        "2 button down Jump\n"
        "2 button up \"Big Red\"\n"
        "3\tpointer down 640 360\r\n"
        "3 pointer move 1e2 -4.5\n"
        "3 pointer up 0 0\n"
        "4 touch down 1 10 20\n"
        "4 touch move 1 11 21\n"
        "4 touch up 1 12 22\n"
        "4 touch cancel 0\n"
        "5 quit\n");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty error list.
    ASSERT_TRUE(s.ok()) << s.errors.front();
    // The text has 17 lines; the comment and the blank line give no event, which leaves 15. This
    // has to be an ASSERT because the checks below index up to 14.
    ASSERT_EQ(s.events.size(), 15u);
    using A = InputScriptAction;
    const A actions[] = {A::KeyDown,     A::KeyUp,     A::SetAxis,   A::SetAxis,   A::AxisDelta,
                         A::ButtonDown,  A::ButtonUp,  A::PointerDown, A::PointerMove, A::PointerUp,
                         A::TouchDown,   A::TouchMove, A::TouchUp,   A::TouchCancel, A::Quit};
    for (size_t i = 0; i < s.events.size(); ++i) EXPECT_EQ(s.events[i].action, actions[i]) << "event " << i;
    EXPECT_EQ(s.events[0].line, 3);
    EXPECT_EQ(s.events[0].key, KeyCode::Space);
    // 0.5, like the 0.25 and -4.5 below, has an exact binary form, so plain equality is enough.
    EXPECT_EQ(s.events[1].seconds, 0.5);
    EXPECT_EQ(s.events[2].axis, axes::Horizontal);
    EXPECT_EQ(s.events[2].value, -1.0f);
    EXPECT_EQ(s.events[3].axis, axes::MouseScrollWheel);
    EXPECT_EQ(s.events[3].value, 0.25f);
    EXPECT_EQ(s.events[4].axis, axes::MouseX);
    EXPECT_EQ(s.events[5].button, Input::Button("Jump"));
    EXPECT_EQ(Input::ButtonName(s.events[6].button), "Big Red");
    EXPECT_EQ(s.events[7].position, Vector2(640, 360));
    EXPECT_EQ(s.events[8].position, Vector2(100, -4.5f));
    EXPECT_EQ(s.events[11].fingerId, 1);
    EXPECT_EQ(s.events[12].position, Vector2(12, 22));
    EXPECT_EQ(s.events[14].seconds, 5.0);
}

// Every row holds one faulty line. It must cost exactly one message and no event, while its
// neighbours still parse.
TEST(InputScriptTest, BadLinesGiveNumberedMessagesAndTheRestStillParses) {
    struct Row {
        const char* line;
        const char* message;
    };
    // 1e40 and -1e39 are well-formed numbers beyond the range of a float (about 3.4e38), so they
    // get a different message from text such as 'fast' that is no number at all.
    const Row rows[] = {
        {"abc key down Space", "expected a time in seconds, got 'abc'"},
        {"-1 quit", "expected a time in seconds, got '-1'"},
        {"nan quit", "expected a time in seconds, got 'nan'"},
        {"1.5s quit", "expected a time in seconds, got '1.5s'"},
        {"1", "expected an event after the time"},
        {"1 key down Spac", "unknown key 'Spac'"},
        {"1 key down", "expected a key name"},
        {"1 key press Space", "expected down or up after 'key', got 'press'"},
        {"1 key", "expected down or up after 'key'"},
        {"1 axis Horizontal", "expected a value for axis 'Horizontal'"},
        {"1 axis", "expected an axis name"},
        {"1 axis \"\" 1", "expected an axis name"},
        {"1 axis Horizontal fast", "expected a number, got 'fast'"},
        {"1 delta \"Mouse X\" 0.5x", "expected a number, got '0.5x'"},
        {"0 axis Vertical 1e40", "the number '1e40' is out of range"},
        {"0 pointer down -1e39 5", "the number '-1e39' is out of range"},
        {"1 axis \"Mouse X 0.5", "unterminated quote"},
        {"1 jump", "unknown event 'jump'; expected key, button, axis, delta, pointer, touch or quit"},
        {"1 button down", "expected a button name"},
        {"1 pointer down 10", "expected y after x"},
        {"1 pointer drag 1 2", "expected down, up or move after 'pointer', got 'drag'"},
        {"1 touch down x 1 2", "expected a finger id (a whole number from 0), got 'x'"},
        {"1 touch down -1 1 2", "expected a finger id (a whole number from 0), got '-1'"},
        {"1 quit now", "unexpected 'now' after the event"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        std::string text = std::string("0 key down E\n\n") + r.line + "\n2 key up E\n";
        InputScript s = InputScript::Parse(text);
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_EQ(s.errors[0], std::string("line 3: ") + r.message);
        // The two events are the good lines before and after, which shows that parsing carries on
        // past an error.
        EXPECT_EQ(s.events.size(), 2u);
    }
}

TEST(InputScriptTest, TimeGoingBackwardsIsAnErrorOnEachLineThatDoesIt) {
    // A rejected line does not move the reference time. After "2 quit" fails, the latest time is
    // still 3 s, so "3 quit" passes and "2.5 quit" is measured against 3 s, not 2 s.
    InputScript s = InputScript::Parse("1 key down A\n3 key up A\n2 quit\n3 quit\n2.5 quit\n");
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0], "line 3: time goes backwards (2 s after 3 s)");
    EXPECT_EQ(s.errors[1], "line 5: time goes backwards (2.5 s after 3 s)");
    EXPECT_FALSE(s.ok());
}

TEST(InputScriptTest, UnreadableFileIsAnError) {
    // A file that cannot be read is reported through the same errors list as bad lines, but
    // without a line number.
    InputScript s = InputScript::Load("/nonexistent/dir/script.txt");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], "cannot read the file");
}

namespace {

class InputScriptPlayerTest : public ::testing::Test {
protected:
    // Must stay the first member: the two references below are initialised from it, and members
    // are initialised in declaration order.
    testing_support::TestWorld tw;
    Input& input = tw->GetSystem<Input>();
    InputScriptPlayer& player = tw->GetSystem<InputScriptPlayer>();

    void Play(const char* text) {
        InputScript s = InputScript::Parse(text);
        // ASSERT returns from this helper only, not from the test that called it. A faulty script
        // is therefore never played, but the calling test runs on with a recorded failure.
        ASSERT_TRUE(s.ok()) << s.errors.front();
        player.Play(s);
    }
};

// Records, each Update, the frame number on which Space went down or up.
class FrameRecorder : public Behaviour {
public:
    // Has to be set before the first frame, because Update uses it without a null check.
    Input* input = nullptr;
    std::vector<std::string> seen;
    void Update() override {
        auto frame = std::to_string(Time().frameCount);
        if (input->GetKeyDown(KeyCode::Space)) seen.push_back("down@" + frame);
        if (input->GetKeyUp(KeyCode::Space)) seen.push_back("up@" + frame);
        // The axis keeps its value once set, so without the size limit it would add an entry on
        // every later frame. The limit works because "down" and "up" have already taken the first
        // two places.
        if (input->GetAxis(axes::Horizontal) != 0 && seen.size() < 3) seen.push_back("axis@" + frame);
    }
};

}  // namespace

TEST_F(InputScriptPlayerTest, EventsApplyAtTheFirstFrameThatReachesTheirTime) {
    auto* rec = tw->CreateGameObject("rec")->AddComponent<FrameRecorder>();
    rec->input = &input;
    // At 60 frames per second frame n ends at n/60 s: 0.5 s is frame 30, 0.51 s is frame 31.
    Play("0 key down Space\n"
         "0.5 key up Space\n"
         "0.51 axis Horizontal 1\n");
    // 40 frames are about 0.67 s, which goes past the last event at frame 31 and leaves time to
    // see the player finish.
    tw.Frames(40);
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"down@1", "up@30", "axis@31"}));
    // Playback ends by itself once the last event has been applied; the axis value it set stays.
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.played(), 3u);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::Horizontal), 1.0f);
}

TEST_F(InputScriptPlayerTest, TimesCountFromPlay) {
    // Moves the world clock to 1 s before Play. If script times counted from the start of the
    // world, the event at 0.5 s would already be due and would fire on the very next frame.
    tw.Frames(60);
    Play("0.5 button down Jump\n");
    // 29 frames after Play is just short of 0.5 s; the 30th frame reaches it.
    tw.Frames(29);
    EXPECT_FALSE(input.GetButton("Jump"));
    tw.Frames(1);
    EXPECT_TRUE(input.GetButtonDown("Jump"));
}

TEST_F(InputScriptPlayerTest, PointerAndTouchEventsReachInput) {
    Play("0 pointer down 100 200\n"
         "0.1 pointer move 110 190\n"
         "0.2 pointer up 120 180\n"
         "0.2 touch down 0 5 5\n");
    tw.Frames(1);
    // Script pointer events arrive as mouse button 0 together with the mouse position.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), Vector2(100, 200));
    // Frame 1 plus 5 is frame 6, which ends at 0.1 s; the 6 frames further down lead to frame 12
    // at 0.2 s.
    tw.Frames(5);
    EXPECT_EQ(input.mousePosition(), Vector2(110, 190));
    EXPECT_TRUE(input.GetMouseButton(0));
    tw.Frames(6);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.mousePosition(), Vector2(120, 180));
    // The pointer release and the touch share the time 0.2, so both apply in this one frame.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(InputScriptPlayerTest, QuitStopsTheRunAfterItsFrame) {
    Play("0 key down E\n1 quit\n5 key up E\n");
    // Asks for 10 s, but the quit at 1 s ends the run after frame 60. The "key up" at 5 s is
    // therefore never reached and E is still held afterwards.
    tw.Step(10);
    EXPECT_TRUE(tw->quitRequested());
    EXPECT_EQ(tw->time().frameCount, 60u);
    EXPECT_TRUE(input.GetKey(KeyCode::E));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Input script: quit at 1 s (line 2)")) << tw.log().Dump();
}
