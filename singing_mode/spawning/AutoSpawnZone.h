// AutoSpawnZone: fills the box of its object's collider with creatures from the ZumbrelSpawner
// beside it when it first becomes active, keeping them apart; they are not saved, and each scene
// start scatters a fresh set. A creature for which no free spot is found is removed.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace singing {

class AutoSpawnZone final : public engine::Behaviour {
public:
    int itemsCount = 10;
    float _minDistanceMultiplier = 1.5f;
    int _attempts = 100;

    void Awake() override;
    void Start() override;
    // A random point of the zone's box at its top for an item of `radius`; zero when it cannot hold one.
    engine::Vector3 GetRandomPoint(float radius);

private:
    engine::Ref<engine::Collider> _spawnArea;
    std::vector<std::pair<engine::Vector3, float>> placed_;
};

}  // namespace singing
