/*
 * Checks the behaviour of the slider, toggle, dropdown, input field and scroll view, both when
 * code sets their values and when pointer, wheel or key events reach them. Tests build a widget on
 * a shared overlay canvas, so pointer positions are pixels, and send events straight to the UI
 * system instead of going through the input devices. Listeners collect the reported changes in a
 * local list, so the tests can check which calls came, in what order, and that silent changes
 * caused none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class WidgetsTest : public testing_support::UiFixture {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(WidgetsTest, SliderClampsRoundsAndReportsChanges) {
    auto* slider = MakeWidget<Slider>("slider", canvas, {0, 0}, {200, 20});
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    // NAN falls back to the minimum, 0. In whole-number mode ties go to the even neighbour, so 2.5
    // becomes 2 but 3.5 becomes 4.
    struct Row {
        bool whole;
        float set, want;
    } rows[] = {
        {false, 3.25f, 3.25f}, {false, -5, 0},      {false, 99, 10},   {false, NAN, 0},
        {true, 3.4f, 3},       {true, 3.6f, 4},     {true, 2.5f, 2},   {true, 3.5f, 4},
        {true, 12, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "set " << r.set << (r.whole ? " whole" : ""));
        slider->SetWholeNumbers(r.whole);
        slider->SetValue(r.set);
        EXPECT_FLOAT_EQ(slider->value(), r.want);
    }
    // The rows above reported their own changes. Clearing the list leaves just the calls from here
    // on.
    changes.clear();
    // The last row left the value at 10.
    slider->SetValue(10);  // unchanged: no call
    slider->SetValueWithoutNotify(4);
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    // Narrowing the range pulls the value in and says so; limits the wrong way round still clamp.
    slider->SetMaxValue(2);
    // The value was 4 from the silent set, so a maximum of 2 pulls it down and this change is
    // reported.
    EXPECT_EQ(changes, std::vector<float>{2});
    // Minimum 5 and maximum 2 act as the range 2 to 5: the value 2 stays, and 9 is cut to 5.
    slider->SetMinValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    slider->SetValue(9);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    slider->SetMinValue(3);
    slider->SetMaxValue(3);
    // With both limits at 3 the range has no width, and the share is given as 0 instead of coming
    // from a division by zero.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndMovesItsFillAndHandle) {
    auto* slider = MakeWidget<Slider>("slider", canvas, {100, 100}, {200, 20});
    RectTransform* area = MakeRect("fill area", slider, {0, 0}, {200, 20});
    RectTransform* fill = MakeRect("fill", area, {0, 0}, {0, 0});
    RectTransform* handle = MakeRect("handle", canvas, {0, 0}, {20, 20});
    // Passing false keeps the handle's local placement under its new parent instead of its place
    // in the world.
    handle->transform()->SetParent(slider->transform(), false);
    handle->SetSizeDelta({20, 0});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    // The slider covers x 100 to 300, so the press at 150 is (150 - 100) / 200 = 0.25 of the way,
    // or 25 out of 100.
    ui().PointerDown(kMousePointerId, {150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 25);
    // The fill is sized by its anchors: its right one moves to the value's share and the top one
    // stays at full height.
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(handle->anchorMin().x, 0.25f);
    ui().PointerMove(kMousePointerId, {152, 110});  // drags start at once on a slider
    EXPECT_FLOAT_EQ(slider->value(), 26);
    // The pointer is far past the right end, and the drag still holds the slider, at its maximum.
    ui().PointerMove(kMousePointerId, {500, 110});
    EXPECT_FLOAT_EQ(slider->value(), 100);
    ui().PointerUp(kMousePointerId, {500, 110});

    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValue(25);
    // From right to left the fill grows from the right edge, so its left anchor is 1 - 0.25 =
    // 0.75.
    EXPECT_EQ(fill->anchorMin(), Vector2(0.75f, 0));
    ui().PointerDown(kMousePointerId, {110, 110});
    // The press is 0.05 of the way from the left, which in this direction counts as 0.95.
    EXPECT_FLOAT_EQ(slider->value(), 95);
    ui().PointerUp(kMousePointerId, {110, 110});
    slider->interactable = false;
    // An active slider would go to 5 here. One that is not interactable keeps its 95.
    ui().PointerDown(kMousePointerId, {290, 110});
    EXPECT_FLOAT_EQ(slider->value(), 95);
}

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    auto* group = MakeRect("group", canvas, {0, 0}, {300, 100})->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> calls;
    for (int i = 0; i < 3; ++i) {
        // The toggles stand side by side, 100 wide, so a click at (150, 50) lands on toggle 1,
        // clear of its check mark.
        auto* t = MakeWidget<Toggle>("toggle", group, {float(i) * 100, 0}, {100, 100});
        // The index is captured by value because i changes with the loop. An entry such as "1+"
        // means toggle 1 went on.
        t->onValueChanged.AddListener([&calls, i](bool on) { calls.push_back(std::to_string(i) + (on ? "+" : "-")); });
        Image* check = MakeImage("check", t, {10, 10}, {20, 20});
        t->graphic = check;
        t->SetGroup(group);
        toggles.push_back(t);
    }
    tw.Frames(1);  // the group settles on its first toggle when it starts
    EXPECT_TRUE(toggles[0]->isOn());
    // The check graphic is enabled or disabled along with the toggle's state.
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());
    calls.clear();
    Click({150, 50});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The toggle that gives way reports before the one that was clicked.
    EXPECT_EQ(calls, (std::vector<std::string>{"0-", "1+"}));
    calls.clear();
    Click({150, 50});  // the one on cannot switch itself off
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(calls.empty());
    group->allowSwitchOff = true;
    Click({150, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"1-"}));
    toggles[2]->SetIsOn(true);
    // Skipping the notification does not skip the group's rule: toggle 2 still goes off.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    // A toggle outside any group flips freely.
    toggles[2]->SetGroup(nullptr);
    toggles[2]->SetIsOn(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(WidgetsTest, DropdownClampsItsChoiceAndShowsItInTheCaption) {
    auto* dropdown = MakeWidget<Dropdown>("dropdown", canvas, {0, 0}, {200, 40});
    auto* caption = MakeRect("label", dropdown, {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    // The caption covers the whole dropdown. As a raycast target it could take the click that
    // should open the list.
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    dropdown->SetValue(2);  // no options yet: nothing
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->AddOptions(std::vector<std::string>{"Русский", "English", "Türkçe"});
    // The caption shows the first option as soon as options exist, and no change is reported,
    // since the value was 0 already.
    EXPECT_EQ(caption->text(), "Русский");
    // Too large an index goes to the last option, 2, and a negative one to 0. The listener hears
    // those clamped values, not the ones passed in.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(-3);
    EXPECT_EQ(caption->text(), "Русский");
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    Click({100, 20});
    EXPECT_TRUE(dropdown->IsExpanded());
    // Choosing an option also closes the list.
    dropdown->SelectOption(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "English");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(WidgetsTest, InputFieldFiltersTypedTextAndEndsEditing) {
    auto* field = MakeWidget<InputField>("field", canvas, {0, 0}, {300, 40});
    auto* label = MakeRect("text", field, {0, 0}, {300, 40})->gameObject()->AddComponent<Text>();
    label->raycastTarget = false;
    field->textComponent = label;
    // A limit of 0 means no limit. Limits count characters, not bytes: four Cyrillic letters pass
    // a limit of 4 although they take 8 bytes. Standard text drops line breaks and tabs, whole
    // numbers accept a minus at the front only, and decimals keep the first point, so "-1.5.2x"
    // becomes "-1.52".
    struct Row {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* want;
    } rows[] = {
        {InputField::ContentType::Standard, 0, "Привет, мир", "Привет, мир"},
        {InputField::ContentType::Standard, 4, "Привет", "Прив"},
        {InputField::ContentType::Standard, 0, "a\nb\tc", "abc"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::IntegerNumber, 3, "98765", "987"},
        {InputField::ContentType::DecimalNumber, 0, "-1.5.2x", "-1.52"},
        {InputField::ContentType::DecimalNumber, 0, "3-.", "3."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        field->contentType = r.type;
        // Type and limit are set before the text is, since assigned text goes through the same
        // filter.
        field->SetCharacterLimit(r.limit);
        field->SetText("");
        Click({150, 20});
        ASSERT_TRUE(field->isFocused());
        ui().SendText(r.typed);
        EXPECT_EQ(field->text(), r.want);
        EXPECT_EQ(label->text(), r.want);
        // Return ends the edit, so the click in the next row begins a new one.
        ui().SendKey(UiKey::Return);
        field->SetText(r.typed);  // assigned text is filtered the same way
        EXPECT_EQ(field->text(), r.want);
    }

    std::vector<std::string> events;
    field->contentType = InputField::ContentType::Standard;
    field->SetCharacterLimit(0);
    field->SetText("Имя");
    field->onValueChanged.AddListener([&](const std::string& t) { events.push_back("change " + t); });
    field->onEndEdit.AddListener([&](const std::string& t) { events.push_back("end " + t); });
    field->onSubmit.AddListener([&](const std::string& t) { events.push_back("submit " + t); });
    Click({150, 20});
    ui().SendKey(UiKey::Backspace);
    // Escape puts back the text from the start of the edit, which is itself reported as a change
    // before the end of the edit.
    ui().SendKey(UiKey::Escape);  // back to what it was
    Click({150, 20});
    ui().SendText("!");
    // The point lies outside the field, which reaches to (300, 40).
    Click({900, 600});  // tapping elsewhere ends the edit
    Click({150, 20});
    // Return reports the submit first and the end of the edit after it. The text did not change in
    // this edit, so no change is reported.
    ui().SendKey(UiKey::Return);
    EXPECT_EQ(events, (std::vector<std::string>{"change Им", "change Имя", "end Имя", "change Имя!", "end Имя!",
                                                "submit Имя!", "end Имя!"}));
    field->readOnly = true;
    Click({150, 20});
    // A read-only field ignores typed text.
    ui().SendText("x");
    EXPECT_EQ(field->text(), "Имя!");
    // Leaving the scene ends the edit too; the listeners above would outlive `events`.
    field->onEndEdit.RemoveAllListeners();
}

TEST_F(WidgetsTest, ScrollRectScrollsByWheelAndDragWithinItsContent) {
    auto* scroll = MakeWidget<ScrollRect>("scroll", canvas, {100, 100}, {200, 300});
    scroll->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = MakeRect("content", scroll, {0, 0}, {200, 1000});
    // With anchors and pivot at the top, y is 0 when the list shows its start and grows as it
    // scrolls down. Content of 1000 in a view of 300 leaves 700 to travel.
    content->SetPlacement({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 1000});  // top-anchored, full width
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stays where the finger leaves it, so the exact positions below
    // hold.
    scroll->inertia = false;
    tw.Frames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top

    ui().Scroll({200, 200}, {0, -3});  // wheel towards the player: further down the list
    // A wheel step moves the content by 20 units, so three steps give 60.
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3f);
    ui().Scroll({200, 200}, {0, 10});  // past the top: clamped
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);

    scroll->SetVerticalNormalizedPosition(0);
    // The normalized position runs the other way from y: 1 is the top, 0 the bottom at 700, and
    // 0.5 is 350.
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3f);

    // A drag moves the content with the finger.
    ui().PointerDown(0, {200, 200});
    ui().PointerMove(0, {200, 250});
    ui().PointerMove(0, {200, 300});
    ui().PointerUp(0, {200, 300});
    // The finger went up by 100 in two moves and the content followed in full, from 350 to 450,
    // with nothing lost at the start of the drag.
    EXPECT_NEAR(content->anchoredPosition().y, 450, 1e-3f);
    EXPECT_FALSE(scroll->horizontal && content->anchoredPosition().x != 0);

    // Elastic content pulled past its end springs back.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->SetVerticalNormalizedPosition(1);
    // Pulls 150 downwards while the list is already at its top, so the whole movement goes past
    // the end.
    ui().PointerDown(0, {200, 200});
    ui().PointerMove(0, {200, 100});
    ui().PointerMove(0, {200, 50});
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -150);  // less than the finger moved
    ui().PointerUp(0, {200, 50});
    // The spring works over time once the pointer is up. One second brings the content back to
    // within half a unit.
    tw.Step(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}
