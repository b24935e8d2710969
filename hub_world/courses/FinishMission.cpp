/*
 * Stops the run timer through the checkpoint manager that ForRealPlayer finds for the entering
 * collider.
 */
#include "hub_world/courses/FinishMission.h"

#include "hub_world/courses/CheckpointManager.h"

namespace hub {

void FinishMission::OnTriggerEnter(engine::Collider& other) {
    if (CheckpointManager* manager = CheckpointManager::ForRealPlayer(other)) manager->StopTimer();
}

}  // namespace hub
