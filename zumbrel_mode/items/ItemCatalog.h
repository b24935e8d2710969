// ItemCatalog: the hand-held item definitions of the resource "Items", read from the JSON files of
// one folder (data/items/ of the game's data folder), sorted by file name so the order is stable.
//
// One file per item: {"id", "name": {"ru","en","tr"}, "description": {"ru","en","tr"}, "icon",
// "color": [r, g, b], "kind", "valueType": "Coin" | "Diamond" | ..., "price"}. A file that does not
// parse, has no id, an unknown kind or currency, a negative price or an id already used is
// reported with its path and left out; the others load. A missing folder gives an empty catalogue
// and an error. Nothing here throws.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "zumbrel_mode/items/Item.h"

namespace zumbrel {

struct ItemCatalog {
    // Editable until the scene hands them out (it sets the templates).
    std::vector<std::shared_ptr<Item>> items;

    static ItemCatalog LoadFolder(const std::filesystem::path& folder);
    // One definition from a parsed file, or none with an error naming `source`.
    static std::shared_ptr<Item> FromJson(const engine::json::Json& root, std::string_view source);
    // data/items of the game's data folder.
    static std::filesystem::path DefaultFolder();
    // The item kinds the game knows ("BaseballBat", ...).
    static bool IsKnownKind(std::string_view kind);
};

}  // namespace zumbrel
