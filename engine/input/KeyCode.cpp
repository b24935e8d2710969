/*
 * Converts between key codes and names through one table, whose index is the code, so a new key
 * needs its name at the same position as in the enum.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// Indexed by the code; the order follows the enum.
constexpr std::array<std::string_view, KEY_CODE_COUNT> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "LeftShift", "RightShift", "LeftControl", "LeftAlt", "Return", "Escape", "Tab", "Backspace",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "RightControl", "RightAlt", "Delete", "Home", "End",
    "Mouse0", "Mouse1", "Mouse2",
};

// Covers ASCII letters only and does not depend on the locale.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    size_t i = size_t(key);
    // Codes past the table, such as Count, read as "None" instead of indexing beyond its end.
    return i < kNames.size() ? kNames[i] : kNames[0];
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    // The table names the digits Alpha0 to Alpha9, so a lone digit goes by offset: "7" gives
    // Alpha0 + 7, which is Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KeyCode(int(KeyCode::Alpha0) + (name[0] - '0'));
    // Starts at 1 so that "None" is not found.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (EqualsIgnoreCase(name, kNames[i])) return KeyCode(i);
    return std::nullopt;
}

}  // namespace engine
