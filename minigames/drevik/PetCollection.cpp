/*
 * Builds pet cases from JSON and resolves their pet ids to shared catalogue entries.
 * LoadPetCollections reads and parses the file, then hands the tree to PetCollectionsFromJson,
 * which also accepts a tree parsed elsewhere. A failure of the whole file gives an empty list,
 * while a bad entry costs only itself; both are reported through the log, not to the caller.
 */
#include "minigames/drevik/PetCollection.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "minigames/pets/PetCatalog.h"

namespace minigames {

namespace json = engine::json;

std::vector<PetCollectionPtr> LoadPetCollections(const std::filesystem::path& file, const std::vector<PetPtr>& pets) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    std::string error = in ? "" : "(the file cannot be opened)";
    // A file that cannot be opened skips parsing and keeps its own message, so the one branch
    // below reports both kinds of failure.
    std::optional<json::Json> parsed = in ? json::Parse(text.str(), &error) : std::nullopt;
    if (!parsed) {
        engine::Log::Error(fmt::format("[PetCases] Cannot read {} {}", file.string(), error));
        return {};
    }
    return PetCollectionsFromJson(*parsed, file.string(), pets);
}

std::vector<PetCollectionPtr> PetCollectionsFromJson(const json::Json& root, std::string_view source,
                                                     const std::vector<PetPtr>& pets) {
    if (!root.is_object() || !root.contains("cases") || !root["cases"].is_array()) {
        engine::Log::Error(fmt::format("[PetCases] Cannot read {}: no \"cases\" array", source));
        return {};
    }
    std::vector<PetCollectionPtr> cases;
    for (const json::Json& entry : root["cases"]) {
        auto c = std::make_shared<PetCollection>();
        c->collectionId = json::ReadInt(entry, "collectionId", 0);
        c->price = json::ReadInt(entry, "price", 0);
        const std::string currency = json::ReadString(entry, "valueType", "Coin");
        // Checked before the conversion below, which would otherwise turn any unknown currency
        // into Diamond.
        if (currency != "Coin" && currency != "Diamond") {
            engine::Log::Error(fmt::format("[PetCases] {}: case {} is paid in \"{}\", which is neither \"Coin\" nor "
                                           "\"Diamond\"; it is left out",
                                           source, c->collectionId, currency));
            continue;
        }
        c->valueType = currency == "Coin" ? foundation::ValueType::Coin : foundation::ValueType::Diamond;
        if (c->price < 0) {
            engine::Log::Error(fmt::format("[PetCases] {}: case {} has a negative price; it is left out", source,
                                           c->collectionId));
            continue;
        }
        // File order is kept because the weighted draw walks the list in order. An id listed twice
        // is added twice, so its weight counts twice. Without a pets array the case is still
        // returned, but empty, and PetCaseManager refuses to open it.
        if (entry.contains("pets") && entry["pets"].is_array())
            for (const json::Json& id : entry["pets"]) {
                int32_t petId = -1;
                // A value that cannot be read as an integer is handled like an unknown id; dump()
                // prints it as it stood in the JSON.
                PetPtr pet = json::TryGet(id, petId) ? PetCatalog::Find(pets, petId) : nullptr;
                if (pet)
                    c->collection.push_back(pet);
                else
                    engine::Log::Error(fmt::format("[PetCases] {}: case {} names pet {}, which the catalogue does not know",
                                                   source, c->collectionId, id.dump()));
            }
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace minigames
