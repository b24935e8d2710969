/*
 * Checks that a recording of input gives back the script that produced it. A script is parsed and
 * played into a test world while the recorder listens, then the recorded events are compared with
 * the played ones, directly and after a trip through text or a file. Input is only seen frame by
 * frame, so times may differ by up to one frame while everything else must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputScriptRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Length of one frame at 60 frames per second, used as the tolerance for event times.
constexpr double kFrame = 1.0 / 60.0;

// Every kind of line the README's format has, spread over frames.
constexpr const char* kScript = R"(
0     key down W             # it tilts the stick too: the recording keeps the key alone
0.1   axis Horizontal 1
0.2   delta "Mouse ScrollWheel" 0.5
0.3   button down Jump
0.4   button up Jump
0.5   pointer down 640 360
0.6   pointer move 700 380
0.7   pointer up 700 380
0.8   touch down 0 100 80
0.9   touch move 0 120 90
1.0   touch up 0 120 90
1.1   touch down 1 300 200
1.2   touch cancel 1
1.3   axis Horizontal 0
1.4   key up W
1.5   key down Mouse1
1.6   key up Mouse1
2     quit
)";

class InputScriptRecorderTest : public ::testing::Test {
protected:
    // Plays `text` into the world while recording, until the script quits.
    const std::vector<InputScriptEvent>& PlayAndRecord(const char* text) {
        // The script is local, so its events are copied into played before it goes. The returned
        // reference points into the world's recorder and shows the latest recording only.
        InputScript script = InputScript::Parse(text);
        EXPECT_TRUE(script.ok());
        auto& recorder = tw->GetSystem<InputScriptRecorder>();
        tw->GetSystem<InputScriptPlayer>().Play(script);
        // Both the player and the recorder must be running before the first frame, or the events
        // at time 0 would be missed.
        recorder.Start();
        // Runs well past the last event of the scripts, which is at 2 s at the latest.
        tw.Step(5);
        recorder.Stop();
        played = script.events;
        return recorder.events();
    }
    static void ExpectSame(const InputScriptEvent& got, const InputScriptEvent& want) {
        EXPECT_EQ(got.action, want.action);
        EXPECT_NEAR(got.seconds, want.seconds, kFrame + 1e-6);
        EXPECT_EQ(got.key, want.key);
        EXPECT_EQ(got.axis, want.axis);
        EXPECT_EQ(got.button, want.button);
        EXPECT_EQ(got.value, want.value);
        EXPECT_EQ(got.fingerId, want.fingerId);
        EXPECT_EQ(got.position, want.position);
    }

    testing_support::TestWorld tw;
    std::vector<InputScriptEvent> played;
};

}  // namespace

TEST_F(InputScriptRecorderTest, RecordingARunDrivenByAScriptGivesBackItsEvents) {
    const auto& recorded = PlayAndRecord(kScript);
    // Stops the test on a mismatch, since the loop indexes both lists by the same i. Equal sizes
    // also show that the script's own quit is not followed by a second closing one.
    ASSERT_EQ(recorded.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(played[i].line);
        ExpectSame(recorded[i], played[i]);
    }
    // The text written for the recording reads back as the same events.
    InputScript back = InputScript::Parse(InputScript::Format(recorded));
    // front() needs a non-empty list; the message is only evaluated when the check fails, and then
    // there is an error to show.
    ASSERT_TRUE(back.ok()) << back.errors.front();
    ASSERT_EQ(back.events.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSame(back.events[i], recorded[i]);
        // The time written as text may lose digits only downwards. Rounded up, it could fall just
        // after its frame and play one frame later.
        EXPECT_LE(back.events[i].seconds, recorded[i].seconds);  // never a frame late on replay
    }
}

TEST_F(InputScriptRecorderTest, OnlyChangesAreKept) {
    const auto& recorded = PlayAndRecord(R"(
0     key down Space
0.1   key down Space
0.2   axis Vertical 0.5
0.3   axis Vertical 0.5
0.4   delta LookX 0
0.5   key up Space
)");
    // The second press, the repeated axis value and the zero delta change nothing, so six script
    // lines leave three events plus the quit.
    ASSERT_EQ(recorded.size(), 4u);  // the press, the axis, the release, and the closing quit
    EXPECT_EQ(recorded[0].action, InputScriptAction::KeyDown);
    EXPECT_EQ(recorded[1].action, InputScriptAction::SetAxis);
    EXPECT_EQ(recorded[2].action, InputScriptAction::KeyUp);
    EXPECT_EQ(recorded[3].action, InputScriptAction::Quit);
    // This script has no quit of its own; the closing one carries the time at which recording
    // stopped, after the 5 s step.
    EXPECT_NEAR(recorded[3].seconds, 5, kFrame);
}

TEST_F(InputScriptRecorderTest, SaveWritesAScriptTheRunCanReplay) {
    PlayAndRecord(kScript);
    testing_support::TempFolder folder;
    std::string path = (folder.path() / "run.input").string();
    std::string error;
    ASSERT_TRUE(tw->GetSystem<InputScriptRecorder>().Save(path, &error)) << error;
    InputScript loaded = InputScript::Load(path);
    EXPECT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.events.size(), played.size());

    // Save does not create missing folders: it returns false and puts the reason in the error
    // string.
    EXPECT_FALSE(tw->GetSystem<InputScriptRecorder>().Save((folder.path() / "no/such/dir/run.input").string(), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}
