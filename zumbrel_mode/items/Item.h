// Item: the definition of one kind of hand-held item of the Zumbrel mode (a data asset, one JSON
// file per kind under data/items/, the resource "Items"). The saved list of owned items names
// them by `id`; the item shop and the rebirth panel show the name, description and price; the
// hotbar shows the icon; selecting the item puts a copy of `itemPrefab` into the player's hand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/texts/LanguageDirectory.h"
#include "foundation/wallets/ValueType.h"

namespace zumbrel {

struct Item {
    std::string id;                             // stable key stored in `inventoryData.items`
    foundation::LanguageDirectory itemName;     // shown by the shop and the rebirth panel
    foundation::LanguageDirectory itemDescription;
    std::string icon;                           // sprite of the hotbar slot; empty or unknown: a plain tile
    engine::Color color{1, 1, 1, 1};            // tint of the slot tile and of the model in the hand
    std::string kind;                           // what the item does: "BaseballBat", "SpringJump",
                                                // "SpringSpeed" or "SpringCombo" (see ItemWorld.h)
    engine::Prefab itemPrefab;                  // the object the hand holds (carries an ItemWorld); empty: none
    foundation::ValueType valueType = foundation::ValueType::Coin;  // currency of the shop price
    int32_t price = 0;                          // shop price, never negative
};

// Definitions are shared and read-only once the scene hands them out.
using ItemPtr = std::shared_ptr<const Item>;

}  // namespace zumbrel
