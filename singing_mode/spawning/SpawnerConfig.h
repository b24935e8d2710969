// SpawnerConfig: the weighted tables a spawner draws from: which template, which rarity, which
// variant. Weights need not add up to anything; a pick takes a uniform r in [0, total] (both ends)
// and the first row whose running sum reaches r.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "singing_mode/items/SingingTypes.h"

namespace singing {

struct ItemTemplate;
struct EggTemplate;

struct RarityDropChance {
    Rarity rarity = Rarity::Common;
    float chance = 0;
    Rarity Value() const { return rarity; }
    float Chance() const { return chance; }
};

struct VariantDropChance {
    Variant variant = Variant::Default;
    float chance = 0;
    Variant Value() const { return variant; }
    float Chance() const { return chance; }
};

struct ItemDropChance {
    std::shared_ptr<const ItemTemplate> item;
    float chance = 0;
    const std::shared_ptr<const ItemTemplate>& Value() const { return item; }
    float Chance() const { return chance; }
};

class SpawnerConfig {
public:
    std::vector<RarityDropChance> rarityChances;
    std::vector<VariantDropChance> variantChances;
    std::vector<ItemDropChance> items;

    // The row that a roll of `r` picks, or `fallback` (no rows, or r beyond every running sum).
    template <class Row, class T>
    static T PickByChance(const std::vector<Row>& rows, const T& fallback, float r) {
        float sum = 0;
        for (const Row& row : rows) {
            sum += row.Chance();
            if (r <= sum) return row.Value();
        }
        return fallback;
    }
    // A weighted pick with a roll from `random`.
    template <class Row, class T>
    static T GetRandomByChance(const std::vector<Row>& rows, const T& fallback, engine::Random& random) {
        if (rows.empty()) return fallback;
        float total = 0;
        for (const Row& row : rows) total += row.Chance();
        return PickByChance(rows, fallback, random.Range(0.0f, total));
    }

    // A template, or null with the error "Префабы в конфиге не заполнены!".
    std::shared_ptr<const ItemTemplate> GetRandomItem(engine::Random& random) const;
    Rarity GetRandomRarity(engine::Random& random) const;
    Variant GetRandomVariant(engine::Random& random) const;
    // The first listed egg of `type`, or null with the error "Тип предмета не обнаружен!".
    std::shared_ptr<const EggTemplate> GetEggByType(EggType type) const;
};

}  // namespace singing
