/*
 * Draws a template, rarity or variant from its own table through GetRandomByChance, and looks eggs
 * up by type.
 */
#include "singing_mode/spawning/SpawnerConfig.h"

#include "singing_mode/items/ItemTemplates.h"

namespace singing {

std::shared_ptr<const ItemTemplate> SpawnerConfig::GetRandomItem(engine::Random& random) const {
    std::shared_ptr<const ItemTemplate> none;
    // The typed null lets the template deduce its return type. A picked row with no item logs the
    // same error as an empty table.
    std::shared_ptr<const ItemTemplate> picked = GetRandomByChance(items, none, random);
    if (!picked) engine::Log::Error("Префабы в конфиге не заполнены!");
    return picked;
}

Rarity SpawnerConfig::GetRandomRarity(engine::Random& random) const {
    return GetRandomByChance(rarityChances, Rarity::Common, random);
}

Variant SpawnerConfig::GetRandomVariant(engine::Random& random) const {
    return GetRandomByChance(variantChances, Variant::Default, random);
}

// Chances play no part here, so an egg with chance 0 is still found.
std::shared_ptr<const EggTemplate> SpawnerConfig::GetEggByType(EggType type) const {
    for (const ItemDropChance& row : items)
        if (auto egg = std::dynamic_pointer_cast<const EggTemplate>(row.item); egg && egg->data.EggType == type) return egg;
    engine::Log::Error("Тип предмета не обнаружен!");
    return nullptr;
}

}  // namespace singing
