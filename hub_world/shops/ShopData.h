// The hub's shop data in data/hub/: the outfit offer (skin_offer.json: {"clothes": [ids],
// "price" (diamonds), "notice": {"ru", "en", "tr"}, "icon", "position": [x, y, z]}) and the weapon
// stands (weapon_stands.json: an array of {"weapon": id, "position": [x, y, z]}).
//
// Bad data never stops the game: a file that does not parse gives no offer or no stands, with an
// error naming the file; a broken stand, or a second stand of one weapon, is left out with an
// error naming the file and the entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/texts/LanguageDirectory.h"

namespace hub {

struct SkinOffer {
    std::vector<int> clothes;
    int price = 0;
    foundation::LanguageDirectory notice;
    std::string icon;
    engine::Vector3 position{0, 0, 0};
};

struct WeaponStand {
    int weaponId = 0;
    engine::Vector3 position{0, 0, 0};
};

std::optional<SkinOffer> LoadSkinOffer(std::string_view json, std::string_view sourceName);
std::optional<SkinOffer> LoadDefaultSkinOffer();
std::vector<WeaponStand> LoadWeaponStands(std::string_view json, std::string_view sourceName);
std::vector<WeaponStand> LoadDefaultWeaponStands();

}  // namespace hub
