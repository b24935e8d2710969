/*
 * Draws the developer windows by turning each DebugGui call straight into Dear ImGui calls, so
 * calls must nest as ImGui's do: begin and end in pairs, items in between. Every text goes through
 * AtlasText and its one shared buffer first. Horizontal rows are a stack of flags that NextItem
 * consults before an item is placed, and scroll areas are a stack of pointers to the drawer's own
 * offsets, written back when an area closes.
 */
#include "engine/ui/desktop/ImGuiDebugGui.h"

#include <imgui.h>

#include <cstdio>
#include <iterator>

#include <fmt/format.h>

#include "engine/ui/desktop/DesktopFonts.h"

namespace engine::gl {
namespace {

ImVec4 ToImVec4(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

}  // namespace

// The result points into text_, which the next call overwrites, so a caller must use it up before
// converting another text.
const char* ImGuiDebugGui::AtlasText(std::string_view text) {
    text_.clear();
    fonts_.ToAtlasText(text, text_);
    return text_.c_str();
}

bool ImGuiDebugGui::BeginWindow(int id, Rect& rect, std::string_view title) {
    // The drawer's rect places the window when it first shows and whenever the drawer moves it;
    // otherwise the player's drag holds.
    Placed& p = windows_[id];
    if (!(p.given == rect)) {
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    }
    label_.clear();
    // ImGui hides what follows ## but counts it in the window's identity, so two windows with the
    // same title stay apart by their id.
    fmt::format_to(std::back_inserter(label_), "{}##debug{}", AtlasText(title), id);
    bool open = ImGui::Begin(label_.c_str(), nullptr,
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings);
    ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    // The drawer gets the real place back. If a drag moved x from 10 to 50 and the drawer passes
    // 50 next frame, it equals `given` and nothing is forced; passing 10 again would move the
    // window.
    rect = {pos.x, pos.y, size.x, size.y};
    p.given = rect;
    rows_.clear();
    return open;
}

void ImGuiDebugGui::EndWindow() {
    ImGui::End();
}

// The flag is false until a row has its first item, so three buttons in a row get SameLine before
// the second and third only.
void ImGuiDebugGui::NextItem() {
    if (rows_.empty()) return;
    if (rows_.back()) ImGui::SameLine();
    rows_.back() = true;
}

void ImGuiDebugGui::Label(std::string_view text, const DebugLabelStyle& style) {
    NextItem();
    TextStyleState base;
    base.color = style.color;
    RichTextOptions options;
    options.richText = style.richText;
    ParseRichText(text, base, options, runs_);
    if (style.wordWrap) ImGui::PushTextWrapPos(0.0f);
    bool first = true;
    for (const TextRun& run : runs_) {
        if (run.kind != TextRunKind::Text || run.text.empty()) continue;
        if (!first) ImGui::SameLine(0.0f, 0.0f);
        first = false;
        ImFont* font = run.style.bold ? fonts_.DebugBold() : fonts_.Debug();
        ImGui::PushFont(font);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(run.style.color));
        ImGui::TextUnformatted(AtlasText(run.text));
        ImGui::PopStyleColor();
        ImGui::PopFont();
    }
    // `first` is still true when no run had text; the new line gives such an empty label its
    // height.
    if (first) ImGui::NewLine();
    if (style.wordWrap) ImGui::PopTextWrapPos();
}

bool ImGuiDebugGui::Button(std::string_view text) {
    NextItem();
    return ImGui::Button(AtlasText(text));
}

void ImGuiDebugGui::Space(float pixels) { ImGui::Dummy(ImVec2(0.0f, pixels)); }

void ImGuiDebugGui::BeginHorizontal() {
    // Called before the push, so a nested row counts as one item of the row around it.
    NextItem();
    ImGui::BeginGroup();
    rows_.push_back(false);
}

void ImGuiDebugGui::EndHorizontal() {
    if (!rows_.empty()) rows_.pop_back();
    ImGui::EndGroup();
}

void ImGuiDebugGui::BeginScrollView(Vector2& scroll, float height) {
    NextItem();
    // The child's own name tells nested areas apart (an ID pushed here would be popped from the
    // child's stack, not this window's).
    char name[32];
    std::snprintf(name, sizeof name, "##scroll%zu", scrolls_.size());
    ImGui::BeginChild(name, ImVec2(0.0f, height), true);
    // The drawer's offset wins when it changed it; else the player's scrolling stands.
    if (ImGui::GetScrollY() != scroll.y && ImGui::IsWindowAppearing()) ImGui::SetScrollY(scroll.y);
    scrolls_.push_back(&scroll);
}

void ImGuiDebugGui::EndScrollView() {
    if (!scrolls_.empty()) {
        // Read before EndChild, while the child is still the current window. The drawer's vector
        // must live until here, as only its address was kept.
        scrolls_.back()->x = ImGui::GetScrollX();
        scrolls_.back()->y = ImGui::GetScrollY();
        scrolls_.pop_back();
    }
    ImGui::EndChild();
}

}  // namespace engine::gl
