// ZumbrelCatalog: the creature definitions read from the catalogue file (data/zumbrel/
// catalogue.json), sorted into the three lists the market uses: every creature, the creatures the
// market ring sells, and the mutants that merging produces. Also the colour of each rarity.
//
// File layout: {"rarityColors": {"Common": [r, g, b], ...}, "creatures": [{"id", "rare",
// "mutation", "name", "icon", "price", "income", "spawnChance", "market", "cantSteal", "isHard",
// "incomeHardInHour", "voiceClip"}, ...]}. A creature with a missing or unknown id, rarity or
// kind, a negative number or an id already used (letter case ignored) is left out with an error
// naming it; a missing or broken file gives an empty catalogue and an error. Nothing here throws.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Json.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace zumbrel {

struct ZumbrelCatalog {
    // Definitions are editable until the scene hands them out (it sets the world templates).
    std::vector<std::shared_ptr<Zumbrel>> allZumbrels;
    std::vector<std::shared_ptr<Zumbrel>> zumbrels;          // the market's candidates
    std::vector<std::shared_ptr<Zumbrel>> Mutants_Zumbrels;  // Mutant and SuperMutants creatures
    // Colour of each rarity (index: RareType); a file without one keeps these.
    std::array<engine::Color, kRareTypeCount> rareColors{
        engine::Color{0.75f, 0.75f, 0.75f, 1}, engine::Color{0.3f, 0.8f, 0.3f, 1}, engine::Color{0.25f, 0.5f, 1, 1},
        engine::Color{0.7f, 0.3f, 0.9f, 1}, engine::Color{1, 0.75f, 0.1f, 1}};

    static ZumbrelCatalog Load(const std::filesystem::path& file);
    static ZumbrelCatalog FromJson(const engine::json::Json& root, std::string_view source);
    // data/zumbrel/catalogue.json of the game's data folder.
    static std::filesystem::path DefaultFile();
};

}  // namespace zumbrel
