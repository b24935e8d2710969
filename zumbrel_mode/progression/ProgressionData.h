// The data files of the mode's progression, read when the scene is built: the collection index's
// categories (data/zumbrel/index.json), the rebirth levels (data/zumbrel/rebirth.json) and the
// world events' presets (data/zumbrel/events.json).
//
// A file that is missing or does not parse gives nothing, with an error naming it. An entry that
// is malformed, or names a creature or an item that does not exist, is reported with the file and
// the entry and left out; the rest loads. Nothing here throws.
//
// index.json:   {"categories": [{"name": {"ru","en","tr"}, "color": [r, g, b], "creatures": [id, ...]}
//               x 9]} in category order; the first category's creatures are sorted from the
//               catalogue, so its list is not read.
// rebirth.json: {"levels": [{"level", "multiplierMoney", "addMoney", "addLaserWallTime", "needMoney",
//               "needZumbrels": [id, ...], "giveItem": [id, ...], "addNewFloor"}, ...]} with whole-number
//               levels in rising order, below 2147483647 (a level out of order is left out)
// events.json:  {"events": [{"type": "Standard" | "Bloodmire" | "Rainbow" | "Candy", "name": {...},
//               "nameColor", "skyColor", "fogColor": [r, g, b], "fogDensity", "lightColor",
//               "lightIntensity", "minutes"}, ...]}
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Json.h"
#include "foundation/texts/LanguageDirectory.h"
#include "zumbrel_mode/creatures/Zumbrel.h"
#include "zumbrel_mode/items/Item.h"
#include "zumbrel_mode/progression/RebirthLevel.h"
#include "zumbrel_mode/progression/WorldEventManager.h"
#include "zumbrel_mode/progression/ZumbrelIndex.h"

namespace zumbrel {

struct IndexCategories {
    std::array<foundation::LanguageDirectory, ZumbrelIndex::kCategoryCount> names;
    std::array<engine::Color, ZumbrelIndex::kCategoryCount> colors{};
    std::array<std::vector<ZumbrelPtr>, ZumbrelIndex::kCategoryCount> creatures;
};

struct ProgressionData {

    static IndexCategories LoadIndex(const std::filesystem::path& file, const std::vector<ZumbrelPtr>& catalogue);
    static IndexCategories IndexFromJson(const engine::json::Json& root, std::string_view source,
                                         const std::vector<ZumbrelPtr>& catalogue);

    static std::vector<RebirthLevel> LoadRebirthLevels(const std::filesystem::path& file,
                                                       const std::vector<ZumbrelPtr>& catalogue,
                                                       const std::vector<ItemPtr>& items);
    static std::vector<RebirthLevel> RebirthFromJson(const engine::json::Json& root, std::string_view source,
                                                     const std::vector<ZumbrelPtr>& catalogue,
                                                     const std::vector<ItemPtr>& items);

    static std::vector<WorldEventData> LoadEventPresets(const std::filesystem::path& file);
    static std::vector<WorldEventData> EventsFromJson(const engine::json::Json& root, std::string_view source);

    // data/zumbrel/NAME of the game's data folder.
    static std::filesystem::path DataFile(std::string_view name);
};

}  // namespace zumbrel
