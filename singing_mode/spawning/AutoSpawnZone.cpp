/*
 * Scatters creatures at the top of a collider's box by trial and error. Awake finds the collider,
 * then Start spawns creatures one at a time and asks GetRandomPoint for spots until one is far
 * enough from all those in placed_. The zero vector means "no spot" in both methods.
 */
#include "singing_mode/spawning/AutoSpawnZone.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/spawning/ZumbrelSpawner.h"

namespace singing {

void AutoSpawnZone::Awake() {
    _spawnArea = GetComponent<engine::Collider>();
    if (!_spawnArea) engine::Log::Error("Collider не найден!", this);
}

engine::Vector3 AutoSpawnZone::GetRandomPoint(float radius) {
    engine::Collider* area = _spawnArea.Get();
    if (!area) return {0, 0, 0};
    engine::Bounds box = area->bounds();
    // The margin keeps a creature inside the box but is never more than half a side. With
    // half-sides 1 and 4 and a radius of 3, r becomes 1: x is fixed at the centre and z ranges 3
    // either way.
    float r = std::min({radius, box.extents.x, box.extents.z});
    float minX = box.min().x + r, maxX = box.max().x - r;
    float minZ = box.min().z + r, maxZ = box.max().z - r;
    if (minX > maxX || minZ > maxZ) {
        engine::Vector3 size = box.size();
        engine::Log::Warning(fmt::format("Зона слишком мала для размещения объекта! Радиус: {}, Размеры зоны: ({}, {}, {})", r,
                                         size.x, size.y, size.z),
                             this);
        return {0, 0, 0};
    }
    // The world's own generator is preferred, with the shared one as a fallback.
    auto* random = world().GetService<engine::Random>();
    engine::Random& rng = random ? *random : engine::Random::Shared();
    return {rng.Range(minX, maxX), box.center.y + box.extents.y, rng.Range(minZ, maxZ)};
}

void AutoSpawnZone::Start() {
    auto* spawner = GetComponent<ZumbrelSpawner>();
    if (!spawner) return;
    placed_.clear();
    for (int i = 0; i < itemsCount; ++i) {
        ZumbrelSings* creature = spawner->Spawn(Variant::Default, false);
        if (!creature) continue;
        float radius = creature->Data.Size * 0.5f;
        engine::Vector3 spot{0, 0, 0};
        for (int attempt = 0; attempt < _attempts; ++attempt) {
            engine::Vector3 p = GetRandomPoint(radius);
            if (p == engine::Vector3{0, 0, 0}) continue;
            bool clear = std::all_of(placed_.begin(), placed_.end(), [&](const auto& other) {
                // Radii 1 and 0.5 with a multiplier of 1.5 need 2.25 between centres.
                return glm::distance(p, other.first) >= (other.second + radius) * _minDistanceMultiplier;
            });
            if (clear) {
                spot = p;
                break;
            }
        }
        // When every attempt fails the creature is destroyed and not replaced, so a crowded zone
        // ends up with fewer than itemsCount.
        if (spot == engine::Vector3{0, 0, 0}) {
            world().Destroy(creature->gameObject());
            continue;
        }
        // The creature is put in place before OnSpawnToGround, so that call already sees the final
        // position.
        creature->transform()->SetPosition(spot);
        placed_.push_back({spot, radius});
        creature->OnSpawnToGround();
    }
}

}  // namespace singing
