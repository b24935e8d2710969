/*
 * Spawning draws a template, builds the creature through its prefab, then fills in its data and
 * size before the optional save. The size comes from one uniform roll, bent by an exponent and a
 * curve and mapped onto the size range.
 */
#include "singing_mode/spawning/ZumbrelSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "singing_mode/items/ItemTemplates.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"

namespace singing {
namespace {

engine::Random& RandomOf(engine::World& world) {
    auto* random = world.GetService<engine::Random>();
    return random ? *random : engine::Random::Shared();
}

}  // namespace

ZumbrelSings* ZumbrelSpawner::Spawn(Variant variant, bool needSave) {
    if (!spawnerConfig) return nullptr;
    engine::Random& random = RandomOf(world());
    std::shared_ptr<const ItemTemplate> chosen = spawnerConfig->GetRandomItem(random);
    if (!chosen || !chosen->prefab) return nullptr;
    engine::GameObject* go = chosen->prefab(world(), chosen);
    auto* creature = go ? go->GetComponent<ZumbrelSings>() : nullptr;
    if (!creature) {
        if (go) world().Destroy(go);
        return nullptr;
    }
    creature->transform()->SetPositionAndRotation(transform()->GetPosition(), engine::Quaternion{1, 0, 0, 0});
    // The flag is only ever raised here; a creature whose prefab already set it keeps it.
    if (_nowEnemy) creature->NowEnemy = true;
    creature->Data.Rarity = spawnerConfig->GetRandomRarity(random);
    if (variant != Variant::Default) creature->Data.Variant = variant;
    creature->OnSpawnToGround();
    creature->SetSize(GetRandomSize());
    if (needSave)
        if (SaveLoadManager* saves = LoadInitializer::Saves()) {
            // The record is added after rarity and variant are final, so those are the values that
            // get saved.
            saves->AddZumbrelData(creature->Data);
            saves->SaveZumbrelsData();
        }
    return creature;
}

// With chanceMultiplier 2 and the linear curve, a roll of 0.25 becomes 0.25^(1/2) = 0.5 and gives
// 2 + 0.5 × 6 = 5; with multiplier 1 it gives 3.5. A multiplier of zero or less leaves the roll
// unshaped, which avoids dividing by zero.
float ZumbrelSpawner::SizeForRoll(float t) const {
    float shaped = chanceMultiplier > 0 ? std::pow(t, 1.0f / chanceMultiplier) : t;
    float a = baseSizeCurve.Evaluate(shaped);
    return minSize + std::clamp(a, 0.0f, 1.0f) * (maxSize - minSize);
}

float ZumbrelSpawner::GetRandomSize() { return SizeForRoll(RandomOf(world()).Value()); }

}  // namespace singing
