/*
 * Runs the common interaction step first, then opens the page named pageName through whichever of
 * two page managers oldSystem selects.
 */
#include "zumbrel_mode/DialogEntity.h"

#include "foundation/PageManager.h"
#include "foundation/PageManager_Zumbrel.h"

namespace zumbrel {

void DialogEntity::Action(Player_Zumbrel* player) {
    Interaction_Zumbrel::Action(player);
    if (oldSystem)
        foundation::PageManager::OpenPageByName(pageName);
    else
        foundation::PageManager_Zumbrel::OpenPageByName(pageName);
}

}  // namespace zumbrel
