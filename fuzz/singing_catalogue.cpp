// Fuzz target: the singing world's catalogue as the scene reads it. One text holds the four
// files' members at once ("creatures", "eggs", "spawners", "styles", as each file has its own),
// and it is handed to the reader as every file. Whatever it holds, what is kept is what the
// belts, the hatching and the shops rely on: positive ids unique within eggs and within
// creatures, no negative price, income or opening price, eggs that take time to spawn, tables
// whose rows name kept templates with weights of 0 or more, and belts that spawn at a positive rate.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "singing_mode/kit/SingingCatalog.h"

namespace {

using singing::SingingCatalog;

template <class Kept>
bool Names(const std::vector<std::shared_ptr<Kept>>& kept, const std::shared_ptr<const singing::ItemTemplate>& item) {
    return std::find(kept.begin(), kept.end(), item) != kept.end();
}

template <class Kept>
void CheckTable(const singing::SpawnerConfig& table, const std::vector<std::shared_ptr<Kept>>& kept) {
    for (const auto& row : table.items)
        if (!row.item || !Names(kept, row.item) || !(row.chance >= 0)) std::abort();
    for (const auto& row : table.rarityChances)
        if (!(row.chance >= 0)) std::abort();
    for (const auto& row : table.variantChances)
        if (!(row.chance >= 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    const SingingCatalog c = SingingCatalog::FromJson({&*json, &*json, &*json, &*json}, "fuzz");

    std::set<int> ids;
    for (const auto& z : c.creatures) {
        if (!z || z->data.Id <= 0 || !ids.insert(z->data.Id).second) std::abort();
        if (z->itemName.empty() || z->price < 0 || z->data.Income < 0) std::abort();
    }
    ids.clear();
    for (const auto& e : c.eggs) {
        if (!e || e->data.Id <= 0 || !ids.insert(e->data.Id).second) std::abort();
        if (e->itemName.empty() || e->price < 0 || e->data.OpenPrice < 0 || !(e->data.SpawnTimer > 0)) std::abort();
        if (!e->hatchTable) std::abort();
        CheckTable(*e->hatchTable, c.creatures);
    }
    for (const auto* belt : {&c.ownBelt, &c.rivalBelt}) {
        if (!(belt->spawnRate > 0) || !belt->config) std::abort();
        CheckTable(*belt->config, c.eggs);
    }
    if (c.rivalGarden.itemsCount < 0 || !c.rivalGarden.config) std::abort();
    CheckTable(*c.rivalGarden.config, c.creatures);
    return 0;
}
