/*
 * Refreshes the lobby by asking every portal still present to run its weapon level check.
 */
#include "minigames/killer/KillerLobby.h"

#include "minigames/killer/TeleportToKillerLocation.h"

namespace minigames {

void KillerLobby::UpdatePortalView() {
    for (const auto& p : portals)
        if (TeleportToKillerLocation* portal = p.Get()) portal->CheckWeaponLvl();
}

}  // namespace minigames
