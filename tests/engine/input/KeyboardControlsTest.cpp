/*
 * Checks how KeyboardControls turns keys, mouse drags and the wheel into the stick, look and zoom
 * axes and the buttons that games read from Input. Device calls go in through keys, a frame runs,
 * and the result is read from the Input of the same world. Keys also reach Input under their own
 * codes, so both views are checked. The last test leaves the controls aside and covers the text
 * queue of Input.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardControls.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class KeyboardControlsTest : public ::testing::Test {
protected:
    // Declared first because both references below are taken from it.
    testing_support::TestWorld tw;
    Input& input = tw->GetSystem<Input>();
    KeyboardControls& keys = tw->GetSystem<KeyboardControls>();

    // The stick is read from Input rather than from KeyboardControls, so it shows new keys only
    // after a frame has run.
    Vector2 Stick() const { return {input.GetAxis(axes::Horizontal), input.GetAxis(axes::Vertical)}; }
};

}  // namespace

TEST_F(KeyboardControlsTest, MovementKeysMoveTheStickInTheSameFrame) {
    struct Row {
        std::vector<KeyCode> held;
        Vector2 stick;
    };
    // Opposite keys cancel out, and a diagonal stays (1, 1) instead of being scaled to length 1.
    const Row rows[] = {
        {{KeyCode::W}, {0, 1}},
        {{KeyCode::UpArrow}, {0, 1}},
        {{KeyCode::S}, {0, -1}},
        {{KeyCode::A}, {-1, 0}},
        {{KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::W, KeyCode::D}, {1, 1}},
        {{KeyCode::W, KeyCode::S}, {0, 0}},
        {{KeyCode::W, KeyCode::UpArrow}, {0, 1}},  // two keys of one direction do not add up past 1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::PrintToString(r.stick.x) + "," + testing::PrintToString(r.stick.y));
        for (KeyCode k : r.held) keys.KeyDown(k);
        tw.Frames(1);
        EXPECT_EQ(Stick(), r.stick);
        for (KeyCode k : r.held) EXPECT_TRUE(input.GetKeyDown(k)) << "the key itself reaches the game";
        // The rows share one world, so each must let go of its keys, or they would add to the
        // stick of the next row.
        for (KeyCode k : r.held) keys.KeyUp(k);
        tw.Frames(1);
        EXPECT_EQ(Stick(), Vector2(0, 0));
    }
}

TEST_F(KeyboardControlsTest, KeysHoldTheButtonsTheyStandFor) {
    struct Row {
        KeyCode key;
        const char* button;
    };
    const Row rows[] = {
        {KeyCode::Space, "Jump"}, {KeyCode::LeftShift, "Run"}, {KeyCode::E, "Use"}, {KeyCode::Q, "Attack"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        keys.KeyDown(r.key);
        keys.KeyDown(r.key);  // a repeat is no second press
        tw.Frames(1);
        EXPECT_TRUE(input.GetButtonDown(r.button));
        // The second frame shows the hold without an edge, so the repeated KeyDown was not kept
        // back as a later press.
        tw.Frames(1);
        EXPECT_TRUE(input.GetButton(r.button));
        EXPECT_FALSE(input.GetButtonDown(r.button));
        keys.KeyUp(r.key);
        tw.Frames(1);
        EXPECT_TRUE(input.GetButtonUp(r.button));
        EXPECT_FALSE(input.GetKey(r.key));
    }
}

TEST_F(KeyboardControlsTest, AddedKeysAndSharedButtons) {
    keys.BindButtonKey(KeyCode::H, Input::Button("Pogo"));
    // Adds a second key for Jump; Space goes on working beside it.
    keys.BindButtonKey(KeyCode::K, Input::Button("Jump"));
    keys.KeyDown(KeyCode::H);
    keys.KeyDown(KeyCode::Space);
    keys.KeyDown(KeyCode::K);
    tw.Frames(1);
    EXPECT_TRUE(input.GetButtonDown("Pogo"));
    // A shared button is released only with the last of its keys: K keeps Jump held here, and the
    // up edge comes after K goes up as well.
    keys.KeyUp(KeyCode::Space);
    tw.Frames(1);
    EXPECT_TRUE(input.GetButton("Jump")) << "K still holds it";
    keys.KeyUp(KeyCode::K);
    tw.Frames(1);
    EXPECT_TRUE(input.GetButtonUp("Jump"));

    // Unbinding removes only the effect on the stick. The key itself is still reported by Input.
    keys.UnbindKey(KeyCode::W);
    keys.KeyDown(KeyCode::W);
    tw.Frames(1);
    EXPECT_EQ(Stick(), Vector2(0, 0));
    EXPECT_TRUE(input.GetKey(KeyCode::W));
}

TEST_F(KeyboardControlsTest, KeysLeaveAnAxisTheyDoNotTouchAlone) {
    input.SetAxis(axes::Horizontal, 0.4f);  // the on-screen stick
    // W belongs to the vertical axis alone, so the controls must not write a 0 to Horizontal,
    // which would wipe out the 0.4 set by another source.
    keys.KeyDown(KeyCode::W);
    tw.Frames(1);
    EXPECT_EQ(Stick(), Vector2(0.4f, 1));
}

TEST_F(KeyboardControlsTest, DragInTheLookAreaLooks) {
    // With a width of 1000 the middle is at x = 500, so a press at 800 falls in the right half,
    // where a drag looks around.
    input.SetScreenSize(1000, 500);
    keys.MouseMove({800, 200});
    // The last argument tells whether the press landed on the interface; false here lets the look
    // begin.
    keys.MouseDown(0, {800, 200}, false);
    // From (800, 200) to (810, 195) is 10 pixels right and -5 in y, which gives the two expected
    // values.
    keys.MouseMove({810, 195});
    tw.Frames(1);
    EXPECT_TRUE(keys.looking());
    EXPECT_FLOAT_EQ(input.GetAxis(axes::LookX), 10 * keys.lookPerPixel);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::LookY), -5 * keys.lookPerPixel);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    tw.Frames(1);
    EXPECT_EQ(input.GetAxis(axes::LookX), 0) << "a delta lasts one frame";
    // The release comes 10 pixels after the last known x of 810. That last stretch must still
    // count, even though no move event reported it.
    keys.MouseUp(0, {820, 195});
    tw.Frames(1);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::LookX), 10 * keys.lookPerPixel) << "the drag up to the release";
    // The look has ended, so a further 80 pixels turn nothing.
    keys.MouseMove({900, 195});
    tw.Frames(1);
    EXPECT_EQ(input.GetAxis(axes::LookX), 0);

    struct Row {
        Vector2 at;
        bool overInterface;
    };
    const Row noLook[] = {{{300, 200}, false}, {{800, 200}, true}};  // left half; on a button
    for (const Row& r : noLook) {
        SCOPED_TRACE(r.overInterface);
        keys.MouseDown(0, r.at, r.overInterface);
        // Moves far enough that a wrongly started look would show up on LookX.
        keys.MouseMove(r.at + Vector2(30, 30));
        tw.Frames(1);
        EXPECT_FALSE(keys.looking());
        EXPECT_EQ(input.GetAxis(axes::LookX), 0);
        // Ends the press so that the next row starts with the button up.
        keys.MouseUp(0, r.at);
    }
}

TEST_F(KeyboardControlsTest, WheelFeedsTheZoomAndTheMouseWheel) {
    // One wheel call feeds two readings: the ScrollWheel axis, scaled by scrollPerNotch, and the
    // plain notch count of the mouse.
    keys.Wheel({0, 2});
    tw.Frames(1);
    EXPECT_FLOAT_EQ(input.GetAxis(axes::ScrollWheel), 2 * keys.scrollPerNotch);
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 2));
    tw.Frames(1);
    EXPECT_EQ(input.GetAxis(axes::ScrollWheel), 0);
}

TEST_F(KeyboardControlsTest, FocusLossReleasesEverythingAndCentresTheStick) {
    keys.KeyDown(KeyCode::W);
    keys.KeyDown(KeyCode::Space);
    // The default screen is 1280 wide, so x = 1200 is in the right half and a look is under way
    // when the focus goes.
    keys.MouseDown(0, {1200, 300}, false);
    tw.Frames(1);
    // Releasing the keys alone would not be enough: axis values persist, so Vertical would stay at
    // 1 unless it is set back to 0.
    keys.FocusLost();
    tw.Frames(1);
    EXPECT_EQ(Stick(), Vector2(0, 0));
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(keys.looking());
    // The releases that arrive later change nothing, and a new press works.
    keys.KeyUp(KeyCode::W);
    // If the late KeyUp had upset the record of held keys, this press would not move the stick
    // again.
    keys.KeyDown(KeyCode::W);
    tw.Frames(1);
    EXPECT_EQ(Stick(), Vector2(0, 1));
}

TEST(TypedTextTest, TextJoinsTheFrameItAppliesIn) {
    testing_support::TestWorld tw;
    Input& input = tw->GetSystem<Input>();
    // The strings hold characters of more than one byte in UTF-8. They must come out joined in
    // call order with their bytes intact.
    input.TypeText("Şe");
    input.TypeText("ф");
    EXPECT_EQ(input.inputString(), "");
    tw.Frames(1);
    EXPECT_EQ(input.inputString(), "Şeф");
    tw.Frames(1);
    EXPECT_EQ(input.inputString(), "");
    // 70000 bytes is more than a 16-bit length can hold (65535), so this shows that a long paste
    // is neither cut nor wrapped around.
    std::string paste(70000, 'x');
    input.TypeText(paste);
    tw.Frames(1);
    EXPECT_EQ(input.inputString(), paste);
}
