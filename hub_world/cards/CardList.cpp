/*
 * Turns a JSON card file into three parallel vectors (cards, part names, pictures) that share one
 * index. Load reads the whole file into memory and hands the text to LoadText, which checks an
 * entry completely before appending to all three, so their lengths stay equal. The caller learns
 * of a failure only through the log and a shorter or empty list.
 */
#include "hub_world/cards/CardList.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/DataReading.h"

namespace hub {
namespace {

namespace json = engine::json;

// Returns false and leaves `out` untouched unless all three languages are present as strings; an
// empty string passes.
bool ReadTriple(const json::Json& value, foundation::LanguageDirectory& out) {
    if (!value.is_object()) return false;
    for (const char* key : {"ru", "en", "tr"})
        if (!value.contains(key) || !value[key].is_string()) return false;
    out = {value["ru"].get<std::string>(), value["en"].get<std::string>(), value["tr"].get<std::string>()};
    return true;
}

}  // namespace

CardList CardList::LoadText(std::string_view text, std::string_view sourceName) {
    CardList list;
    std::string error;
    const std::optional<json::Json> root = json::Parse(text, &error);
    if (!root || !root->is_array()) {
        engine::Log::Error("Card list " + std::string(sourceName) + " is not a JSON array" +
                           (root ? std::string() : " (" + error + ")") + ": no cards");
        return list;
    }
    for (size_t i = 0; i < root->size(); ++i) {
        const json::Json& entry = (*root)[i];
        Card card;
        foundation::LanguageDirectory part;
        int64_t id = -1;
        // The order of the tests matters: && stops at the first failure, so no key is read before
        // contains() has found it. The third entry (i = 2) passes only with id 2.
        bool ok = entry.is_object() && entry.contains("id") && json::TryGet(entry["id"], id) &&
                  id == static_cast<int64_t>(i) && entry.contains("name") &&
                  ReadTriple(entry["name"], card.cardName) && entry.contains("part") && ReadTriple(entry["part"], part) &&
                  entry.contains("maxAmount") && json::TryGet(entry["maxAmount"], card.maxAmount) && card.maxAmount >= 0 &&
                  entry.contains("icon") && json::TryGet(entry["icon"], card.icon);
        std::vector<ModelPart> picture;
        // Without a picture the entry still stores an empty vector, which keeps `pictures` aligned
        // with `cards`.
        if (ok && entry.contains("picture")) {
            ok = entry["picture"].is_array();
            try {
                // `ok` is part of the loop condition so that a picture that is not an array is
                // never walked. One unreadable part throws and rejects the whole entry, not just
                // that part.
                for (size_t k = 0; ok && k < entry["picture"].size(); ++k)
                    picture.push_back(data::ReadModelPart(entry["picture"][k], "picture[" + std::to_string(k) + "]"));
            } catch (const data::DataError&) {
                ok = false;
            }
        }
        if (!ok) {
            engine::Log::Error("Card list " + std::string(sourceName) + ": entry " + std::to_string(i) +
                               " is broken (its id must be " + std::to_string(i) +
                               ", its maxAmount a whole number of 0 or more, its picture parts of known shapes); the list ends before it");
            // Skipping only this entry would move every later card down one index. Stopping at i =
            // 3 keeps cards 0 to 2 where they belong.
            break;
        }
        card.id = static_cast<int>(i);
        list.cards.push_back(std::move(card));
        list.partNames.push_back(std::move(part));
        list.pictures.push_back(std::move(picture));
    }
    return list;
}

CardList CardList::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Card list " + file.string() + " cannot be read: no cards");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file.string());
}

CardList CardList::LoadDefault() {
    return Load(foundation::TextCatalog::DefaultDataDirectory() / "hub" / "cards.json");
}

}  // namespace hub
