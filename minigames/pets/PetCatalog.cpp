/*
 * Turns the pet data file into an ordered list in which a pet's id doubles as its index. Load
 * reads and parses the file and passes the result to Read, which validates each entry, sorts the
 * pets, drops repeated ids and reports ids that are out of place. Find relies on that order for
 * direct lookup. Problems are logged, not thrown: a bad entry costs one pet, while an unreadable
 * file gives an empty list.
 */
#include "minigames/pets/PetCatalog.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace minigames {

namespace json = engine::json;

// Matches the exact spelling, case included. Read casts the index straight to PetRareType, so the
// order of the names must follow that enum.
int PetCatalog::RareFromName(std::string_view name) {
    static constexpr std::string_view kNames[] = {"Common", "Uncommon", "Rare", "Mythical", "Legendary"};
    for (int i = 0; i < 5; ++i)
        if (kNames[i] == name) return i;
    return -1;
}

std::vector<PetPtr> PetCatalog::Read(const json::Json& catalogue, std::string_view source,
                                     const FollowerMaker& makeFollower) {
    std::vector<std::shared_ptr<Pet>> pets;
    const json::Json* list = catalogue.is_object() && catalogue.contains("pets") ? &catalogue["pets"] : nullptr;
    if (!list || !list->is_array()) {
        engine::Log::Error(fmt::format("[Pets] {}: no \"pets\" array", source));
        return {};
    }
    for (const json::Json& entry : *list) {
        auto pet = std::make_shared<Pet>();
        // The tests run left to right, so the id is read only once it is known to exist. An id of
        // 0.5 or 5000000000 is refused, the second because it does not fit in 32 bits.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
            !json::TryGet(entry["id"], pet->id)) {
            engine::Log::Error(fmt::format("[Pets] {}: a pet without a whole-number id (32-bit) is left out", source));
            continue;
        }
        // A missing rarity falls back to Common, while a name outside the list costs the pet its
        // entry.
        int rare = RareFromName(json::ReadString(entry, "rarity", "Common"));
        if (rare < 0) {
            engine::Log::Error(fmt::format("[Pets] {}: pet {} has an unknown rarity", source, pet->id));
            continue;
        }
        pet->rare.rareType = PetRareType(rare);
        // A negative drop chance is raised to zero and the pet is kept, unlike a negative price,
        // which removes it.
        pet->rare.dropChance = std::max(0.0f, json::ReadFloat(entry, "dropChance", 0));
        pet->multiplier = json::ReadFloat(entry, "multiplier", 0);
        pet->price = json::ReadInt(entry, "price", 0);
        if (pet->price < 0) {
            engine::Log::Error(fmt::format("[Pets] {}: pet {} has a negative price; it is left out", source, pet->id));
            continue;
        }
        pet->icon = json::ReadString(entry, "icon", "");
        pet->isPurchased = json::ReadBool(entry, "isPurchased", false);
        if (entry.contains("name") && entry["name"].is_object()) {
            const json::Json& n = entry["name"];
            pet->petName = {json::ReadString(n, "ru", ""), json::ReadString(n, "en", ""), json::ReadString(n, "tr", "")};
        }
        if (entry.contains("figure")) {
            std::string error;
            // A figure that fails to parse is logged, but the pet stays in the list with its
            // default figure.
            if (auto figure = foundation::CreatureFigureDescription::FromJson(entry["figure"], &error))
                pet->figure = *figure;
            else
                engine::Log::Error(fmt::format("[Pets] {}: pet {}: {}", source, pet->id, error));
        }
        // Runs once the other fields are filled in, so the maker sees a complete pet. It also runs
        // before duplicates are removed, so it may be called for a pet that is later dropped.
        if (makeFollower) pet->petPrefab = makeFollower(*pet);
        pets.push_back(std::move(pet));
    }
    // Purchased pets come first, so they must hold the lowest ids for every pet to sit at its own
    // index. The sort is stable, which keeps file order between entries equal in all three keys.
    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) {
        if (a->isPurchased != b->isPurchased) return a->isPurchased;
        if (a->id != b->id) return a->id < b->id;
        return a->price < b->price;
    });
    // A pet is found by its place, so a second pet of one id would push every later pet out of
    // its place: it is left out.
    std::set<int> seen;
    std::vector<std::shared_ptr<Pet>> kept;
    for (auto& pet : pets) {
        // The sort decides which duplicate survives: a purchased one wins, then the cheaper. Of
        // two unpurchased pets with id 3 priced 100 and 50, the one at 50 is kept.
        if (!seen.insert(pet->id).second) {
            engine::Log::Error(fmt::format("[Pets] {}: pet id {} appears twice; the second is left out", source, pet->id));
            continue;
        }
        kept.push_back(std::move(pet));
    }
    pets = std::move(kept);
    // Only reports; a misplaced pet remains in the list, though Find will not return it.
    for (size_t i = 0; i < pets.size(); ++i)
        if (int id = pets[i]->id; id != int(i))
            engine::Log::Error(
                fmt::format("[Pets] {}: pet id {} stands at place {} (ids must run 0, 1, 2, ...)", source, id, i));
    return {pets.begin(), pets.end()};
}

// The file path is passed on as the source, so messages about single entries name the file as
// well.
std::vector<PetPtr> PetCatalog::Load(const std::filesystem::path& dataDirectory, const FollowerMaker& makeFollower) {
    std::filesystem::path file = dataDirectory / kFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(fmt::format("[Pets] Cannot read {}", file.string()));
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<json::Json> parsed = json::Parse(text.str(), &error);
    if (!parsed) {
        engine::Log::Error(fmt::format("[Pets] {}: {}", file.string(), error));
        return {};
    }
    return Read(*parsed, file.string(), makeFollower);
}

PetPtr PetCatalog::Find(const std::vector<PetPtr>& pets, int petId) {
    if (petId < 0 || size_t(petId) >= pets.size()) return nullptr;
    const PetPtr& pet = pets[size_t(petId)];
    // The id is compared because gaps shift places. With ids 0, 1, 3, asking for 2 reaches pet 3
    // and gives null, and asking for 3 is already out of range.
    return pet && pet->id == petId ? pet : nullptr;
}

}  // namespace minigames
