// The scene-wide page manager that PageManager (hub-era scenes) and PageManager_Zumbrel (creature
// scenes) are. It gathers every Page of the scene, inactive ones included, when its object is
// created, and opens them by name; opening always closes every gathered page first, so at most one
// name is open at a time. Pages made after that moment are not in its list.
//
// Each operation is also a static one that forwards to the scene's instance; without one in the
// scene the static call logs a warning and does nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/kit/Page.h"

namespace foundation {

// `Derived` names itself in log lines through `static constexpr const char* kName`.
template <class Derived>
class PageManagerBase : public engine::Behaviour {
public:
    // The scene's instance; empty before its object is created and after its scene is gone.
    inline static engine::Ref<Derived> instance;

    std::vector<engine::Ref<Page>> pages;  // gathered when the manager's object is created

    // Closes every page, then opens every page named `name` (exact match), in gathering order.
    static void OpenPageByName(std::string_view name) {
        if (Derived* m = Instance("open page", name)) m->_OpenPageByName(name);
    }
    // Closes every page named `name`, open or not (their companions come back); no other page changes.
    static void ClosePageByName(std::string_view name) {
        if (Derived* m = Instance("close page", name)) m->_ClosePageByName(name);
    }
    // Closes every gathered page, in gathering order.
    static void CloseAllPages() {
        if (Derived* m = Instance("close all pages", {})) m->_CloseAllPages();
    }
    // Closes every page, then opens `page`.
    static void OpenPage(const engine::Ref<Page>& page) {
        if (Derived* m = Instance("open page", page ? std::string_view(page->pageName) : std::string_view("(none)")))
            m->_OpenPage(page);
    }

    void _OpenPageByName(std::string_view name) {
        _CloseAllPages();
        for (const auto& ref : pages)
            if (Page* page = ref.Get(); page && page->pageName == name) page->Open();
    }
    void _ClosePageByName(std::string_view name) {
        for (const auto& ref : pages)
            if (Page* page = ref.Get(); page && page->pageName == name) page->Close();
    }
    void _CloseAllPages() {
        for (const auto& ref : pages)
            if (Page* page = ref.Get()) page->Close();
    }
    void _OpenPage(const engine::Ref<Page>& page) {
        _CloseAllPages();
        Page::SafeOpen(page);
    }

    void Awake() override {
        instance = static_cast<Derived*>(this);
        pages.clear();
        for (Page* page : world().template FindObjectsOfType<Page>(true)) pages.emplace_back(page);
    }

private:
    // The instance, or nullptr with a warning saying what could not be done ("open page" and the
    // page's name; an empty name for operations on every page).
    static Derived* Instance(const char* what, std::string_view name) {
        Derived* m = instance.Get();
        if (!m) {
            const std::string target = name.empty() ? std::string() : fmt::format(" '{0}'", name);
            engine::Log::Warning(fmt::format("[{0}] The scene has no {0}; cannot {1}{2}", Derived::kName, what, target));
        }
        return m;
    }
};

}  // namespace foundation
