// Fuzz target: the pets and the tower's pet cases as the scenes read them. One text holds both
// files' lists at once ("pets", "cases", as each file has its own): the pets are read, then the
// cases against them. Whatever it holds, a kept pet has a known rarity, no negative price or drop
// weight, and a lookup by id answers only the pet of that id; a kept case names only kept pets
// and costs 0 or more coins or diamonds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "minigames/drevik/PetCollection.h"
#include "minigames/pets/PetCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace minigames;
    auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    const std::vector<PetPtr> pets = PetCatalog::Read(*json, "fuzz");
    for (const PetPtr& pet : pets) {
        if (!pet || pet->price < 0 || !(pet->rare.dropChance >= 0)) std::abort();
        if (int(pet->rare.rareType) < 0 || int(pet->rare.rareType) > int(PetRareType::Legendary)) std::abort();
        if (PetPtr found = PetCatalog::Find(pets, pet->id); found && found != pet) std::abort();
    }
    for (const PetCollectionPtr& c : PetCollectionsFromJson(*json, "fuzz", pets)) {
        if (!c || c->price < 0) std::abort();
        if (c->valueType != foundation::ValueType::Coin && c->valueType != foundation::ValueType::Diamond) std::abort();
        for (const PetPtr& pet : c->collection)
            if (!pet || std::find(pets.begin(), pets.end(), pet) == pets.end()) std::abort();
    }
    return 0;
}
