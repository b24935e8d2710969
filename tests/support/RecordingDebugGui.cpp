/*
 * Appends one item per recorded draw call, so a test can compare a drawer's output in order. Two
 * calls also steer the drawer: BeginWindow answers with windowsOpen, and Button with the pending
 * press.
 */
#include "tests/support/RecordingDebugGui.h"

#include <fmt/format.h>

namespace testing_support {

std::vector<std::string> RecordingDebugGui::Labels() const {
    std::vector<std::string> out;
    for (const Item& i : items_)
        if (i.kind == "label") out.push_back(i.text);
    return out;
}

bool RecordingDebugGui::BeginWindow(int id, engine::Rect& rect, std::string_view title) {
    // Window 1 titled Log might read "1 Log at 10,20 300x200".
    items_.push_back({"window", fmt::format("{} {} at {},{} {}x{}", id, title, rect.x, rect.y, rect.width, rect.height)});
    return windowsOpen;
}

void RecordingDebugGui::Label(std::string_view text, const engine::DebugLabelStyle& style) {
    items_.push_back({"label", std::string(text), style.color});
}

bool RecordingDebugGui::Button(std::string_view text) {
    items_.push_back({"button", std::string(text)});
    // A press waits until a button with its text is drawn and is then cleared, so it clicks once.
    // Empty means no press is pending.
    if (pressed_.empty() || pressed_ != text) return false;
    pressed_.clear();
    return true;
}

void RecordingDebugGui::Space(float pixels) { items_.push_back({"space", fmt::format("{}", pixels)}); }

void RecordingDebugGui::BeginScrollView(engine::Vector2& scroll, float height) {
    items_.push_back({"scroll", fmt::format("{}", height)});
}

}  // namespace testing_support
