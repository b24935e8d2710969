// The card list of the collection, read from data/hub/cards.json: an array of cards, each
// {"id", "name": {"ru", "en", "tr"}, "part": {"ru", "en", "tr"}, "maxAmount", "icon", "picture"}.
// The position in the array is the card index the save record counts by; "id" must equal it.
// "picture" (optional) lists the primitives the icon is painted from ({"shape", "position",
// "scale", "color"}, as weapon models are).
//
// Bad data never stops the game: a missing or broken file logs an error and gives no cards; a
// broken entry, or one whose "id" is not its position, is logged and ends the list there, so
// every card kept still sits at the index the save record counts it by.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/texts/LanguageDirectory.h"
#include "hub_character/IconPainter.h"
#include "hub_world/cards/Card.h"

namespace hub {

struct CardList {
    std::vector<Card> cards;
    std::vector<foundation::LanguageDirectory> partNames;  // the names in the grant notice, by index
    std::vector<std::vector<ModelPart>> pictures;           // what each icon is painted from, by index

    static CardList Load(const std::filesystem::path& file);
    static CardList LoadText(std::string_view json, std::string_view sourceName);
    // data/hub/cards.json of the game's data folder.
    static CardList LoadDefault();
};

}  // namespace hub
