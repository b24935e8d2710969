/*
 * Runs the common interaction step first, then opens `pageName` through whichever page manager
 * `oldSystem` selects.
 */
#include "zumbrel_mode/kit/DialogEntity.h"

#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/PageManager.h"

namespace zumbrel {

void DialogEntity::Action(Player_Zumbrel* player) {
    Interaction_Zumbrel::Action(player);
    if (oldSystem)
        foundation::PageManager::OpenPageByName(pageName);
    else
        foundation::PageManager_Zumbrel::OpenPageByName(pageName);
}

}  // namespace zumbrel
