/*
 * Turns the catalogue file into lists of creature definitions. Load reads and parses the text, and
 * FromJson takes the colours first, then passes each list entry through ReadCreature and sorts the
 * accepted ones. A bad entry or colour is logged and skipped without stopping the rest. The lists
 * share one object per creature, so a change made through one list shows in the others.
 */
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/texts/TextCatalog.h"

namespace zumbrel {
namespace {

using engine::json::Json;
namespace json = engine::json;

constexpr const char* kTag = "[Catalogue] ";

// Folds the letters A to Z only; other bytes pass unchanged. It serves the duplicate check, where
// "Cat" and "cat" count as the same id.
std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// A whole number member that must not be negative; false (with the error) when it is.
bool ReadCount(const Json& entry, const char* key, int32_t& out, std::string_view source, const std::string& id) {
    // An absent member reads as 0 and is accepted.
    out = json::ReadInt(entry, key, 0);
    if (out >= 0) return true;
    engine::Log::Error(fmt::format("{}{}: creature \"{}\" has a negative \"{}\"; it is left out", kTag, source, id, key));
    return false;
}

// One creature, or none with an error naming what is wrong.
std::shared_ptr<Zumbrel> ReadCreature(const Json& entry, size_t index, std::string_view source) {
    if (!entry.is_object()) {
        engine::Log::Error(fmt::format("{}{}: creature #{} is not an object; it is left out", kTag, source, index));
        return nullptr;
    }
    auto z = std::make_shared<Zumbrel>();
    z->id = json::ReadString(entry, "id", "");
    if (z->id.empty()) {
        engine::Log::Error(fmt::format("{}{}: creature #{} has no \"id\"; it is left out", kTag, source, index));
        return nullptr;
    }
    // An absent rarity reads as empty text, which matches no name, so the creature is rejected;
    // rarity has no default.
    std::optional<RareType> rare = RareTypeFromName(json::ReadString(entry, "rare", ""));
    if (!rare) {
        engine::Log::Error(fmt::format("{}{}: creature \"{}\" has no known \"rare\"; it is left out", kTag, source, z->id));
        return nullptr;
    }
    z->rare = *rare;
    // Unlike the rarity, an absent kind is allowed and means Default; only unknown text rejects
    // the creature.
    std::optional<ZumbrelMutation> mutation = MutationFromName(json::ReadString(entry, "mutation", "Default"));
    if (!mutation) {
        engine::Log::Error(
            fmt::format("{}{}: creature \"{}\" has no known \"mutation\"; it is left out", kTag, source, z->id));
        return nullptr;
    }
    z->mutation = *mutation;
    z->zumbrelName = json::ReadString(entry, "name", z->id);
    z->icon = json::ReadString(entry, "icon", "");
    z->voiceClip = json::ReadString(entry, "voiceClip", "");
    z->cantSteal = json::ReadBool(entry, "cantSteal", false);
    z->isHard = json::ReadBool(entry, "isHard", false);
    // The chain stops at the first negative number, so a creature with several of them logs one
    // error.
    if (!ReadCount(entry, "price", z->price, source, z->id) || !ReadCount(entry, "income", z->income, source, z->id) ||
        !ReadCount(entry, "spawnChance", z->spawnChance, source, z->id) ||
        !ReadCount(entry, "incomeHardInHour", z->incomeHardInHour, source, z->id))
        return nullptr;
    return z;
}

void ReadRarityColors(const Json& root, ZumbrelCatalog& catalog, std::string_view source) {
    auto it = root.find("rarityColors");
    // Without a colour table the built-in colours stay, and no error is logged.
    if (it == root.end() || !it->is_object()) return;
    for (const auto& [name, value] : it->items()) {
        std::optional<RareType> rare = RareTypeFromName(name);
        float rgb[3] = {0, 0, 0};
        bool ok = rare && value.is_array() && value.size() == 3;
        // Each step runs only while ok holds, so an unknown rarity or a list of the wrong length
        // is never indexed.
        for (size_t i = 0; ok && i < 3; ++i) ok = json::TryGet(value[i], rgb[i]);
        if (!ok) {
            engine::Log::Error(fmt::format("{}{}: rarity colour \"{}\" is not a known rarity with [r, g, b]", kTag,
                                           source, name));
            continue;
        }
        // Stored only after all three numbers were read; a bad third number leaves the previous
        // colour whole. ok also guarantees that rare holds a value here.
        catalog.rareColors[size_t(*rare)] = engine::Color{rgb[0], rgb[1], rgb[2], 1};
    }
}

}  // namespace

ZumbrelCatalog ZumbrelCatalog::FromJson(const Json& root, std::string_view source) {
    ZumbrelCatalog catalog;
    if (!root.is_object()) {
        engine::Log::Error(fmt::format("{}{} is not a JSON object; the catalogue is empty", kTag, source));
        return catalog;
    }
    // Comes before the creature list is checked, so a file without that list still supplies its
    // colours.
    ReadRarityColors(root, catalog, source);
    auto creatures = root.find("creatures");
    if (creatures == root.end() || !creatures->is_array()) {
        engine::Log::Error(fmt::format("{}{} has no \"creatures\" list; the catalogue is empty", kTag, source));
        return catalog;
    }
    std::unordered_set<std::string> seen;
    size_t index = 0;
    for (const Json& entry : *creatures) {
        // The index advances for rejected entries too, so the number in an error is the zero-based
        // position in the file.
        std::shared_ptr<Zumbrel> z = ReadCreature(entry, index++, source);
        if (!z) continue;
        // Only accepted creatures reach this set: a broken "cat" does not block a valid "Cat"
        // further down. Between two valid ones the first wins.
        if (!seen.insert(LowerCase(z->id)).second) {
            engine::Log::Error(fmt::format("{}{}: creature id \"{}\" is used twice; the later one is left out", kTag,
                                           source, z->id));
            continue;
        }
        catalog.allZumbrels.push_back(z);
        // The market flag is read from the entry because the definition has no field for it. The
        // lists do not exclude each other: a Mutant with the flag set lands in all three.
        if (json::ReadBool(entry, "market", false)) catalog.zumbrels.push_back(z);
        if (z->mutation == ZumbrelMutation::Mutant || z->mutation == ZumbrelMutation::SuperMutants)
            catalog.Mutants_Zumbrels.push_back(z);
    }
    return catalog;
}

ZumbrelCatalog ZumbrelCatalog::Load(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(fmt::format("{}Cannot read {}; the catalogue is empty", kTag, file.string()));
        return {};
    }
    std::stringstream content;
    content << in.rdbuf();
    std::string error;
    std::optional<Json> root = json::Parse(content.str(), &error);
    if (!root) {
        engine::Log::Error(fmt::format("{}{} does not parse ({}); the catalogue is empty", kTag, file.string(), error));
        return {};
    }
    return FromJson(*root, file.string());
}

std::filesystem::path ZumbrelCatalog::DefaultFile() {
    return foundation::TextCatalog::DefaultDataDirectory() / "zumbrel" / "catalogue.json";
}

}  // namespace zumbrel
