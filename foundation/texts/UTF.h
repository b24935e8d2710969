// Text utility of the hub-era scenes: one per scene, reached through `UTF::manager` and the
// static operations (see TextUtilityComponent).
#pragma once

#include "foundation/texts/TextUtilityComponent.h"

namespace foundation {

class UTF final : public TextUtilityComponent<UTF> {
public:
    static constexpr const char* kName = "UTF";
};

}  // namespace foundation
