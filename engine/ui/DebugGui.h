// DebugGui: the immediate-mode interface the game's developer windows are drawn with (the save
// status window and the like). A component that draws one implements DebugGuiDrawer and is listed
// with DebugGuiSystem while enabled; once per frame, after the frame's updates, the desktop calls
// every drawer with a DebugGui that draws through Dear ImGui. Headless runs draw nothing; tests
// call DebugGuiSystem::Draw with a recording DebugGui and press its buttons by their text.
//
// Positions and sizes are screen pixels with the origin at the top-left corner, y down, as
// windows are placed. Texts are UTF-8 and may carry <b> and <color=...> tags where noted.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/UiTypes.h"

namespace engine {

struct DebugLabelStyle {
    Color color = Color::White();
    bool richText = true;   // <b> and <color> tags apply
    bool wordWrap = false;  // wrap at the window's width
};

class DebugGui {
public:
    virtual ~DebugGui() = default;

    // A window with a title bar the player drags it by. `rect` is where it is drawn and is moved
    // by the drag. Returns true when its contents are to be drawn; EndWindow follows either way.
    virtual bool BeginWindow(int id, Rect& rect, std::string_view title) = 0;
    virtual void EndWindow() = 0;
    // A line of text.
    virtual void Label(std::string_view text, const DebugLabelStyle& style = {}) = 0;
    // A push button; true in the frame it was clicked.
    virtual bool Button(std::string_view text) = 0;
    // Empty space below the previous item.
    virtual void Space(float pixels) = 0;
    // Items between these sit side by side.
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    // A scrolling area `height` pixels high; `scroll` is its offset, changed as the player scrolls.
    virtual void BeginScrollView(Vector2& scroll, float height) = 0;
    virtual void EndScrollView() = 0;
};

class DebugGuiDrawer {
public:
    virtual ~DebugGuiDrawer() = default;
    // Draws this frame's windows.
    virtual void OnDebugGui(DebugGui& gui) = 0;
};

class DebugGuiSystem final : public WorldSystem {
public:
    explicit DebugGuiSystem(World& world) : WorldSystem(world) {}

    // Drawers list themselves while enabled; safe to call from inside a drawer.
    void Register(DebugGuiDrawer* drawer);
    void Unregister(DebugGuiDrawer* drawer);
    int drawerCount() const;

    // Calls every listed drawer in the order they were listed. A drawer listed during the call
    // draws from the next one.
    void Draw(DebugGui& gui);

private:
    std::vector<DebugGuiDrawer*> drawers_;  // null where one left during a Draw
    bool drawing_ = false;
};

}  // namespace engine
