// MobSpawner: keeps the mobs of a killer location coming. It starts with half its cap and makes
// one more every 5 s while fewer than ten live, of a kind picked by the round's difficulty, at a
// random point over one of its areas. Stopping it (at the round's end) removes every mob it made.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace minigames {

class MobSpawner : public engine::Behaviour {
public:
    bool offTimer = false;
    std::vector<engine::Ref<engine::Renderer>> _spawnAreas;
    std::array<std::vector<engine::Prefab>, 4> _mobPrefabs;  // difficulty 1 to 4
    int _maxMobs = 10;
    float _spawnInterval = 5;
    float _spawnHeightOffset = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> _spawnedMobs;
    double _lastSpawnTime = 0;

    // One attempt; the mob made, or none.
    engine::GameObject* Spawn();
    void StopSpanwer();
    void RemoveMobFromList(engine::GameObject* mob);
    int liveMobs();

    void Start() override;
    void Update() override;

private:
    void Prune();
};

}  // namespace minigames
