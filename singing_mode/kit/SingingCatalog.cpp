/*
 * Turns four parsed JSON roots into templates, drop tables and style rows. Load parses the files
 * and passes pointers to FromJson, which runs one reader per root over a single catalogue. Later
 * readers resolve ids through Creature and Egg, so a table row can only name a template that an
 * earlier reader accepted. Those lookups hand out the catalogue's own template objects, not
 * copies. A failing row is logged and left out while its neighbours stay.
 */
#include "singing_mode/kit/SingingCatalog.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace singing {
namespace {

using engine::json::Json;
namespace json = engine::json;
constexpr const char* kTag = "[SingingCatalog] ";

std::optional<Json> ReadFile(const std::filesystem::path& file) { return json::ReadFile(file, kTag); }

void Bad(const std::string& source, const std::string& what) {
    engine::Log::Error(fmt::format("{}{}: {}; the row is skipped", kTag, source, what));
}

// Accepts exactly three numbers from 0 to 1 and sets alpha to 1: [1, 0.5, 0] becomes (1, 0.5, 0,
// 1), while [255, 0, 0] is refused. `out` is written only after all three pass, so a refused
// colour leaves the caller's value as it was.
bool ReadColor(const Json& value, engine::Color& out) {
    if (!value.is_array() || value.size() != 3) return false;
    float rgb[3];
    for (size_t i = 0; i < 3; ++i)
        if (!json::TryGet(value[i], rgb[i]) || rgb[i] < 0 || rgb[i] > 1) return false;
    out = {rgb[0], rgb[1], rgb[2], 1};
    return true;
}

// [[name, weight], ...] rows of a rarity or variant table.
template <class Row, class Parse>
std::vector<Row> ReadNamedRows(const Json& rows, const std::string& source, Parse parse) {
    // `parse` must return something that tests false for an unknown name and otherwise
    // dereferences to the value, as Row is built from that value and then the weight. Weights are
    // kept as written, not scaled to a sum: 3 and 1 stay 3 and 1.
    std::vector<Row> out;
    if (!rows.is_array()) return out;
    for (const Json& row : rows) {
        std::string name;
        float weight = 0;
        // The shape and size tests come first, so row[0] and row[1] are read only when both exist.
        if (!row.is_array() || row.size() != 2 || !json::TryGet(row[0], name) || !json::TryGet(row[1], weight)) {
            Bad(source, "a table row is not [name, weight]");
            continue;
        }
        auto value = parse(name);
        // A weight of 0 is accepted and its row stays in the table; only a negative one is
        // refused.
        if (!value || weight < 0) {
            Bad(source, fmt::format("bad table row [\"{}\", {}]", name, weight));
            continue;
        }
        out.push_back({*value, weight});
    }
    return out;
}

// [[id, weight], ...] rows of a template table.
template <class Find>
std::vector<ItemDropChance> ReadItemRows(const Json& rows, const std::string& source, Find find) {
    // An id listed twice gives two entries, since rows are neither merged nor compared. A `rows`
    // value that is not an array gives an empty table without a message.
    std::vector<ItemDropChance> out;
    if (!rows.is_array()) return out;
    for (const Json& row : rows) {
        int32_t id = 0;
        float weight = 0;
        if (!row.is_array() || row.size() != 2 || !json::TryGet(row[0], id) || !json::TryGet(row[1], weight) || weight < 0) {
            Bad(source, "a template row is not [id, weight ≥ 0]");
            continue;
        }
        // `find` searches what the catalogue holds at this moment, so a template whose own row was
        // skipped counts as unknown here too.
        std::shared_ptr<const ItemTemplate> item = find(id);
        if (!item) {
            Bad(source, fmt::format("no template has id {}", id));
            continue;
        }
        out.push_back({item, weight});
    }
    return out;
}

// Each key is four numbers, kept in file order. Bad keys drop out one by one, and the straight
// line from (0, 0) to (1, 1) is used only when none is left: one good key out of three still makes
// a one-key curve. A null value, which ReadEggs passes for an absent curve, takes the same
// fallback silently.
engine::AnimationCurve ReadCurve(const Json& keys, const std::string& source) {
    std::vector<engine::Keyframe> out;
    if (keys.is_array())
        for (const Json& k : keys) {
            engine::Keyframe key;
            if (!k.is_array() || k.size() != 4 || !json::TryGet(k[0], key.time) || !json::TryGet(k[1], key.value) ||
                !json::TryGet(k[2], key.inTangent) || !json::TryGet(k[3], key.outTangent)) {
                Bad(source, "a curve key is not [time, value, in, out]");
                continue;
            }
            out.push_back(key);
        }
    if (out.empty()) return engine::AnimationCurve::Linear(0, 0, 1, 1);
    return engine::AnimationCurve(std::move(out));
}

// A creature joins the list only after its required fields pass, so each one added here has a
// positive id not used before, a name, a known rarity, and an income and price of 0 or more.
// Colours and figure are optional, and a bad one does not cost the creature its place.
void ReadCreatures(SingingCatalog& c, const Json& root, const std::string& source) {
    const Json* rows = root.contains("creatures") ? &root["creatures"] : nullptr;
    if (!rows || !rows->is_array()) {
        engine::Log::Error(fmt::format("{}{} has no \"creatures\" array", kTag, source));
        return;
    }
    for (const Json& row : *rows) {
        auto t = std::make_shared<CreatureTemplate>();
        int32_t id = json::ReadInt(row, "id", 0);
        std::string name = json::ReadString(row, "name", "");
        if (id <= 0 || name.empty()) {
            Bad(source, "a creature needs a positive \"id\" and a \"name\"");
            continue;
        }
        // The first accepted row keeps the id. A row refused earlier never entered the list, so it
        // does not block a later row with the same id.
        if (c.Creature(id)) {
            Bad(source, fmt::format("creature id {} is listed twice", id));
            continue;
        }
        auto rarity = ParseRarity(json::ReadString(row, "rarity", "Common"));
        t->data.Id = id;
        // The fallback of -1 makes an absent income or price fail the same test as a negative one,
        // while an explicit 0 passes.
        t->data.Income = json::ReadInt(row, "income", -1);
        t->price = json::ReadInt(row, "price", -1);
        if (!rarity || t->data.Income < 0 || t->price < 0) {
            Bad(source, fmt::format("creature {} needs a known rarity, an income and a price of 0 or more", name));
            continue;
        }
        t->rarity = *rarity;
        t->data.Rarity = *rarity;
        t->itemName = name;
        t->icon = json::ReadString(row, "icon", "");
        t->displayOffset = {0, 0.6f, 0};
        // The variant's enum value is the index into variantColors, so the array must have a slot
        // for every variant ParseVariant can return. An unknown variant name or a bad colour is
        // passed over without a message, and that slot keeps its default.
        if (row.contains("variantColors") && row["variantColors"].is_object())
            for (const auto& [variantName, color] : row["variantColors"].items()) {
                auto v = ParseVariant(variantName);
                engine::Color rgb;
                if (v && ReadColor(color, rgb)) t->variantColors[size_t(*v)] = rgb;
            }
        // A figure that fails to parse is logged but the creature is still added with a null
        // figure, so code that uses the figure has to allow for none.
        if (row.contains("figure")) {
            std::string error;
            t->figure = foundation::CreatureFigureDescription::FromJson(row["figure"], &error);
            if (!t->figure) engine::Log::Error(fmt::format("{}{}: creature {} has a bad figure ({})", kTag, source, name, error));
        }
        c.creatures.push_back(t);
    }
}

// Checks run before the optional parts are read, so a refused egg never has its hatch table parsed
// or complained about. The hatch table needs the creatures to be in the catalogue already.
void ReadEggs(SingingCatalog& c, const Json& root, const std::string& source) {
    const Json* rows = root.contains("eggs") ? &root["eggs"] : nullptr;
    if (!rows || !rows->is_array()) {
        engine::Log::Error(fmt::format("{}{} has no \"eggs\" array", kTag, source));
        return;
    }
    // Widens the pointer to the base template type that drop tables use; a null result stays null
    // and marks the id as unknown.
    auto findCreature = [&](int id) { return std::shared_ptr<const ItemTemplate>(c.Creature(id)); };
    for (const Json& row : *rows) {
        auto t = std::make_shared<EggTemplate>();
        int32_t id = json::ReadInt(row, "id", 0);
        std::string name = json::ReadString(row, "name", "");
        auto type = ParseEggType(json::ReadString(row, "type", ""));
        // An absent rarity or variant falls back to the name given here, but a name the parser
        // does not know refuses the whole egg.
        auto rarity = ParseRarity(json::ReadString(row, "rarity", "Common"));
        auto variant = ParseVariant(json::ReadString(row, "variant", "Default"));
        t->price = json::ReadInt(row, "price", -1);
        t->data.OpenPrice = json::ReadInt(row, "openPrice", -1);
        t->data.SpawnTimer = json::ReadFloat(row, "spawnTimer", -1);
        if (id <= 0 || name.empty() || !type || !rarity || !variant) {
            Bad(source, fmt::format("egg \"{}\" needs a positive id, a name and a known type, rarity and variant", name));
            continue;
        }
        if (c.Egg(id)) {
            Bad(source, fmt::format("egg id {} is listed twice", id));
            continue;
        }
        // Written as a negated comparison, the timer test refuses 0, negative values and NaN
        // alike. Prices may be 0.
        if (t->price < 0 || t->data.OpenPrice < 0 || !(t->data.SpawnTimer > 0)) {
            Bad(source, fmt::format("egg {} needs prices of 0 or more and a positive spawnTimer", name));
            continue;
        }
        t->data.Id = id;
        t->data.EggType = *type;
        t->data.Rarity = *rarity;
        t->data.Variant = *variant;
        t->itemName = name;
        t->icon = json::ReadString(row, "icon", "");
        t->displayOffset = {0, 0.9f, 0};
        // The result is ignored on purpose of the fallback: a bad colour leaves the egg's default
        // shell colour in place.
        if (row.contains("color")) ReadColor(row["color"], t->shellColor);
        auto table = std::make_shared<SpawnerConfig>();
        if (row.contains("hatch")) {
            const Json& hatch = row["hatch"];
            // Adds the egg's name to the source, so a bad hatch row can be traced to its egg and
            // not just to the file.
            std::string where = fmt::format("{} (egg {})", source, name);
            if (hatch.contains("creatures")) table->items = ReadItemRows(hatch["creatures"], where, findCreature);
            if (hatch.contains("rarities")) table->rarityChances = ReadNamedRows<RarityDropChance>(hatch["rarities"], where, ParseRarity);
            if (hatch.contains("variants")) table->variantChances = ReadNamedRows<VariantDropChance>(hatch["variants"], where, ParseVariant);
        }
        // Only a warning: the egg is still added, with a table that has no items. Missing rarity
        // or variant rows bring no message.
        if (table->items.empty()) engine::Log::Warning(fmt::format("{}{}: egg {} hatches into nothing", kTag, source, name));
        t->hatchTable = table;
        t->sizeCurve = ReadCurve(row.contains("sizeCurve") ? row["sizeCurve"] : Json(), source);
        t->chanceMultiplier = json::ReadFloat(row, "chanceMultiplier", 1);
        c.eggs.push_back(t);
    }
}

// `belt` is a member of the same catalogue as `c`, which is used only to look up eggs. The current
// settings serve as fallbacks, so a row holding just a speed of 4 keeps the spawn rate of 3. A
// table that is present replaces the old one entirely, even if all its rows are refused and it
// ends up empty.
void ReadBelt(BeltSettings& belt, const SingingCatalog& c, const Json& row, const std::string& source) {
    belt.spawnRate = json::ReadFloat(row, "spawnRate", belt.spawnRate);
    belt.speed = json::ReadFloat(row, "speed", belt.speed);
    // The rate is a number of seconds between eggs, so zero or less cannot be used and becomes 3.
    if (!(belt.spawnRate > 0)) belt.spawnRate = 3;
    auto findEgg = [&](int id) { return std::shared_ptr<const ItemTemplate>(c.Egg(id)); };
    if (row.contains("eggs")) belt.config->items = ReadItemRows(row["eggs"], source, findEgg);
    if (row.contains("rarities")) belt.config->rarityChances = ReadNamedRows<RarityDropChance>(row["rarities"], source, ParseRarity);
    if (row.contains("variants")) belt.config->variantChances = ReadNamedRows<VariantDropChance>(row["variants"], source, ParseVariant);
}

// Each of the three sections is optional, and an absent one leaves its defaults without a message.
// Belts look up eggs and the garden looks up creatures, so both lists must be filled first.
void ReadSpawners(SingingCatalog& c, const Json& root, const std::string& source) {
    if (!root.contains("spawners") || !root["spawners"].is_object()) {
        engine::Log::Error(fmt::format("{}{} has no \"spawners\" object", kTag, source));
        return;
    }
    const Json& s = root["spawners"];
    if (s.contains("ownBelt")) ReadBelt(c.ownBelt, c, s["ownBelt"], source + " ownBelt");
    if (s.contains("rivalBelt")) ReadBelt(c.rivalBelt, c, s["rivalBelt"], source + " rivalBelt");
    if (s.contains("rivalGarden")) {
        const Json& g = s["rivalGarden"];
        std::string where = source + " rivalGarden";
        // A negative count is raised to 0, so -2 gives an empty garden, while an absent count
        // keeps the default of 6.
        c.rivalGarden.itemsCount = std::max(0, json::ReadInt(g, "itemsCount", c.rivalGarden.itemsCount));
        c.rivalGarden.chanceMultiplier = json::ReadFloat(g, "chanceMultiplier", 1);
        auto findCreature = [&](int id) { return std::shared_ptr<const ItemTemplate>(c.Creature(id)); };
        if (g.contains("creatures")) c.rivalGarden.config->items = ReadItemRows(g["creatures"], where, findCreature);
        if (g.contains("rarities")) c.rivalGarden.config->rarityChances = ReadNamedRows<RarityDropChance>(g["rarities"], where, ParseRarity);
        if (g.contains("variants")) c.rivalGarden.config->variantChances = ReadNamedRows<VariantDropChance>(g["variants"], where, ParseVariant);
        if (g.contains("sizeCurve")) c.rivalGarden.sizeCurve = ReadCurve(g["sizeCurve"], where);
    }
}

void ReadStyles(SingingCatalog& c, const Json& root, const std::string& source) {
    if (!root.contains("styles") || !root["styles"].is_object()) {
        engine::Log::Error(fmt::format("{}{} has no \"styles\" object", kTag, source));
        return;
    }
    // The object's key is the style's name, and its value must be exactly two strings.
    for (const auto& [name, pair] : root["styles"].items()) {
        std::string opening, closing;
        if (!pair.is_array() || pair.size() != 2 || !json::TryGet(pair[0], opening) || !json::TryGet(pair[1], closing)) {
            Bad(source, fmt::format("style {} is not [opening, closing]", name));
            continue;
        }
        c.styles.push_back({name, opening, closing});
    }
}

}  // namespace

// A linear search that returns null for an id not in the list. The readers use that null both
// ways: as a free id when adding a template and as an unknown id when filling a table.
std::shared_ptr<EggTemplate> SingingCatalog::Egg(int id) const {
    for (const auto& e : eggs)
        if (e->data.Id == id) return e;
    return nullptr;
}

std::shared_ptr<CreatureTemplate> SingingCatalog::Creature(int id) const {
    for (const auto& z : creatures)
        if (z->data.Id == id) return z;
    return nullptr;
}

SingingCatalog SingingCatalog::Load(const std::filesystem::path& folder) {
    auto read = [&](const char* file) { return ReadFile(folder / file); };
    std::optional<Json> creatures = read("creatures.json"), eggs = read("eggs.json"), spawners = read("spawners.json"),
                        styles = read("styles.json");
    // Turns an empty optional into a null pointer. The pointers refer to the locals above, which
    // live until FromJson has returned.
    auto at = [](const std::optional<Json>& root) { return root ? &*root : nullptr; };
    return FromJson({at(creatures), at(eggs), at(spawners), at(styles)}, folder);
}

SingingCatalog SingingCatalog::FromJson(const Roots& roots, const std::filesystem::path& folder) {
    SingingCatalog c;
    // A null root is skipped silently, and one that is not an object is logged. In both cases the
    // other parts are still read. `folder` serves only to name the file in messages; nothing is
    // opened here.
    auto fill = [&](const Json* root, const char* file, void (*read)(SingingCatalog&, const Json&, const std::string&)) {
        if (!root) return;
        if (root->is_object())
            read(c, *root, (folder / file).string());
        else
            engine::Log::Error(fmt::format("{}{} is not a JSON object; its part stays empty", kTag, (folder / file).string()));
    };
    // Eggs hatch into creatures and belts carry eggs, so the creatures come first.
    fill(roots.creatures, "creatures.json", ReadCreatures);
    fill(roots.eggs, "eggs.json", ReadEggs);
    fill(roots.spawners, "spawners.json", ReadSpawners);
    fill(roots.styles, "styles.json", ReadStyles);
    return c;
}

std::filesystem::path SingingCatalog::DefaultFolder() { return foundation::TextCatalog::DefaultDataDirectory() / "singing"; }

}  // namespace singing
