/*
 * Has each portal in the list re-read its lock, skipping references that are empty.
 */
#include "hub_world/courses/MissionManager.h"

#include "hub_world/courses/MissionPortal.h"

namespace hub {

void MissionManager::CheckAllMissionPortals() {
    for (const engine::Ref<MissionPortal>& portal : missionPortal)
        if (MissionPortal* p = portal.Get()) p->UpdateInfo();
}

}  // namespace hub
