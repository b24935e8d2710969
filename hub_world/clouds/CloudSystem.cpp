/*
 * Fills the sky once, then only answers requests for respawn points. Start measures the respawn
 * box and places the clouds in the start box; from then on the clouds move themselves and call
 * back through the static GetRandomPosition, which finds the system by its shared instance.
 */
#include "hub_world/clouds/CloudSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "hub_world/clouds/Cloud.h"

namespace hub {

namespace {

engine::Vector3 RandomIn(const engine::Bounds& box) {
    engine::Random& random = engine::Random::Shared();
    const engine::Vector3 lo = box.min(), hi = box.max();
    return {random.Range(lo.x, hi.x), random.Range(lo.y, hi.y), random.Range(lo.z, hi.z)};
}

}  // namespace

void CloudSystem::OnDestroy() {
    // Clears the reference only if it still points here, so a system that has since registered
    // itself stays reachable.
    if (instance == this) instance = {};
}

void CloudSystem::Start() {
    // Measured before any cloud is placed, because GetStartRandomPoisition falls back on this box
    // when no start renderer is set.
    if (const engine::MeshRenderer* own = GetComponent<engine::MeshRenderer>()) _meshBounds = own->bounds();
    if (_clouds.empty()) return;
    engine::Random& random = engine::Random::Shared();
    const engine::Vector3 at = transform()->GetPosition();
    made_.clear();
    made_.reserve(CLOUD_COUNT);
    for (int i = 0; i < CLOUD_COUNT; ++i) {
        const engine::Prefab& shape = _clouds[static_cast<size_t>(random.Range(0, static_cast<int>(_clouds.size())))];
        engine::GameObject* copy = world().Instantiate(shape, at, engine::math::kIdentity);
        // A failed copy is not retried, so `made_` may hold fewer than CLOUD_COUNT clouds.
        if (!copy) continue;
        Cloud* cloud = copy->GetComponent<Cloud>();
        // A template may be a bare shape; the drifting behaviour is added when it lacks one.
        if (!cloud) cloud = copy->AddComponent<Cloud>();
        cloud->moveSpeed = random.Range(MIN_SPEED, MAX_SPEED);
        copy->transform()->SetPosition(GetStartRandomPoisition());
        made_.emplace_back(cloud);
    }
}

engine::Vector3 CloudSystem::GetRandomPosition() {
    const CloudSystem* system = instance.Get();
    return system ? system->_GetRandomPosition() : engine::Vector3{0, 0, 0};
}

engine::Vector3 CloudSystem::_GetRandomPosition() const { return RandomIn(_meshBounds); }

engine::Vector3 CloudSystem::GetStartRandomPoisition() const {
    const engine::Renderer* start = _startBounds.Get();
    return start ? RandomIn(start->bounds()) : RandomIn(_meshBounds);
}

}  // namespace hub
