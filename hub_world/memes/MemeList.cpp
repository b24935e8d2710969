/*
 * Turns JSON, from a file or from text, into the hub's meme list, and does not throw away the
 * whole list for one bad entry. Both ways of loading end in the same conversion, which checks the
 * root, then the reward fields, then the entries one by one. Text that does not parse, or a root
 * without a memes array, gives an empty list, so callers get a usable value either way.
 */
#include "hub_world/memes/MemeList.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace hub {
namespace {

// The target is written only after all three texts have proved to be strings, so a partial object
// leaves it as it was.
bool ReadTriple(const engine::json::Json& value, foundation::LanguageDirectory& out) {
    if (!value.is_object()) return false;
    for (const char* key : {"ru", "en", "tr"})
        if (!value.contains(key) || !value[key].is_string()) return false;
    out = {value["ru"].get<std::string>(), value["en"].get<std::string>(), value["tr"].get<std::string>()};
    return true;
}

// The three numbers are gathered in a local array first, so a failure at the third does not leave
// a half-written position. An array of two or four numbers is refused by its size.
bool ReadPosition(const engine::json::Json& value, engine::Vector3& out) {
    // Numbers beyond the float range are refused, not read as infinity.
    float xyz[3];
    if (!value.is_array() || value.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i)
        if (!engine::json::TryGet(value[i], xyz[i])) return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

MemeList FromJson(const engine::json::Json& root, std::string_view sourceName) {
    MemeList list;
    if (!root.is_object() || !root.contains("memes") || !root["memes"].is_array()) {
        engine::Log::Error(fmt::format("Meme list {}: no \"memes\" array; no memes", sourceName));
        return list;
    }
    // A missing cloth id or message is no reason to drop the memes: reading goes on with the
    // defaults.
    list.rewardCloth = engine::json::ReadInt(root, "rewardCloth", 0);
    if (root.contains("rewardMessage") && !ReadTriple(root["rewardMessage"], list.rewardMessage))
        engine::Log::Error(fmt::format("Meme list {}: \"rewardMessage\" needs ru, en and tr texts", sourceName));
    const auto& memes = root["memes"];
    for (size_t i = 0; i < memes.size(); ++i) {
        const auto& entry = memes[i];
        MemeEntry meme;
        // The order of the tests matters: each key is looked up only once the entry is known to be
        // an object holding it. An id of 2.5 is refused here, not rounded.
        bool ok = entry.is_object() && entry.contains("id") && entry["id"].is_number_integer() &&
                  engine::json::TryGet(entry["id"], meme.id) && entry.contains("name") &&
                  entry["name"].is_string() && entry.contains("position") && ReadPosition(entry["position"], meme.position);
        if (!ok) {
            engine::Log::Error(fmt::format("Meme list {}: entry {} is broken (id, name and position are needed); left out",
                                           sourceName, i));
            continue;
        }
        meme.name = entry["name"].get<std::string>();
        meme.isActive = engine::json::ReadBool(entry, "isActive", false);
        // The first entry with an id wins: ids 1, 2, 1 keep entries 0 and 1 and report entry 2.
        if (std::any_of(list.memes.begin(), list.memes.end(), [&](const MemeEntry& m) { return m.id == meme.id; })) {
            engine::Log::Error(fmt::format("Meme list {}: entry {} repeats the id {}; left out", sourceName, i, meme.id));
            continue;
        }
        list.memes.push_back(std::move(meme));
    }
    return list;
}

}  // namespace

MemeList MemeList::LoadText(std::string_view json, std::string_view sourceName) {
    std::string error;
    std::optional<engine::json::Json> root = engine::json::Parse(json, &error);
    if (!root) {
        engine::Log::Error(fmt::format("Meme list {} does not parse ({}); no memes", sourceName, error));
        return {};
    }
    return FromJson(*root, sourceName);
}

MemeList MemeList::Load(const std::filesystem::path& file) {
    std::optional<engine::json::Json> root = engine::json::ReadFile(file, "Meme list");
    return root ? FromJson(*root, file.string()) : MemeList{};
}

MemeList MemeList::LoadDefault() { return Load(foundation::TextCatalog::DefaultDataDirectory() / "hub" / "memes.json"); }

}  // namespace hub
