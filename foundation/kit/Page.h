// Page: a named panel of the interface (settings, shops, reward panels, selectors). A page is open
// exactly while its own object is active. Its companions are parts of the heads-up display that
// make room for it: they are switched off when the page opens and on when it closes. The scene's
// page managers (PageManager, PageManager_Zumbrel) open pages by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace foundation {

class Page final : public engine::Behaviour {
public:
    std::string pageName;  // managers find pages by it; several pages may share one
    // Companions; an entry left empty (or whose object is gone) is skipped with a warning.
    std::vector<engine::Ref<engine::GameObject>> _closeAndOpenObject;

    // Companions off, then the page's object on.
    void Open();
    // Companions on, then the page's object off.
    void Close();
    // Sets every companion active (true) or inactive (false), in list order.
    void CloseAndOpenOtherObjects(bool value);

    // Open and Close for a handle that may be empty or whose page is being destroyed (bound to
    // the pages' own buttons); such a page is left alone with a warning.
    static void SafeOpen(const engine::Ref<Page>& page) { SafeSwitch(page, true); }
    static void SafeClose(const engine::Ref<Page>& page) { SafeSwitch(page, false); }

    // Logs the state of the companion list: one error per empty entry, then a summary.
    void ValidateCloseAndOpenObjects() const;
    // "Page: <name>, Active: <True|False>, CloseAndOpenObjects: <n> total, <m> null".
    std::string GetPageDebugInfo() const;
    static std::string GetPageDebugInfo(const engine::Ref<Page>& page);

    void OnDestroy() override;

private:
    static void SafeSwitch(const engine::Ref<Page>& page, bool open);
    bool ObjectUsable() const;
};

}  // namespace foundation
