/*
 * Turns JSON data into the mode's index categories, rebirth levels and event presets. Each Load
 * function reads a file and passes the parsed root to its FromJson partner, which finds the list
 * and checks it entry by entry. A bad entry is logged and dropped, or keeps its empty slot in the
 * index, so the rest still loads; an unreadable file or a missing list gives an empty result. Ids
 * are resolved to pointers during reading, so the creature catalogue must be filled before the
 * index and the levels are read, and the items before the levels.
 */
#include "zumbrel_mode/progression/ProgressionData.h"

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/texts/TextCatalog.h"

namespace zumbrel {
namespace {

using engine::json::Json;
namespace json = engine::json;

constexpr const char* kTag = "[Progression] ";

std::optional<Json> ReadFile(const std::filesystem::path& file) { return json::ReadFile(file, kTag); }

// The list under `key`, or none with an error.
const Json* List(const Json& root, const char* key, std::string_view source) {
    // The returned pointer refers into `root`, so it may be used only while `root` lives.
    if (root.is_object())
        if (auto it = root.find(key); it != root.end() && it->is_array()) return &*it;
    engine::Log::Error(fmt::format("{}{} has no \"{}\" list", kTag, source, key));
    return nullptr;
}

// Accepts exactly three numbers and sets alpha to 1. A list such as [1, 0.5], or one with an
// element that is not a number, yields nothing, which leaves the fallback colour to the caller.
// The components get no range test.
std::optional<engine::Color> ReadColor(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() != 3) return std::nullopt;
    float rgb[3];
    for (size_t i = 0; i < 3; ++i)
        if (!json::TryGet((*it)[i], rgb[i])) return std::nullopt;
    return engine::Color{rgb[0], rgb[1], rgb[2], 1};
}

// An object counts as found even when languages are missing from it: {"en": "Candy"} gives a value
// whose Russian and Turkish texts are empty. Only a missing key or a value that is not an object
// yields nothing.
std::optional<foundation::LanguageDirectory> ReadTexts(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_object()) return std::nullopt;
    return foundation::LanguageDirectory{json::ReadString(*it, "ru", ""), json::ReadString(*it, "en", ""),
                                         json::ReadString(*it, "tr", "")};
}

// Null entries in the catalogue are skipped, and when two creatures share an id the first one
// wins.
ZumbrelPtr FindCreature(const std::vector<ZumbrelPtr>& catalogue, std::string_view id) {
    for (const ZumbrelPtr& z : catalogue)
        if (z && z->id == id) return z;
    return nullptr;
}

// The creatures named by the id list `key` of an entry; ids naming none are reported and left out.
std::vector<ZumbrelPtr> ReadCreatures(const Json& entry, const char* key, const std::vector<ZumbrelPtr>& catalogue,
                                      const std::string& where) {
    std::vector<ZumbrelPtr> out;
    auto it = entry.find(key);
    // A missing key simply means no creatures and is not logged; a key holding something other
    // than a list is.
    if (it == entry.end()) return out;
    if (!it->is_array()) {
        engine::Log::Error(fmt::format("{}{}: \"{}\" is not a list; it is left out", kTag, where, key));
        return out;
    }
    for (const Json& value : *it) {
        std::string id;
        // A value that cannot be read as text ends up null just like an unknown id, so one error
        // covers both, and dump() shows the value as it stood in the data.
        ZumbrelPtr z = json::TryGet(value, id) ? FindCreature(catalogue, id) : nullptr;
        if (!z) {
            engine::Log::Error(fmt::format("{}{}: \"{}\" names no creature ({}); it is left out", kTag, where, key,
                                           value.dump()));
            continue;
        }
        // Order and repeats are kept: an id listed twice gives two entries.
        out.push_back(std::move(z));
    }
    return out;
}

// A missing key reads as 0 and passes. `out` is written before the test, so after a false return
// it holds the negative number and the caller must drop the whole entry.
bool ReadNonNegative(const Json& entry, const char* key, int32_t& out, const std::string& where) {
    out = json::ReadInt(entry, key, 0);
    if (out >= 0) return true;
    engine::Log::Error(fmt::format("{}{} has a negative \"{}\"; it is left out", kTag, where, key));
    return false;
}

// Tries each value from 0 to Candy against WorldEventName, so names are spelled in one place. This
// relies on Candy being the last value and on there being no gaps; a type added after Candy would
// not be recognised until the bound is moved.
std::optional<WorldEventType> EventTypeFromName(std::string_view name) {
    for (int i = 0; i <= int(WorldEventType::Candy); ++i)
        if (name == WorldEventName(WorldEventType(i))) return WorldEventType(i);
    return std::nullopt;
}

}  // namespace

// Only builds the path; whether the file exists shows when it is read.
std::filesystem::path ProgressionData::DataFile(std::string_view name) {
    return foundation::TextCatalog::DefaultDataDirectory() / "zumbrel" / std::string(name);
}

// ---- the index --------------------------------------------------------------------------------------

IndexCategories ProgressionData::IndexFromJson(const Json& root, std::string_view source,
                                               const std::vector<ZumbrelPtr>& catalogue) {
    IndexCategories out;
    const Json* list = List(root, "categories", source);
    if (!list) return out;
    // A wrong count is reported but does not stop the reading: surplus entries are ignored by the
    // loop bound, and categories without an entry keep their defaults.
    if (list->size() != size_t(ZumbrelIndex::kCategoryCount))
        engine::Log::Error(fmt::format("{}{} lists {} categories instead of {}", kTag, source, list->size(),
                                       ZumbrelIndex::kCategoryCount));
    // The position in the list is the category's number. That is why a bad entry leaves its own
    // slot empty instead of moving the later ones up.
    for (size_t i = 0; i < list->size() && i < size_t(ZumbrelIndex::kCategoryCount); ++i) {
        const Json& entry = (*list)[i];
        std::string where = fmt::format("{}: category #{}", source, i);
        if (!entry.is_object()) {
            engine::Log::Error(fmt::format("{}{} is not an object; it is left empty", kTag, where));
            continue;
        }
        if (auto names = ReadTexts(entry, "name"))
            out.names[i] = *names;
        else
            engine::Log::Error(fmt::format("{}{} has no \"name\" texts", kTag, where));
        // A missing or malformed colour falls back to white without a log line, unlike a missing
        // name.
        out.colors[i] = ReadColor(entry, "color").value_or(engine::Color::White());
        // Category 0 takes no creatures from the data; a "creatures" list written there is not
        // read.
        if (i > 0) out.creatures[i] = ReadCreatures(entry, "creatures", catalogue, where);
    }
    return out;
}

IndexCategories ProgressionData::LoadIndex(const std::filesystem::path& file, const std::vector<ZumbrelPtr>& catalogue) {
    std::optional<Json> root = ReadFile(file);
    return root ? IndexFromJson(*root, file.string(), catalogue) : IndexCategories{};
}

// ---- rebirth ----------------------------------------------------------------------------------------

std::vector<RebirthLevel> ProgressionData::RebirthFromJson(const Json& root, std::string_view source,
                                                           const std::vector<ZumbrelPtr>& catalogue,
                                                           const std::vector<ItemPtr>& items) {
    std::vector<RebirthLevel> out;
    const Json* list = List(root, "levels", source);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        std::string where = fmt::format("{}: level #{}", source, i);
        RebirthLevel level;
        // The tests depend on their order: the entry must be an object before a key is looked up
        // in it, and the key must exist before its value is read.
        if (!entry.is_object() || !entry.contains("level") || !json::TryGet(entry["level"], level.level)) {
            engine::Log::Error(
                fmt::format("{}{} is not an object with a whole-number \"level\"; it is left out", kTag, where));
            continue;
        }
        // The track finds the saved level by its number and saves the last number + 1 once every
        // level is done, so the numbers must rise and leave room after the last.
        if (!out.empty() && level.level <= out.back().level) {
            engine::Log::Error(fmt::format("{}{}: \"level\" {} does not come after level {}; it is left out", kTag,
                                           where, level.level, out.back().level));
            continue;
        }
        if (level.level == std::numeric_limits<int32_t>::max()) {
            engine::Log::Error(fmt::format("{}{}: \"level\" {} leaves no number for after the last level; it is left out",
                                           kTag, where, level.level));
            continue;
        }
        level.multiplierMoney = json::ReadFloat(entry, "multiplierMoney", 0);
        level.addNewFloor = json::ReadBool(entry, "addNewFloor", false);
        // One negative amount drops the whole level. The chain stops at the first failure, so with
        // "addMoney" -5 and "needMoney" -1 only "addMoney" is reported.
        if (!ReadNonNegative(entry, "addMoney", level.addMoney, where) ||
            !ReadNonNegative(entry, "addLaserWallTime", level.addLaserWallTime, where) ||
            !ReadNonNegative(entry, "needMoney", level.needMoney, where))
            continue;
        // Unknown ids are left out but the level stays, so a level naming two creatures, one of
        // them unknown, ends up needing just the other.
        level.needZumbrels = ReadCreatures(entry, "needZumbrels", catalogue, where);
        // A "giveItem" that is missing or not a list means no items and is not logged, whereas a
        // creature list of the wrong kind is.
        if (auto given = entry.find("giveItem"); given != entry.end() && given->is_array()) {
            for (const Json& value : *given) {
                std::string id;
                ItemPtr item;
                // The search runs to the end, so among items sharing an id the last one wins, the
                // opposite of FindCreature.
                if (json::TryGet(value, id))
                    for (const ItemPtr& known : items)
                        if (known && known->id == id) item = known;
                if (!item) {
                    engine::Log::Error(fmt::format("{}{}: \"giveItem\" names no item ({}); it is left out", kTag, where,
                                                   value.dump()));
                    continue;
                }
                level.giveItem.push_back(item);
            }
        }
        // Added only after the checks that can drop a level, so out.back() in the order test is
        // always an accepted level.
        out.push_back(std::move(level));
    }
    return out;
}

std::vector<RebirthLevel> ProgressionData::LoadRebirthLevels(const std::filesystem::path& file,
                                                             const std::vector<ZumbrelPtr>& catalogue,
                                                             const std::vector<ItemPtr>& items) {
    std::optional<Json> root = ReadFile(file);
    return root ? RebirthFromJson(*root, file.string(), catalogue, items) : std::vector<RebirthLevel>{};
}

// ---- events -----------------------------------------------------------------------------------------

std::vector<WorldEventData> ProgressionData::EventsFromJson(const Json& root, std::string_view source) {
    std::vector<WorldEventData> out;
    const Json* list = List(root, "events", source);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        std::string where = fmt::format("{}: event #{}", source, i);
        // ReadString is called only on an object; an entry of another kind gets no type and shares
        // the error for an unknown one.
        std::optional<WorldEventType> type =
            entry.is_object() ? EventTypeFromName(json::ReadString(entry, "type", "")) : std::nullopt;
        if (!type) {
            engine::Log::Error(fmt::format("{}{} has no known \"type\"; it is left out", kTag, where));
            continue;
        }
        WorldEventData preset;
        preset.type = *type;
        preset.eventName = ReadTexts(entry, "name").value_or(foundation::LanguageDirectory{});
        // The fallback is the preset's own default, so a colour that is missing or malformed
        // leaves the field as WorldEventData sets it. The density and intensity below work the
        // same way.
        preset.eventNameColor = ReadColor(entry, "nameColor").value_or(preset.eventNameColor);
        preset.skyColor = ReadColor(entry, "skyColor").value_or(preset.skyColor);
        preset.fogColor = ReadColor(entry, "fogColor").value_or(preset.fogColor);
        preset.lightColor = ReadColor(entry, "lightColor").value_or(preset.lightColor);
        preset.fogDensity = json::ReadFloat(entry, "fogDensity", preset.fogDensity);
        preset.lightIntensity = json::ReadFloat(entry, "lightIntensity", preset.lightIntensity);
        // The fallback here is 0, not the default of WorldEventData, so a preset without "minutes"
        // gets a duration of 0.
        preset.eventDurationMinutes = json::ReadFloat(entry, "minutes", 0);
        // One value that is not finite drops the whole preset. Sign and size are not tested and
        // pass through as read.
        if (!std::isfinite(preset.eventDurationMinutes) || !std::isfinite(preset.fogDensity) ||
            !std::isfinite(preset.lightIntensity)) {
            engine::Log::Error(fmt::format("{}{} has a number that is not finite; it is left out", kTag, where));
            continue;
        }
        out.push_back(std::move(preset));
    }
    return out;
}

std::vector<WorldEventData> ProgressionData::LoadEventPresets(const std::filesystem::path& file) {
    // The path goes along as the source name, so errors about single entries say which file they
    // are in.
    std::optional<Json> root = ReadFile(file);
    return root ? EventsFromJson(*root, file.string()) : std::vector<WorldEventData>{};
}

}  // namespace zumbrel
