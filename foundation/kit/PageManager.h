// PageManager: the page manager of the hub-era scenes (see PageManagerBase).
#pragma once

#include "foundation/kit/PageManagerBase.h"

namespace foundation {

class PageManager final : public PageManagerBase<PageManager> {
public:
    static constexpr const char* kName = "PageManager";
};

}  // namespace foundation
