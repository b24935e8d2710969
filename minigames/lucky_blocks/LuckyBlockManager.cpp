/*
 * Keeps each active zone stocked with lucky blocks and runs the found-creature counter. Start
 * walks the zone list, and EnsureSpawned compares a zone's live blocks with its target and hands
 * the shortfall to Spawn, which repeats TrySpawnOne within an attempt budget. The per-zone lists
 * in _inZone are the shared state: TrySpawnOne appends to them, Blocks prunes them, and
 * OnBlockDestroyed removes the broken block before it asks for a refill. Creatures take a separate
 * path through OnZumbrelSpawned, which updates the save, the counter text and the coin balance.
 */
#include "minigames/lucky_blocks/LuckyBlockManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"
#include "minigames/lucky_blocks/LuckyBlockInWorld.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"

namespace minigames {

namespace {
constexpr const char* kTag = "[LuckyBlockManager] ";

std::string Name(const LuckyBlockZone& zone) { return zone.gameObject()->name; }

std::string Point(engine::Vector3 p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

// A collider that belongs to the block: the block's own collider or one under its object.
bool Foreign(const engine::Collider* candidate, const engine::Collider* own) {
    // With no collider of its own to compare against, a block has to treat every overlap as
    // somebody else's.
    if (!own) return true;
    if (candidate == own) return false;
    return !candidate->transform()->IsChildOf(own->transform());
}
}  // namespace

// The first manager to wake takes Instance; a later one destroys its own object and leaves
// Instance alone.
void LuckyBlockManager::Awake() {
    if (Instance && Instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void LuckyBlockManager::OnDestroy() {
    // A rejected duplicate is destroyed too, so only the current holder may clear Instance.
    if (Instance.Get() == this) Instance = nullptr;
}

void LuckyBlockManager::Debug(const std::string& line) const {
    if (debugLogs) engine::Log::Info(kTag + line, this);
}
void LuckyBlockManager::DebugWarning(const std::string& line) const {
    if (debugLogs) engine::Log::Warning(kTag + line, this);
}

void LuckyBlockManager::Start() {
    // Keeps a duplicate turned away in Awake from filling the zones a second time.
    if (Instance.Get() != this) return;
    Debug(fmt::format("Start: {0} zones", zones.size()));
    for (const auto& ref : zones) {
        LuckyBlockZone* zone = ref.Get();
        if (!zone) {
            DebugWarning("Zone is null in list");
            continue;
        }
        Debug(fmt::format("Processing zone: {0} (IsActive: {1})", Name(*zone), zone->IsActive() ? "True" : "False"));
        // Indexing creates the zone's empty list, even for a zone that EnsureSpawned then skips as
        // inactive.
        _inZone[zone];
        EnsureSpawned(zone);
    }
    UpdateCounter();
}

// Drops references to destroyed blocks before returning, so the size of the result is the live
// count. The reference points into _inZone, and later spawns or removals in that zone change the
// list behind it.
const std::vector<engine::Ref<LuckyBlockInWorld>>& LuckyBlockManager::Blocks(const LuckyBlockZone* zone) {
    auto& list = _inZone[zone];
    std::erase_if(list, [](const engine::Ref<LuckyBlockInWorld>& b) { return !b; });
    return list;
}

void LuckyBlockManager::EnsureSpawned(LuckyBlockZone* zone) {
    if (!zone) {
        DebugWarning("EnsureSpawned called with null zone");
        return;
    }
    if (!zone->IsActive()) {
        Debug("Zone " + Name(*zone) + " is not active, skip");
        return;
    }
    const int live = int(Blocks(zone).size());
    if (!zone->SpawnZone()) {
        DebugWarning("Zone has no spawn BoxCollider: " + Name(*zone));
        return;
    }
    // With a target of 10 and 7 live blocks, need is 3. A zone at or above its target gives zero
    // or less and spawns nothing; surplus blocks are not removed.
    const int need = zone->targetCount - live;
    Debug(fmt::format("Zone {0}: {1} already spawned, need: {2}", Name(*zone), live, need));
    if (need > 0) Spawn(zone, need);
}

// Calls TrySpawnOne until n blocks stand or the budget runs out. A shortfall is only logged, and
// the return value counts attempts, not blocks.
int LuckyBlockManager::Spawn(LuckyBlockZone* zone, int n) {
    if (!zone || n <= 0) return 0;
    // Wanting 3 blocks with a multiplier of 6 allows 18 attempts. A multiplier of zero or less
    // counts as 1, which leaves one attempt per wanted block. The limit ends the loop in a crowded
    // zone where no free place turns up.
    const int budget = std::max(1, n * std::max(1, maxAttemptsMultiplier));
    Debug(fmt::format("Start spawn lucky block zone {0}: want {1}, maxAttempts {2}", Name(*zone), n, budget));
    int placed = 0, attempts = 0;
    while (placed < n && attempts < budget) {
        ++attempts;
        if (TrySpawnOne(*zone)) ++placed;
    }
    if (placed < n)
        DebugWarning(fmt::format("Zone {0}: Spawned only {1} of {2}. Physics: {3} attempts used", Name(*zone), placed, n,
                                 budget));
    return attempts;
}

// One attempt: roll a kind, find ground under a random point of the spawn box, place the block
// there, then keep it only if nothing else occupies the spot. Any failure returns false and still
// uses up one of Spawn's attempts.
bool LuckyBlockManager::TrySpawnOne(LuckyBlockZone& zone) {
    LuckyBlockDataPtr kind = zone.RollData();
    if (!kind) {
        DebugWarning("RollData returned null for zone " + Name(zone));
        return false;
    }
    if (!kind->prefab) {
        DebugWarning("data.prefab is null for " + kind->name);
        return false;
    }
    engine::BoxCollider* box = zone.SpawnZone();
    if (!box) return false;
    engine::Random& random = engine::Random::Shared();
    const engine::Bounds b = box->bounds();
    // The ray starts 1 unit above the top of the box, and raycastDownDistance is measured from
    // there: at 50 it reaches 49 units below the top.
    const engine::Vector3 start{random.Range(b.min().x, b.max().x), b.max().y + 1, random.Range(b.min().z, b.max().z)};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(world(), start, {0, -1, 0}, hit, zone.raycastDownDistance, zone.groundLayer,
                                  engine::QueryTriggerInteraction::Ignore)) {
        DebugWarning(fmt::format("Raycast failed for zone {0} from {1}", Name(zone), Point(start)));
        return false;
    }
    const engine::Quaternion yaw = engine::math::Euler({0, random.Range(0.0f, 360.0f), 0});
    engine::GameObject* block = world().Instantiate(kind->prefab, hit.point, yaw);
    if (!block) return false;

    // The block has to exist before its bounds can be measured, so it is instantiated at the hit
    // point first and moved or rejected afterwards.
    engine::Collider* own = block->GetComponentInChildren<engine::Collider>();
    if (own) {
        const float bottom = own->bounds().min().y;
        // Shifts the block by the gap between its collider's lowest point and the wanted height,
        // so the prefab's pivot may sit anywhere. With ground at 2, an offset of 0 and a bottom at
        // 1.5, the block rises by 0.5.
        block->transform()->SetPosition(block->transform()->GetPosition() +
                                        engine::Vector3{0, hit.point.y + zone.groundOffset - bottom, 0});
    } else {
        DebugWarning(block->name + " has no Collider => can't snap to ground точно");
    }

    const engine::Vector3 at = block->transform()->GetPosition();
    bool free = true;
    // The sphere is centred on the block's position after the snap. The query can also return the
    // block's own collider, which is why Foreign filters the results.
    for (engine::Collider* c : engine::Physics::OverlapSphere(world(), at, zone.checkRadius, zone.overlapMask,
                                                              engine::QueryTriggerInteraction::Ignore))
        if (Foreign(c, own)) {
            free = false;
            break;
        }
    if (!free) {
        Debug("Place not free at " + Point(at) + ", destroying");
        world().Destroy(block);
        // Gone from the queries at once, so the next attempt may take the place.
        block->SetActive(false);
        return false;
    }
    auto* lucky = block->GetComponent<LuckyBlockInWorld>();
    if (!lucky) lucky = block->AddComponent<LuckyBlockInWorld>();
    lucky->Init(std::move(kind), &zone);
    // Registered only after the free-space check has passed, so a rejected block never counts
    // toward the zone's target.
    _inZone[&zone].emplace_back(lucky);
    return true;
}

void LuckyBlockManager::OnBlockDestroyed(LuckyBlockInWorld* block) {
    if (!block) return;
    LuckyBlockZone* zone = block->Zone();
    auto& list = _inZone[zone];
    // The broken block is matched by pointer as well, since its reference may still be live during
    // this call. Left in the list, it would be counted as live and the refill would come up one
    // short.
    std::erase_if(list, [block](const engine::Ref<LuckyBlockInWorld>& b) { return !b || b.Get() == block; });
    if (zone) EnsureSpawned(zone);
}

// Creatures are told apart by object name. Only a new name is stored, saved and counted, but the
// coins are paid on repeat finds as well.
void LuckyBlockManager::OnZumbrelSpawned(engine::GameObject* zumbrel) {
    if (!zumbrel) return;
    const std::string name = zumbrel->name;
    auto& collected = YG::YG2::saves.playerData.collectedZumbrels;
    if (std::find(collected.begin(), collected.end(), name) != collected.end()) {
        engine::Log::Info(std::string(kTag) + "Зумбрел уже найден: " + name, this);
    } else {
        collected.push_back(name);
        YG::YG2::SaveProgress();
        UpdateCounter();
        engine::Log::Info(std::string(kTag) + "Найден новый зумбрел: " + name, this);
    }
    // The upper bound of the integer range is exclusive, so the + 1 makes kMaxCoins itself
    // reachable.
    foundation::ValueSystem::AddBalance(engine::Random::Shared().Range(kMinCoins, kMaxCoins + 1), foundation::ValueType::Coin);
}

void LuckyBlockManager::UpdateCounter() {
    if (auto* t = _findZumbrelDisplay.Get())
        t->SetText(std::to_string(YG::YG2::saves.playerData.collectedZumbrels.size()) + "/" +
                   std::to_string(allZumbrelsCount));
}

}  // namespace minigames
