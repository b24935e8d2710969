/*
 * Turns a creature catalogue's JSON into figure descriptions keyed by creature id.
 * LoadCreatureFigures reads and parses the file, ReadCreatureFigures walks its entries, and
 * FromJson checks one figure member by member through the small readers. A bad member rejects its
 * whole figure, but the remaining creatures are still read.
 */
#include "foundation/figures/CreatureFigureDescription.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace foundation {
namespace {

namespace json = engine::json;
using Json = json::Json;
using D = CreatureFigureDescription;

// Looks the member's text up in a table of names. An absent key succeeds and leaves `out` alone,
// which is how the default survives. The comparison is exact, so "Round" is refused where "round"
// passes.
template <class E, size_t N>
bool ReadChoice(const Json& figure, const char* key, const std::array<std::pair<const char*, E>, N>& names, E& out,
                std::string* error) {
    auto it = figure.find(key);
    if (it == figure.end()) return true;
    std::string text;
    if (json::TryGet(*it, text))
        for (const auto& [name, value] : names)
            if (text == name) {
                out = value;
                return true;
            }
    // A value that is not a string is printed as JSON: a body of 5 gives "unknown body '5'".
    if (error) *error = fmt::format("unknown {} '{}'", key, it->is_string() ? text : it->dump());
    return false;
}

bool ReadColour(const Json& figure, const char* key, engine::Color& out, std::string* error) {
    auto it = figure.find(key);
    if (it == figure.end()) return true;
    float rgb[3] = {0, 0, 0};
    bool ok = it->is_array() && it->size() == 3;
    // `ok` guards the index, so an array of the wrong length is never read, and the loop ends at
    // the first bad component: [0.9, 1.2, 0.3] stops at 1.2.
    for (size_t i = 0; ok && i < 3; ++i) ok = json::TryGet((*it)[i], rgb[i]) && rgb[i] >= 0 && rgb[i] <= 1;
    if (!ok) {
        if (error) *error = fmt::format("{} must be three numbers from 0 to 1", key);
        return false;
    }
    // Written only after all three components pass, so a refused colour leaves `out` as it was.
    // Alpha is fixed at 1.
    out = {rgb[0], rgb[1], rgb[2], 1};
    return true;
}

// Accepts only the listed numbers, not a range: legs 3 against {0, 2, 4} fails with "legs must be
// one of 0, 2, 4". An absent key keeps the default.
bool ReadWhole(const Json& figure, const char* key, int& out, std::initializer_list<int> allowed, std::string* error) {
    auto it = figure.find(key);
    if (it == figure.end()) return true;
    int32_t v = 0;
    if (json::TryGet(*it, v))
        for (int a : allowed)
            if (v == a) {
                out = v;
                return true;
            }
    if (error) {
        std::string list;
        for (int a : allowed) list += (list.empty() ? "" : ", ") + std::to_string(a);
        *error = fmt::format("{} must be one of {}", key, list);
    }
    return false;
}

}  // namespace

std::optional<CreatureFigureDescription> CreatureFigureDescription::FromJson(const Json& figure, std::string* error) {
    if (!figure.is_object()) {
        if (error) *error = "the figure is not an object";
        return std::nullopt;
    }
    // These tables are the only link between catalogue words and enum values; a new value needs a
    // row here, and the array size raised, before a catalogue can name it.
    static constexpr std::array<std::pair<const char*, Body>, 5> kBodies{
        {{"round", Body::Round}, {"egg", Body::Egg}, {"box", Body::Box}, {"long", Body::Long}, {"blob", Body::Blob}}};
    static constexpr std::array<std::pair<const char*, Head>, 3> kHeads{
        {{"round", Head::Round}, {"box", Head::Box}, {"none", Head::None}}};
    static constexpr std::array<std::pair<const char*, Ears>, 4> kEars{
        {{"none", Ears::None}, {"pointy", Ears::Pointy}, {"round", Ears::Round}, {"long", Ears::Long}}};
    static constexpr std::array<std::pair<const char*, Horns>, 3> kHorns{
        {{"none", Horns::None}, {"one", Horns::One}, {"two", Horns::Two}}};
    D d;
    // The chain stops at the first failure, so `error` names the first bad member in this order,
    // and the partly filled description is discarded.
    if (!ReadChoice(figure, "body", kBodies, d.body, error) || !ReadChoice(figure, "head", kHeads, d.head, error) ||
        !ReadChoice(figure, "ears", kEars, d.ears, error) || !ReadChoice(figure, "horns", kHorns, d.horns, error) ||
        !ReadWhole(figure, "eyes", d.eyes, {1, 2, 3}, error) || !ReadWhole(figure, "legs", d.legs, {0, 2, 4}, error) ||
        !ReadColour(figure, "color", d.color, error) || !ReadColour(figure, "accent", d.accent, error))
        return std::nullopt;
    if (auto it = figure.find("tail"); it != figure.end() && !json::TryGet(*it, d.tail)) {
        if (error) *error = "tail must be true or false";
        return std::nullopt;
    }
    if (auto it = figure.find("size"); it != figure.end()) {
        float size = 0;
        // The range is tested as a negated "inside", so a NaN, which fails both comparisons, would
        // be refused as well.
        if (!json::TryGet(*it, size) || !(size >= 0.4f && size <= 4.0f)) {
            if (error) *error = "size must be a number of metres from 0.4 to 4";
            return std::nullopt;
        }
        d.size = size;
    }
    return d;
}

std::unordered_map<std::string, CreatureFigureDescription> ReadCreatureFigures(const Json& catalogue,
                                                                               std::string_view source) {
    std::unordered_map<std::string, CreatureFigureDescription> figures;
    auto list = catalogue.find("creatures");
    // A catalogue without a "creatures" array gives an empty map and logs nothing.
    if (list == catalogue.end() || !list->is_array()) return figures;
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        std::string id = json::ReadString(entry, "id", "");
        auto figure = entry.find("figure");
        // Without an id there is no key to store the figure under, so such an entry is skipped
        // before its figure is checked.
        if (id.empty() || figure == entry.end()) continue;
        std::string error;
        // emplace does not overwrite: when two entries share an id, the first valid figure stays.
        if (auto d = CreatureFigureDescription::FromJson(*figure, &error))
            figures.emplace(id, *d);
        else
            engine::Log::Error(fmt::format("[Figures] {}: creature \"{}\" has a bad figure ({}); it is drawn plain",
                                           source, id, error));
    }
    return figures;
}

std::unordered_map<std::string, CreatureFigureDescription> LoadCreatureFigures(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("[Figures] cannot read " + file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<Json> root = json::Parse(text.str(), &error);
    if (!root) {
        engine::Log::Error(fmt::format("[Figures] {} does not parse: {}", file.string(), error));
        return {};
    }
    // Only the file's name is passed on, as the label in messages about bad figures.
    return ReadCreatureFigures(*root, file.filename().string());
}

}  // namespace foundation
