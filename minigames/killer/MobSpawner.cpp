/*
 * Holds a bounded population of mobs over a set of areas. Start fills the list to half the cap and
 * Update makes timed attempts; both go through Spawn, which picks an area, a point and a kind. The
 * list of references is the shared state, and it is pruned before a count is taken, so a mob
 * destroyed elsewhere frees its place.
 */
#include "minigames/killer/MobSpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "minigames/killer/KillerCore.h"

namespace minigames {

// A mob leaves the count as soon as its destruction begins, not only when its reference goes
// empty.
void MobSpawner::Prune() {
    std::erase_if(_spawnedMobs, [](const engine::Ref<engine::GameObject>& m) { return !m || m->isDestroying(); });
}

int MobSpawner::liveMobs() {
    Prune();
    return int(_spawnedMobs.size());
}

void MobSpawner::Start() {
    std::erase_if(_spawnAreas, [](const engine::Ref<engine::Renderer>& r) { return !r; });
    if (_spawnAreas.empty()) {
        engine::Log::Error("Не назначены области для спавна!", this);
        SetEnabled(false);
        offTimer = true;
        return;
    }
    // Half the cap at once; an attempt that makes nothing (no kind for the difficulty) ends it.
    while (int(_spawnedMobs.size()) < _maxMobs / 2)
        if (!Spawn()) break;
}

void MobSpawner::Update() {
    if (offTimer) return;
    const double now = Time().time;
    // The time moves on even when Spawn makes nothing, so a failed attempt waits a full interval
    // too.
    if (now - _lastSpawnTime > _spawnInterval) {
        Spawn();
        _lastSpawnTime = now;
    }
    Prune();
}

engine::GameObject* MobSpawner::Spawn() {
    Prune();
    if (int(_spawnedMobs.size()) >= _maxMobs || _spawnAreas.empty()) return nullptr;
    engine::Random& random = engine::Random::Shared();
    engine::Renderer* area = _spawnAreas[size_t(random.Range(0, int(_spawnAreas.size())))].Get();
    if (!area) return nullptr;
    const engine::Bounds b = area->bounds();
    // Starts above the top face of the area: a top at y = 2 with an offset of 0.5 gives 2.5.
    const engine::Vector3 point{random.Range(b.min().x, b.max().x), b.max().y + _spawnHeightOffset,
                                random.Range(b.min().z, b.max().z)};
    const int level = KillerCore::HardLvl;
    // Difficulty 1 to 4 maps to index 0 to 3; the range test comes first because it guards the
    // index.
    if (level < 1 || level > 4 || _mobPrefabs[size_t(level - 1)].empty()) return nullptr;
    const auto& kinds = _mobPrefabs[size_t(level - 1)];
    const engine::Prefab& kind = kinds[size_t(random.Range(0, int(kinds.size())))];
    engine::Log::Info("Запускаем уровень сложности - " + std::to_string(level), this);
    if (!kind) return nullptr;
    engine::GameObject* mob = world().Instantiate(kind, point, engine::Quaternion{1, 0, 0, 0});
    if (mob) _spawnedMobs.emplace_back(mob);
    return mob;
}

void MobSpawner::StopSpanwer() {
    offTimer = true;
    for (const auto& m : _spawnedMobs)
        if (engine::GameObject* mob = m.Get()) world().Destroy(mob);
    _spawnedMobs.clear();
}

void MobSpawner::RemoveMobFromList(engine::GameObject* mob) {
    std::erase_if(_spawnedMobs, [mob](const engine::Ref<engine::GameObject>& m) { return m.Get() == mob; });
}

}  // namespace minigames
