#include "minigames/drevik/PetCollection.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "minigames/pets/PetCatalog.h"

namespace minigames {

std::vector<PetCollectionPtr> LoadPetCollections(const std::filesystem::path& file, const std::vector<PetPtr>& pets) {
    namespace json = engine::json;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    std::string error;
    std::optional<json::Json> parsed = in ? json::Parse(text.str(), &error) : std::nullopt;
    if (!parsed || !parsed->is_object() || !parsed->contains("cases") || !(*parsed)["cases"].is_array()) {
        engine::Log::Error(fmt::format("[PetCases] Cannot read {} {}", file.string(), error));
        return {};
    }
    std::vector<PetCollectionPtr> cases;
    for (const json::Json& entry : (*parsed)["cases"]) {
        auto c = std::make_shared<PetCollection>();
        c->collectionId = json::ReadInt(entry, "collectionId", 0);
        c->price = json::ReadInt(entry, "price", 0);
        c->valueType = json::ReadString(entry, "valueType", "Coin") == "Coin" ? foundation::ValueType::Coin
                                                                                : foundation::ValueType::Diamond;
        if (entry.contains("pets") && entry["pets"].is_array())
            for (const json::Json& id : entry["pets"]) {
                PetPtr pet = id.is_number_integer() ? PetCatalog::Find(pets, id.get<int>()) : nullptr;
                if (pet)
                    c->collection.push_back(pet);
                else
                    engine::Log::Error(fmt::format("[PetCases] {}: case {} names pet {}, which the catalogue does not know",
                                                   file.string(), c->collectionId, id.dump()));
            }
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace minigames
