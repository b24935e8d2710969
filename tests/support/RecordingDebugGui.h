// A DebugGui for tests: it records what the drawers draw, one line per item, and answers true
// for the button whose text was given to Press (once, at its next draw).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/DebugGui.h"

namespace testing_support {

class RecordingDebugGui final : public engine::DebugGui {
public:
    struct Item {
        std::string kind;  // "window", "label", "button", "space", "scroll"
        std::string text;
        engine::Color color = engine::Color::White();
    };

    // Items of the draws since the last Clear.
    const std::vector<Item>& items() const noexcept { return items_; }
    void Clear() { items_.clear(); }
    // The texts of the labels drawn, in order.
    std::vector<std::string> Labels() const;
    // The button with this text reports a click at its next draw.
    void Press(std::string text) { pressed_ = std::move(text); }
    // Hidden windows draw no contents.
    bool windowsOpen = true;

    bool BeginWindow(int id, engine::Rect& rect, std::string_view title) override;
    void EndWindow() override {}
    void Label(std::string_view text, const engine::DebugLabelStyle& style) override;
    bool Button(std::string_view text) override;
    void Space(float pixels) override;
    void BeginHorizontal() override {}
    void EndHorizontal() override {}
    void BeginScrollView(engine::Vector2& scroll, float height) override;
    void EndScrollView() override {}

private:
    std::vector<Item> items_;
    std::string pressed_;
};

}  // namespace testing_support
