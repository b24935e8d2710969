/*
 * Runs the belt in two passes per physics step: first every item moves and those near the end are
 * noted, then the noted ones are taken off and passed on. Each entry pairs a raw item pointer with
 * a Ref to its component, and the pointer may be used only while that Ref is alive.
 */
#include "singing_mode/spawning/ConveyorManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/spawning/UpgradableSpawner.h"

namespace singing {

void ConveyorManager::AddMovable(IConveyorMovable& item) {
    item.SetIsOnConveyor(true);
    // Adding an item twice leaves one entry, so it is not moved twice per step.
    if (!Holds(item)) _movables.push_back({engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(&item)), &item});
    item.SetConveyor(this);
}

void ConveyorManager::RemoveMovable(IConveyorMovable& item) {
    item.SetIsOnConveyor(false);
    std::erase_if(_movables, [&](const Movable& m) { return m.item == &item; });
}

bool ConveyorManager::Holds(const IConveyorMovable& item) const {
    return std::any_of(_movables.begin(), _movables.end(), [&](const Movable& m) { return m.item == &item; });
}

void ConveyorManager::FixedUpdate() {
    engine::Transform* end = moveTarget.Get();
    if (!end) return;
    engine::Vector3 target = end->GetPosition();
    _reachedMovables.clear();
    for (const Movable& m : _movables) {
        engine::Component* c = m.component.Get();
        if (!c) continue;
        m.item->MoveToTargetOnConveyor(target, speed);
        // Arrivals are only noted here, since RemoveMovable erases from the list this loop is
        // walking.
        if (glm::distance(c->transform()->GetPosition(), target) < arrivalThreshold) _reachedMovables.push_back(m);
    }
    std::erase_if(_movables, [](const Movable& m) { return !m.component; });
    for (const Movable& m : _reachedMovables) {
        if (!m.component) continue;
        RemoveMovable(*m.item);
        auto* egg = dynamic_cast<Egg*>(m.component.Get());
        if (!egg) continue;
        // The shop must copy the egg before the spawner gets it back for reuse. Enemy eggs skip
        // the shop but are still returned.
        if (!egg->NowEnemy)
            if (auto* shop = dynamic_cast<IMissingItemShop*>(_missingItemShop.Get())) shop->AddItemInShop(*egg);
        if (UpgradableSpawner* spawner = _spawner.Get()) spawner->ReturnEggToPool(*egg);
    }
    _reachedMovables.clear();
}

// Items that outlive the belt must not keep a pointer to it.
void ConveyorManager::OnDestroy() {
    for (const Movable& m : _movables)
        if (m.component) m.item->SetConveyor(nullptr);
    _movables.clear();
}

}  // namespace singing
