/*
 * Reorders a tab among its siblings, with tabCount passed unchanged as the index; a null tab is
 * ignored.
 */
#include "zumbrel_mode/world/TabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace zumbrel {

void TabController::SetTabFront(engine::GameObject* tab) {
    if (tab) tab->transform()->SetSiblingIndex(tabCount);
}

}  // namespace zumbrel
