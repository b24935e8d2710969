// KeyboardControls: the keyboard and mouse of a desktop standing in for the phone's on-screen
// controls. Keys move the stick's axes ("Horizontal", "Vertical") and hold the virtual buttons
// they stand for ("Jump", "Run", ...); a mouse drag in the look area (the right part of the
// screen, as on the phone) feeds "LookX"/"LookY"; the wheel feeds "ScrollWheel". Every key and
// mouse button also reaches Input as itself, so code reading GetKey(KeyCode::E) sees it.
//
// The window feeds it events; it queues into Input, so what a key causes applies in the same
// frame as the key itself. The tables are data: scenes and game code add keys with BindAxisKey /
// BindButtonKey.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputId.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input;

class KeyboardControls final : public WorldSystem {
public:
    // A key that pushes an axis towards `direction` (-1 or 1) while held.
    struct AxisKey {
        KeyCode key;
        AxisId axis;
        float direction;
    };
    // A key that holds a virtual button while held.
    struct ButtonKey {
        KeyCode key;
        ButtonId button;
    };

    // Starts with the default map: W/S and the up/down arrows on "Vertical", D/A and the
    // right/left arrows on "Horizontal"; Space "Jump", Left Shift "Run", E "Use", Q "Attack".
    explicit KeyboardControls(World& world);

    // ---- the map -------------------------------------------------------------------------------
    // Adds a binding; a key may drive several axes and buttons. Bindings added while the key is
    // held take effect at its next press.
    void BindAxisKey(KeyCode key, AxisId axis, float direction);
    void BindButtonKey(KeyCode key, ButtonId button);
    // Removes every binding of `key` (releasing what it holds); the key itself still reaches Input.
    void UnbindKey(KeyCode key);
    const std::vector<AxisKey>& axisKeys() const noexcept { return axisKeys_; }
    const std::vector<ButtonKey>& buttonKeys() const noexcept { return buttonKeys_; }

    // ---- settings ------------------------------------------------------------------------------
    // The look area starts at this fraction of the screen width (0: the whole screen).
    float lookAreaLeft = 0.5f;
    // "LookX"/"LookY" per pixel dragged (y up is positive).
    float lookPerPixel = 0.1f;
    // "ScrollWheel" per wheel notch (away from the user is positive).
    float scrollPerNotch = 1.0f;

    // ---- events from the window (positions in screen pixels, origin bottom-left) ----------------
    // Key repeat is for the window to drop; a second down of a held key changes nothing.
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseMove(Vector2 position);
    // `overInterface`: the press hit an interface element (button, slider, debug window), which
    // takes the drag, so it does not look.
    void MouseDown(int button, Vector2 position, bool overInterface);
    void MouseUp(int button, Vector2 position);
    void Wheel(Vector2 notches);
    // The window lost the focus: everything held is released and the axes it moved return to 0.
    void FocusLost();

    // True while a left-button drag that began in the look area goes on.
    bool looking() const noexcept { return looking_; }

private:
    bool Held(KeyCode key) const { return held_[size_t(key)]; }
    // Sets `axis` from the held keys bound to it.
    void UpdateAxis(AxisId axis);
    void SetButtons(KeyCode key, bool down);

    Input& input_;
    std::vector<AxisKey> axisKeys_;
    std::vector<ButtonKey> buttonKeys_;
    bool held_[KEY_CODE_COUNT] = {};
    std::vector<float> axisValues_;  // the value last given to each axis index, 0 when untouched
    bool looking_ = false;
    Vector2 lastMouse_{0, 0};
};

}  // namespace engine
