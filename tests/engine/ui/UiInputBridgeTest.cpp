/*
 * Drives raw mouse, touch, key and text input and checks that it arrives at widgets as clicks,
 * typing and submits. Input is first recorded on the Input system, and the frames run afterwards
 * carry it to the interface, so each test runs frames before it looks at a result.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInputBridge.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiInputBridgeTest : public testing_support::UiFixture {
protected:
    // The result is dropped: the call is there so that the bridge is part of the world before the
    // first frame.
    void SetUp() override { tw->GetSystem<UiInputBridge>(); }
    Input& input() { return tw->GetSystem<Input>(); }
    // A "Play" button on a canvas of its own, from (100, 100) to (300, 180); its clicks count in
    // `clicks`.
    Button* MakePlayButton() {
        auto* button = MakeWidget<Button>("Play", MakeCanvas(), {100, 100}, {200, 80});
        button->onClick.AddListener([this] { ++clicks; });
        // Runs a frame with the new button in place before a test sends input at it.
        tw.Frames(1);
        return button;
    }
    int clicks = 0;
};

}  // namespace

TEST_F(UiInputBridgeTest, MouseAndTouchPressesClickButtons) {
    MakePlayButton();

    input().MoveMouse({150, 130});
    input().PressMouseButton(0);
    tw.Frames(1);
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    input().ReleaseMouseButton(0);
    tw.Frames(1);
    EXPECT_EQ(clicks, 1);

    input().BeginTouch(0, {250, 150});
    tw.Frames(1);
    input().EndTouch(0, {250, 150});
    tw.Frames(2);
    EXPECT_EQ(clicks, 2);

    input().MoveMouse({500, 500});
    // Press and release fall between two frames here, unlike the first click above. The focus test
    // below clicks the same way and expects that click to count.
    input().PressMouseButton(0);
    input().ReleaseMouseButton(0);
    tw.Frames(2);
    EXPECT_EQ(clicks, 2) << "a click beside the button";
}

TEST_F(UiInputBridgeTest, FocusLossAndCancelledTouchesDoNotClick) {
    Button* button = MakePlayButton();

    input().MoveMouse({150, 130});
    input().PressMouseButton(0);
    tw.Frames(1);
    ASSERT_TRUE(button->isPointerDown());
    input().ReleaseAll();  // what the desktop does when the window loses focus
    tw.Frames(1);
    EXPECT_FALSE(button->isPointerDown());

    input().BeginTouch(0, {150, 130});
    tw.Frames(1);
    input().CancelTouch(0);
    tw.Frames(2);
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(clicks, 0);

    // The mouse has not moved since (150, 130), so this press lands on the button again.
    input().PressMouseButton(0);
    input().ReleaseMouseButton(0);
    tw.Frames(1);
    EXPECT_EQ(clicks, 1) << "the next press clicks as usual";
}

TEST_F(UiInputBridgeTest, TypedTextAndEditingKeysReachTheSelectedField) {
    Canvas* canvas = MakeCanvas();
    auto* field = MakeWidget<InputField>("Name", canvas, {100, 100}, {300, 60});
    std::string submitted;
    [[maybe_unused]] auto connection = field->onSubmit.AddListener([&](const std::string& s) { submitted = s; });
    tw.Frames(1);
    // Clicking the field focuses it, which has to happen before the typed text below can reach it.
    input().MoveMouse({200, 130});
    input().PressMouseButton(0);
    input().ReleaseMouseButton(0);
    tw.Frames(2);
    ASSERT_TRUE(field->isFocused());
    input().TypeText("Ayşe");
    tw.Frames(1);
    input().PressKey(KeyCode::Backspace);
    input().ReleaseKey(KeyCode::Backspace);
    tw.Frames(1);
    // Backspace took away the e and left the two-byte ş whole.
    EXPECT_EQ(field->text(), "Ayş");
    // The key is not released, so the submit comes from the press.
    input().PressKey(KeyCode::Return);
    tw.Frames(1);
    EXPECT_EQ(submitted, "Ayş");
}
