// UpgradableSpawner: puts eggs at a belt's start, drawn from its config's weighted tables with a
// rolled rarity and variant. When the billboard says a legendary or mythical egg is due, the next
// spawn takes that kind instead (legendary first). Eggs that ran off the belt wait in queues by
// item id to be reused; each queue keeps at most `maxQueuedPerId` eggs.
//
// IntervalSpawner spawns one egg every `spawnRate` seconds, the first one interval after its start.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "singing_mode/spawning/SpawnerConfig.h"

namespace engine {
class Transform;
}

namespace singing {

class ConveyorManager;
class Egg;

class UpgradableSpawner : public engine::Behaviour {
public:
    std::shared_ptr<const SpawnerConfig> config;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<ConveyorManager> conveyorManager;
    bool _nowEnemy = false;
    bool canLegendarySpawned = false;
    bool canMythicSpawned = false;
    size_t maxQueuedPerId = 6;

    // One egg at the belt's start, or null (no template, not an egg).
    Egg* SpawnToPoint(const engine::Quaternion& rotation);
    // Queues an arrived egg under its own id (label off, object inactive).
    void ReturnEggToPool(Egg& egg);
    void CanLegendarySpawned(bool flag) { canLegendarySpawned = flag; }
    void CanMythicSpawned(bool flag) { canMythicSpawned = flag; }
    size_t QueuedCount(const std::string& id) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unordered_map<std::string, std::deque<engine::Ref<Egg>>> _poolMap;
    engine::EventConnection legendaryConnection_ = 0;
    engine::EventConnection mythicConnection_ = 0;
};

class IntervalSpawner final : public UpgradableSpawner {
public:
    float spawnRate = 5;  // seconds between eggs
    engine::RoutineHandle spawnRoutine;

    void StartSpawning();
    void Start() override { StartSpawning(); }

private:
    engine::Routine Spawning(float rate);
};

}  // namespace singing
