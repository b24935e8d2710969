// TabController: a page's tab buttons call SetTabFront with their tab, which moves that tab to
// sibling index `tabCount`, drawing it in front of the tabs before it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace zumbrel {

class TabController final : public engine::Behaviour {
public:
    int32_t tabCount = 0;

    void SetTabFront(engine::GameObject* tab);
};

}  // namespace zumbrel
