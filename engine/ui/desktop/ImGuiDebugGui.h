// ImGuiDebugGui: the developer windows' immediate-mode interface drawn with Dear ImGui, in the
// debug font (Latin, Cyrillic, emoji). Call inside an ImGui frame.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/DebugGui.h"
#include "engine/ui/RichText.h"

namespace engine::gl {

class DesktopFonts;

class ImGuiDebugGui final : public DebugGui {
public:
    explicit ImGuiDebugGui(const DesktopFonts& fonts) : fonts_(fonts) {}

    bool BeginWindow(int id, Rect& rect, std::string_view title) override;
    void EndWindow() override;
    void Label(std::string_view text, const DebugLabelStyle& style) override;
    bool Button(std::string_view text) override;
    void Space(float pixels) override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    void BeginScrollView(Vector2& scroll, float height) override;
    void EndScrollView() override;

private:
    // Puts the next item beside the previous one inside a horizontal group.
    void NextItem();
    const char* AtlasText(std::string_view text);

    const DesktopFonts& fonts_;
    struct Placed {
        Rect given;  // the rect handed back to the drawer last frame
    };
    std::unordered_map<int, Placed> windows_;
    std::vector<bool> rows_;  // per open horizontal group: an item has been placed
    std::vector<Vector2*> scrolls_;
    std::vector<TextRun> runs_;
    std::string text_;   // AtlasText's result, reused
    std::string label_;  // the window label, reused
};

}  // namespace engine::gl
