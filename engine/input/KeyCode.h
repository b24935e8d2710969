// Keys of the keyboard and the mouse buttons, as the game names them ("Space", "LeftShift", "E",
// "F1", "UpArrow", "Mouse0"), with conversion between a code and its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, LeftShift, RightShift, LeftControl, LeftAlt, Return, Escape, Tab, Backspace,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    RightControl, RightAlt, Delete, Home, End,
    Mouse0,  // left button
    Mouse1,  // right button
    Mouse2,  // middle button
    Count
};

inline constexpr size_t KEY_CODE_COUNT = size_t(KeyCode::Count);

// The key's name as written in scripts and logs ("LeftShift", "Alpha1", "Mouse0"); "None" for
// None and for values out of range.
std::string_view KeyName(KeyCode key);

// The code of a name, ignoring case ("space", "leftshift", "F1"). The digits also answer to "0"
// to "9". None of the names is "None": an unknown or empty name gives nullopt.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

// Mouse button 0 (left), 1 (right) or 2 (middle) as a key; None for other numbers.
constexpr KeyCode MouseButtonKey(int button) {
    return button >= 0 && button <= 2 ? KeyCode(int(KeyCode::Mouse0) + button) : KeyCode::None;
}

}  // namespace engine
