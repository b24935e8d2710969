// PetCollection: a kind of pet case: the pets it can give (weighted by each pet's drop chance, in
// roll order) and the price of a paid opening. The cases live in data/drevik/cases.json:
//
//   {"cases": [{"collectionId": 1, "price": 250, "valueType": "Coin", "pets": [0, 1, 2, 3]}]}
//
// naming pets of the pet catalogue by id; an id the catalogue does not know is reported with the
// file and left out. A case with a negative price or a currency other than "Coin" or "Diamond"
// is reported and left out.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "foundation/wallets/Pet.h"
#include "foundation/wallets/ValueType.h"

namespace minigames {

struct PetCollection {
    int collectionId = 0;
    std::vector<PetPtr> collection;
    int price = 0;
    foundation::ValueType valueType = foundation::ValueType::Coin;
};

using PetCollectionPtr = std::shared_ptr<const PetCollection>;

std::vector<PetCollectionPtr> LoadPetCollections(const std::filesystem::path& file, const std::vector<PetPtr>& pets);
// The cases of a parsed file; messages name it `source`.
std::vector<PetCollectionPtr> PetCollectionsFromJson(const engine::json::Json& root, std::string_view source,
                                                     const std::vector<PetPtr>& pets);

}  // namespace minigames
