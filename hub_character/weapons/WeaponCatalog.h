// WeaponCatalog: the weapons of data/weapons, one JSON file per weapon, ordered by id so that each
// weapon sits at the index of its id. A file that cannot be read or parsed, a weapon with a missing,
// negative or repeated id, or a bad member is an error naming the file, and that weapon is left
// out; a missing id in the sequence leaves its index empty (null). Loading also paints each
// weapon's icons (PaintedSprites "weapon_<id>" and "weapon_<id>_dark").
//
// A folder is loaded once per process and the catalogue kept (as the engine's resources are), so
// the weapons a saved WeaponData points at outlive every scene.
//
// File members: "id", "price", "valueType" ("Coin" or "Diamond"), "name" ({"ru","en","tr"}),
// "firstAttack" and "secondAttack" ({"name", "damage", "reload", "triggers"}), "canUpgrade",
// "useDefaultIdle", "model" and "icon" (lists of {"shape", "position", "scale", "color"}; the icon
// defaults to the model), "hitEffect" ({"color", "count"}).
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "hub_character/weapons/Weapon.h"

namespace hub {

class WeaponCatalog {
public:
    // The weapons by id; an index with no weapon holds null.
    std::vector<std::shared_ptr<const Weapon>> weapons;

    // The kept catalogue of `folder` (loaded on the first call); an unreadable folder gives an
    // empty catalogue with an error.
    static std::shared_ptr<const WeaponCatalog> Load(const std::filesystem::path& folder = DefaultFolder());
    // Reads the folder afresh (tests and tools).
    static WeaponCatalog LoadFolder(const std::filesystem::path& folder);
    // One weapon from its file's JSON; null with an error naming `source` when it is not a weapon.
    static std::shared_ptr<Weapon> FromJson(const nlohmann::ordered_json& root, std::string_view source);
    static std::filesystem::path DefaultFolder();

    // The weapon of `id`, or null.
    const Weapon* Find(int id) const;
};

}  // namespace hub
