// PetCatalog: the pets of the game, read from the resource "GameData/Pets" (data/pets/pets.json):
//
//   {"pets": [{"id": 0, "name": {"ru": "...", "en": "...", "tr": "..."}, "rarity": "Common",
//              "dropChance": 40, "multiplier": 0.5, "price": 0, "icon": "pet_0",
//              "figure": {... as a creature figure ...}}, ...]}
//
// ordered by isPurchased (true first), then id, then price. Ids must run 0, 1, 2, ... so that a
// pet id is its place in the list; a gap is reported with the file and the id, and lookups then
// only answer the ids that sit in their place. A second pet of an id is reported and left out.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Json.h"
#include "foundation/wallets/Pet.h"

namespace minigames {

class PetCatalog {
public:
    static constexpr const char* kResource = "GameData/Pets";
    static constexpr const char* kFile = "pets/pets.json";  // under the data folder

    // Makes the follower template of a pet (scenes pass the figure prefab); may be empty.
    using FollowerMaker = std::function<engine::Prefab(const Pet&)>;

    // Reads a parsed catalogue; entries that are broken (no whole-number id, an unknown rarity, a
    // negative price) are left out with an error naming `source`.
    static std::vector<PetPtr> Read(const engine::json::Json& catalogue, std::string_view source,
                                    const FollowerMaker& makeFollower = {});
    // Reads <dataDirectory>/pets/pets.json; an unreadable file gives none, with an error.
    static std::vector<PetPtr> Load(const std::filesystem::path& dataDirectory, const FollowerMaker& makeFollower = {});

    // The pet whose id is `petId` at its place, or null.
    static PetPtr Find(const std::vector<PetPtr>& pets, int petId);
    // The rarity named in the data ("Common" .. "Legendary"), or -1.
    static int RareFromName(std::string_view name);
};

}  // namespace minigames
