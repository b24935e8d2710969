/*
 * Draws block kinds by weight, counts the players inside and decides whether the zone is infected.
 * RollData sums the usable weights and lets PickKind turn a random number into an entry.
 * UpdateInfection runs whenever a root is added or removed, and roots call it as they come up or
 * finish breaking; on a change it raises the event and restyles the zone's blocks through
 * ApplyLook.
 */
#include "minigames/lucky_blocks/LuckyBlockZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "minigames/lucky_blocks/LuckyBlockInWorld.h"
#include "minigames/lucky_blocks/RootInWorld.h"

namespace minigames {

namespace {
// Shared by the sum and the pick so that both skip the same entries; otherwise a draw could run
// past the weights it was scaled to.
bool Usable(const LuckyBlockZone::Entry& e) { return e.data && e.weight > 0; }
}  // namespace

float LuckyBlockZone::TotalWeight(const std::vector<Entry>& entries) {
    float total = 0;
    for (const Entry& e : entries)
        if (Usable(e)) total += e.weight;
    return total;
}

LuckyBlockDataPtr LuckyBlockZone::PickKind(const std::vector<Entry>& entries, float r) {
    if (TotalWeight(entries) <= 0) return nullptr;
    for (const Entry& e : entries) {
        if (!Usable(e)) continue;
        // Walks the weights as consecutive spans. With weights 1 and 3, a draw of 2.5 passes the
        // first entry, leaves 1.5, and lands in the second.
        if (r < e.weight) return e.data;
        r -= e.weight;
    }
    // r equal to the total: the last usable entry.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (Usable(*it)) return it->data;
    return nullptr;
}

LuckyBlockDataPtr LuckyBlockZone::RollData() const {
    const float total = TotalWeight(entries);
    if (total <= 0) return nullptr;
    return PickKind(entries, engine::Random::Shared().Range(0.0f, total));
}

void LuckyBlockZone::Awake() {
    if (!_spawnZone) _spawnZone = GetComponent<engine::BoxCollider>();
}

void LuckyBlockZone::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag == "Player") ++_playersInside;
}

void LuckyBlockZone::OnTriggerExit(engine::Collider& other) {
    // The floor at zero keeps an exit without a matching enter from cancelling out the next player
    // who comes in.
    if (other.gameObject()->tag == "Player") _playersInside = std::max(0, _playersInside - 1);
}

void LuckyBlockZone::UpdateInfection() {
    // Destroyed roots leave the share entirely, and the loop below can then dereference every
    // remaining reference.
    std::erase_if(rootsInZone, [](const engine::Ref<RootInWorld>& r) { return !r; });
    // A zone without roots is never infected, and returning here also avoids a division by zero.
    if (rootsInZone.empty()) {
        if (_isInfected) {
            _isInfected = false;
            OnInfectedStateChanged.Invoke(this, false);
            ApplyLook(false);
        }
        return;
    }
    int up = 0;
    for (const auto& r : rootsInZone)
        if (r->IsActive()) ++up;
    // The threshold is inclusive: 7 of 10 roots infect the zone, 2 of 3 (about 0.67) do not.
    const bool infected = double(up) / double(rootsInZone.size()) >= kInfectedShare;
    if (infected == _isInfected) return;
    // Stored before the event fires, so a listener that asks IsOverInfected gets the new state.
    _isInfected = infected;
    OnInfectedStateChanged.Invoke(this, infected);
    ApplyLook(_isInfected);
}

void LuckyBlockZone::AddRoot(RootInWorld* root) {
    if (!root) return;
    // A root listed twice would weigh double in the infected share.
    for (const auto& r : rootsInZone)
        if (r.Get() == root) return;
    rootsInZone.emplace_back(root);
    root->transform()->SetParent(transform(), true);
    UpdateInfection();
}

void LuckyBlockZone::RemoveRoot(RootInWorld* root) {
    std::erase_if(rootsInZone, [root](const engine::Ref<RootInWorld>& r) { return r.Get() == root; });
    UpdateInfection();
}

void LuckyBlockZone::ApplyLook(bool infected) {
    engine::BoxCollider* box = SpawnZone();
    if (!box) return;
    const engine::Bounds b = box->bounds();
    const int layer = engine::Layers::NameToLayer(LuckyBlockInWorld::kLayerName);
    // An unknown layer name gives a negative index, which must not reach the shift below.
    if (layer < 0) return;
    for (engine::Collider* c : engine::Physics::OverlapBox(world(), b.center, b.extents, transform()->GetRotation(),
                                                           1u << layer, engine::QueryTriggerInteraction::Collide)) {
        auto* block = c->gameObject()->GetComponent<LuckyBlockInWorld>();
        // Blocks of a neighbouring zone may lie inside this box, so only those that name this zone
        // are restyled.
        if (block && block->Zone() == this) block->SetMaterial(infected);
    }
}

}  // namespace minigames
