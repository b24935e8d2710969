/*
 * Translates keys and the mouse into the calls that on-screen controls make on Input. A key event
 * updates the held state, reaches Input as the key itself, and then drives the buttons and axes
 * bound to it. Several keys may share a button or an axis, so a release or an axis value is worked
 * out from all the keys still held. The mouse shares that held state and also turns drags into
 * look deltas. Losing focus resets it all.
 */
#include "engine/input/KeyboardControls.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

KeyboardControls::KeyboardControls(World& world) : WorldSystem(world), input_(world.GetSystem<Input>()) {
    struct DefaultAxisKey {
        KeyCode key;
        AxisId axis;
        float direction;
    };
    static constexpr DefaultAxisKey kAxisKeys[] = {
        {KeyCode::W, axes::Vertical, 1},           {KeyCode::UpArrow, axes::Vertical, 1},
        {KeyCode::S, axes::Vertical, -1},          {KeyCode::DownArrow, axes::Vertical, -1},
        {KeyCode::D, axes::Horizontal, 1},         {KeyCode::RightArrow, axes::Horizontal, 1},
        {KeyCode::A, axes::Horizontal, -1},        {KeyCode::LeftArrow, axes::Horizontal, -1},
    };
    struct DefaultButtonKey {
        KeyCode key;
        const char* button;
    };
    static constexpr DefaultButtonKey kButtonKeys[] = {
        {KeyCode::Space, "Jump"},
        {KeyCode::LeftShift, "Run"},
        {KeyCode::E, "Use"},
        {KeyCode::Q, "Attack"},
    };
    for (const auto& k : kAxisKeys) BindAxisKey(k.key, k.axis, k.direction);
    for (const auto& k : kButtonKeys) BindButtonKey(k.key, Input::Button(k.button));
}

// ---- the map -------------------------------------------------------------------------------------

void KeyboardControls::BindAxisKey(KeyCode key, AxisId axis, float direction) {
    if (key == KeyCode::None || size_t(key) >= KEY_CODE_COUNT || !axis.valid()) return;
    // Only the sign of the direction counts: 0.3 is stored as 1 and -0.3 as -1.
    axisKeys_.push_back({key, axis, direction < 0 ? -1.0f : 1.0f});
    // UpdateAxis indexes axisValues_ without a check, so each bound axis gets its slot here.
    if (axis.index() >= axisValues_.size()) axisValues_.resize(size_t(axis.index()) + 1, 0.0f);
}

void KeyboardControls::BindButtonKey(KeyCode key, ButtonId button) {
    if (key == KeyCode::None || size_t(key) >= KEY_CODE_COUNT || !button.valid()) return;
    buttonKeys_.push_back({key, button});
}

void KeyboardControls::UnbindKey(KeyCode key) {
    if (size_t(key) >= KEY_CODE_COUNT) return;
    // The buttons must be let go while the bindings still exist, because SetButtons finds them
    // there.
    if (Held(key)) SetButtons(key, false);
    // The axes are noted before their bindings go and recomputed after: unbinding W while it alone
    // is held takes Vertical from 1 to 0.
    std::vector<AxisId> touched;
    for (const AxisKey& a : axisKeys_)
        if (a.key == key) touched.push_back(a.axis);
    std::erase_if(axisKeys_, [key](const AxisKey& a) { return a.key == key; });
    std::erase_if(buttonKeys_, [key](const ButtonKey& b) { return b.key == key; });
    for (AxisId axis : touched) UpdateAxis(axis);
}

// ---- keys ----------------------------------------------------------------------------------------

void KeyboardControls::KeyDown(KeyCode key) {
    // A repeated press of a held key stops here, so it presses nothing twice.
    if (key == KeyCode::None || size_t(key) >= KEY_CODE_COUNT || Held(key)) return;
    // The held state changes first, since UpdateAxis sums the keys that are held.
    held_[size_t(key)] = true;
    input_.PressKey(key);
    // Opened after PressKey, so it covers the button and axis calls but not the key itself.
    Input::DerivedScope derived(input_);
    SetButtons(key, true);
    for (const AxisKey& a : axisKeys_)
        if (a.key == key) UpdateAxis(a.axis);
}

void KeyboardControls::KeyUp(KeyCode key) {
    if (key == KeyCode::None || size_t(key) >= KEY_CODE_COUNT || !Held(key)) return;
    held_[size_t(key)] = false;
    input_.ReleaseKey(key);
    Input::DerivedScope derived(input_);
    SetButtons(key, false);
    for (const AxisKey& a : axisKeys_)
        if (a.key == key) UpdateAxis(a.axis);
}

void KeyboardControls::SetButtons(KeyCode key, bool down) {
    for (const ButtonKey& b : buttonKeys_) {
        if (b.key != key) continue;
        if (down) {
            input_.PressButton(b.button);
            continue;
        }
        // Another held key bound to the same button keeps it down.
        bool stillHeld = std::any_of(buttonKeys_.begin(), buttonKeys_.end(), [&](const ButtonKey& o) {
            // With two keys on one button, letting go of the first releases nothing; the second
            // one does.
            return o.button == b.button && o.key != key && Held(o.key);
        });
        if (!stillHeld) input_.ReleaseButton(b.button);
    }
}

void KeyboardControls::UpdateAxis(AxisId axis) {
    float value = 0;
    for (const AxisKey& a : axisKeys_)
        if (a.axis == axis && Held(a.key)) value += a.direction;
    // W and UpArrow together sum to 2 and give 1; W and S cancel out to 0.
    value = std::clamp(value, -1.0f, 1.0f);
    // Only changes are sent, so an on-screen stick feeding the same axis is not overwritten
    // by keys nobody touches.
    float& last = axisValues_[axis.index()];
    if (value == last) return;
    last = value;
    input_.SetAxis(axis, value);
}

// ---- mouse ---------------------------------------------------------------------------------------

void KeyboardControls::MouseMove(Vector2 position) {
    input_.MoveMouse(position);
    if (looking_) {
        // Measured from the last position seen, which is kept up to date even when not looking, so
        // a drag starts without a jump.
        Vector2 delta = position - lastMouse_;
        if (delta.x != 0) input_.AddAxisDelta(axes::LookX, delta.x * lookPerPixel);
        if (delta.y != 0) input_.AddAxisDelta(axes::LookY, delta.y * lookPerPixel);
    }
    lastMouse_ = position;
}

void KeyboardControls::MouseDown(int button, Vector2 position, bool overInterface) {
    KeyCode key = MouseButtonKey(button);
    if (key == KeyCode::None) return;
    // Comes before looking_ is set, so the way to the point of a new press does not turn the view.
    MouseMove(position);
    if (!Held(key)) {
        held_[size_t(key)] = true;
        input_.PressKey(key);
    }
    // lookAreaLeft is a fraction of the screen width: at 0.5 on a 1280 pixel screen, a drag looks
    // when pressed at x 640 or beyond.
    if (button == 0 && !overInterface && position.x >= lookAreaLeft * float(input_.screenWidth())) looking_ = true;
}

void KeyboardControls::MouseUp(int button, Vector2 position) {
    KeyCode key = MouseButtonKey(button);
    if (key == KeyCode::None) return;
    // Comes before looking_ is cleared, so the last stretch of a drag still counts.
    MouseMove(position);
    if (Held(key)) {
        held_[size_t(key)] = false;
        input_.ReleaseKey(key);
    }
    if (button == 0) looking_ = false;
}

void KeyboardControls::Wheel(Vector2 notches) {
    input_.ScrollMouse(notches);
    if (notches.y != 0) input_.AddAxisDelta(axes::ScrollWheel, notches.y * scrollPerNotch);
}

// Clears the held keys, so a key-up that arrives later is ignored.
void KeyboardControls::FocusLost() {
    for (bool& h : held_) h = false;
    looking_ = false;
    input_.ReleaseAll();
    for (size_t i = 0; i < axisValues_.size(); ++i) {
        if (axisValues_[i] == 0) continue;
        // The stored value must go to 0 along with Input's, or the next press would look like no
        // change and not be sent.
        axisValues_[i] = 0;
        input_.SetAxis(AxisId(uint16_t(i)), 0);
    }
}

}  // namespace engine
