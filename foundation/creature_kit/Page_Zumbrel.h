// Page_Zumbrel: the creature scenes' plain panel: a name and companions with the same rule as Page
// (companions off while it is open), without logging. No page manager gathers it; the buttons and
// triggers that own one open and close it directly.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace foundation {

class Page_Zumbrel final : public engine::Behaviour {
public:
    std::string pageName;
    std::vector<engine::Ref<engine::GameObject>> _closeAndOpenObject;  // empty entries are skipped

    void Open();
    void Close();
    void CloseAndOpenOtherObjects(bool value);
};

}  // namespace foundation
