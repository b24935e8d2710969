// PageManager_Zumbrel: the page manager of the creature scenes (see PageManagerBase). It drives
// the same Page components as PageManager; both may stand in one scene.
#pragma once

#include "foundation/kit/PageManagerBase.h"

namespace foundation {

class PageManager_Zumbrel final : public PageManagerBase<PageManager_Zumbrel> {
public:
    static constexpr const char* kName = "PageManager_Zumbrel";
};

}  // namespace foundation
