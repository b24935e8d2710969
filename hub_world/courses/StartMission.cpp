/*
 * Starts the run timer through the checkpoint manager that ForRealPlayer finds for the entering
 * collider.
 */
#include "hub_world/courses/StartMission.h"

#include "hub_world/courses/CheckpointManager.h"

namespace hub {

void StartMission::OnTriggerEnter(engine::Collider& other) {
    if (CheckpointManager* manager = CheckpointManager::ForRealPlayer(other)) manager->StartTimer();
}

}  // namespace hub
