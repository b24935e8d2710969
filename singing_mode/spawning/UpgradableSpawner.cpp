/*
 * Each spawn picks an egg template, reuses a queued egg filed under that template's id or builds a
 * new one through the template's prefab, then places it, shows its label and hands it to the
 * conveyor. Display events set one-shot flags that steer the next pick. Returned eggs go into the
 * same map the spawn searches, and a coroutine in IntervalSpawner repeats the spawn.
 */
#include "singing_mode/spawning/UpgradableSpawner.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/ItemTemplates.h"
#include "singing_mode/spawning/ConveyorManager.h"

namespace singing {
namespace {

engine::Random& RandomOf(engine::World& world) {
    auto* random = world.GetService<engine::Random>();
    return random ? *random : engine::Random::Shared();
}

// An egg is reused only where this string equals the GetItemID it was queued under, so a change
// here must keep the two equal.
std::string TemplateId(const EggTemplate& t) {
    return fmt::format("{}{}{}", Name(t.data.EggType), Name(t.data.Rarity), Name(t.data.Variant));
}

}  // namespace

// The handlers capture this, so both connections are kept for OnDisable to drop. An event raised
// while the spawner is disabled doesn't reach it.
void UpgradableSpawner::OnEnable() {
    legendaryConnection_ = TextDisplayEvents::LegendaryEggCanBeSpawned.Subscribe([this](bool f) { CanLegendarySpawned(f); });
    mythicConnection_ = TextDisplayEvents::MythicEggCanBeSpawned.Subscribe([this](bool f) { CanMythicSpawned(f); });
}

void UpgradableSpawner::OnDisable() {
    TextDisplayEvents::LegendaryEggCanBeSpawned.Unsubscribe(legendaryConnection_);
    TextDisplayEvents::MythicEggCanBeSpawned.Unsubscribe(mythicConnection_);
}

Egg* UpgradableSpawner::SpawnToPoint(const engine::Quaternion& rotation) {
    engine::Random& random = RandomOf(world());
    std::shared_ptr<const ItemTemplate> chosen;
    if (config) {
        // Each flag buys one attempt. With both set, this spawn asks for the legendary and the
        // next one for the mythical.
        if (canLegendarySpawned) {
            chosen = config->GetEggByType(EggType::Legendary);
            canLegendarySpawned = false;
        } else if (canMythicSpawned) {
            chosen = config->GetEggByType(EggType::Mythical);
            canMythicSpawned = false;
        } else {
            chosen = config->GetRandomItem(random);
        }
    }
    if (!chosen) {
        engine::Log::Error("Egg not found in config!", this);
        return nullptr;
    }
    auto eggTemplate = std::dynamic_pointer_cast<const EggTemplate>(chosen);
    Egg* egg = nullptr;
    if (eggTemplate) {
        auto found = _poolMap.find(TemplateId(*eggTemplate));
        if (found != _poolMap.end()) {
            // Eggs destroyed while queued (a stolen one) are passed over.
            auto& queue = found->second;
            while (!queue.empty() && !egg) {
                egg = queue.front().Get();
                queue.pop_front();
            }
        }
    }
    if (!egg) {
        engine::GameObject* go = chosen->prefab ? chosen->prefab(world(), chosen) : nullptr;
        egg = go ? go->GetComponent<Egg>() : nullptr;
        // The caller gets null and so couldn't remove an object that came without an Egg; it is
        // destroyed here.
        if (!egg) {
            engine::Log::Error(fmt::format("Failed to create egg of type {}", chosen->itemName), this);
            if (go) world().Destroy(go);
            return nullptr;
        }
    }
    // A reused egg still carries the values of its last trip, so these fields are written again
    // for queued and new eggs alike.
    egg->NowEnemy = _nowEnemy;
    if (config) {
        egg->Data.Rarity = config->GetRandomRarity(random);
        egg->Data.Variant = config->GetRandomVariant(random);
    }
    engine::Vector3 at = spawnPoint ? spawnPoint->GetPosition() : transform()->GetPosition();
    // A queued egg is inactive until the next line, so it is moved first and doesn't show where it
    // left the belt.
    egg->transform()->SetPositionAndRotation(at, rotation);
    egg->gameObject()->SetActive(true);
    TextDisplayEvents::RaiseDisplayEnabled(egg);
    if (ConveyorManager* belt = conveyorManager.Get()) belt->AddMovable(*egg);
    return egg;
}

void UpgradableSpawner::ReturnEggToPool(Egg& egg) {
    auto& queue = _poolMap[egg.GetItemID()];
    TextDisplayEvents::RaiseDisplayDisabled(&egg);
    egg.gameObject()->SetActive(false);
    // Dead references go first so that the bound counts live eggs: with 6 queued and one of them
    // destroyed, the new egg makes 6 and none is evicted.
    std::erase_if(queue, [](const engine::Ref<Egg>& e) { return !e; });
    queue.push_back(&egg);
    // The queue is bounded: the oldest egg beyond the bound leaves the world.
    while (queue.size() > maxQueuedPerId) {
        if (Egg* oldest = queue.front().Get()) world().Destroy(oldest->gameObject());
        queue.pop_front();
    }
}

size_t UpgradableSpawner::QueuedCount(const std::string& id) const {
    auto found = _poolMap.find(id);
    if (found == _poolMap.end()) return 0;
    size_t n = 0;
    for (const auto& e : found->second) n += e ? 1 : 0;
    return n;
}

void IntervalSpawner::StartSpawning() {
    // A second call replaces the running loop; otherwise two loops would spawn side by side.
    if (spawnRoutine) StopCoroutine(spawnRoutine);
    spawnRoutine = StartCoroutine(Spawning(spawnRate));
}

// The rate is copied when the loop starts, so a changed spawnRate takes effect at the next
// StartSpawning.
engine::Routine IntervalSpawner::Spawning(float rate) {
    for (;;) {
        co_await engine::WaitForSeconds(rate);
        SpawnToPoint(engine::Quaternion{1, 0, 0, 0});
    }
}

}  // namespace singing
