/*
 * Instantiates the prefab at this object's own position and rotation, on start and again, after a
 * coroutine's wait, for a Respawn.
 */
#include "minigames/killer/SpawnPoint.h"

#include "engine/core/Transform.h"

namespace minigames {

void SpawnPoint::Place() {
    if (enemyPrefab) world().Instantiate(enemyPrefab, transform()->GetPosition(), transform()->GetRotation());
}

void SpawnPoint::Respawn() { StartCoroutine(RespawnLater()); }

engine::Routine SpawnPoint::RespawnLater() {
    co_await engine::WaitForSeconds(timeToRespawn);
    Place();
}

}  // namespace minigames
