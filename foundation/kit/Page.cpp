/*
 * Switches a page's object on or off and its companion objects the opposite way. Open and Close
 * both refuse when the page's object is being destroyed, and otherwise switch the companions
 * before the page itself. SafeSwitch is the entry for callers whose reference may be empty. The
 * remaining methods only report state.
 */
#include "foundation/kit/Page.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace foundation {

using engine::Log;

bool Page::ObjectUsable() const { return !gameObject()->isDestroying(); }

void Page::Open() {
    if (!ObjectUsable()) {
        Log::Error("Cannot open page - gameObject is null!", this);
        return;
    }
    // False turns the companions off while the page is up; Close passes true to bring them back.
    CloseAndOpenOtherObjects(false);
    gameObject()->SetActive(true);
    Log::Info("Page '" + pageName + "' opened successfully", this);
}

void Page::Close() {
    if (!ObjectUsable()) {
        Log::Error("Cannot close page - gameObject is null!", this);
        return;
    }
    CloseAndOpenOtherObjects(true);
    gameObject()->SetActive(false);
    Log::Info("Page '" + pageName + "' closed successfully", this);
}

// An empty entry is logged and passed over, so the entries after it are still switched. The
// closing warning gives the total.
void Page::CloseAndOpenOtherObjects(bool value) {
    int missing = 0;
    for (size_t i = 0; i < _closeAndOpenObject.size(); ++i) {
        engine::GameObject* object = _closeAndOpenObject[i].Get();
        if (!object) {
            Log::Warning(fmt::format("Object at index {0} in CloseAndOpenObject array is null in page '{1}'", i, pageName),
                         this);
            ++missing;
            continue;
        }
        object->SetActive(value);
    }
    if (missing > 0)
        Log::Warning(fmt::format("Found {0} null objects in CloseAndOpenObject array for page '{1}'", missing, pageName),
                     this);
}

// Static, so an empty reference can be reported instead of called through. Open and Close repeat
// the object check for callers who use them directly.
void Page::SafeSwitch(const engine::Ref<Page>& page, bool open) {
    const char* verb = open ? "open" : "close";
    Page* p = page.Get();
    if (!p) {
        Log::Warning(fmt::format("Attempted to {0} null Page instance", verb));
        return;
    }
    if (!p->ObjectUsable()) {
        Log::Warning(fmt::format("Attempted to {0} page with null gameObject", verb), p);
        return;
    }
    if (open)
        p->Open();
    else
        p->Close();
}

// Changes nothing, so it can run at any time; unlike the switching pass it reports empty entries
// as errors.
void Page::ValidateCloseAndOpenObjects() const {
    int missing = 0;
    for (size_t i = 0; i < _closeAndOpenObject.size(); ++i) {
        if (_closeAndOpenObject[i]) continue;
        Log::Error(fmt::format("Null object found at index {0} in page '{1}'", i, pageName), this);
        ++missing;
    }
    if (missing > 0)
        Log::Error(fmt::format("Found {0} null objects in CloseAndOpenObject array for page '{1}'", missing, pageName),
                   this);
    else
        Log::Info("All objects in CloseAndOpenObject array are valid for page '" + pageName + "'", this);
}

// With three companions, one of them empty, the text ends in "3 total, 1 null".
std::string Page::GetPageDebugInfo() const {
    int missing = 0;
    for (const auto& companion : _closeAndOpenObject) missing += companion ? 0 : 1;
    return fmt::format("Page: {0}, Active: {1}, ", pageName, gameObject()->activeSelf() ? "True" : "False") +
           fmt::format("CloseAndOpenObjects: {0} total, {1} null", _closeAndOpenObject.size(), missing);
}

std::string Page::GetPageDebugInfo(const engine::Ref<Page>& page) {
    // The member version reads the page's object, so the reference and the object are checked
    // first.
    if (const Page* p = page.Get()) return p->ObjectUsable() ? p->GetPageDebugInfo() : "Page gameObject is null";
    return "Page is null";
}

// Only logs: destroying an open page does not switch its companions back on.
void Page::OnDestroy() { Log::Info("Page '" + pageName + "' is being destroyed", this); }

}  // namespace foundation
