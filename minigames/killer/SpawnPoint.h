// SpawnPoint: puts one mob into the scene at its own place (the hub's training mob).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace minigames {

class SpawnPoint : public engine::Behaviour {
public:
    engine::Prefab enemyPrefab;
    float timeToRespawn = 3;

    // A new mob after timeToRespawn seconds.
    void Respawn();

    void Start() override { Place(); }

private:
    void Place();
    engine::Routine RespawnLater();
};

}  // namespace minigames
