/*
 * Turns a JSON list of ids into creature definitions, in the order of the file. Load reads and
 * parses, then passes the root to FromJson, which can equally take JSON already in memory; there
 * `file` serves only to name the source in messages. A failure of the whole file ends the load,
 * while a bad entry costs only itself.
 */
#include "zumbrel_mode/competition/UnlockTrack.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/texts/TextCatalog.h"

namespace zumbrel {
namespace {

constexpr const char* kTag = "[UnlockTrack] ";

}  // namespace

std::vector<ZumbrelPtr> UnlockTrack::Load(const std::filesystem::path& file, const std::vector<ZumbrelPtr>& catalogue) {
    std::optional<engine::json::Json> root = engine::json::ReadFile(file, kTag);
    if (!root) {
        engine::Log::Error(fmt::format("{}No unlock track: {} could not be read", kTag, file.string()));
        return {};
    }
    return FromJson(*root, file, catalogue);
}

std::vector<ZumbrelPtr> UnlockTrack::FromJson(const engine::json::Json& root, const std::filesystem::path& file,
                                              const std::vector<ZumbrelPtr>& catalogue) {
    // Points into `root` rather than copying, so it is valid only as long as `root` is. It stays
    // null for a root that is no object, a missing key or a value that is no array.
    const engine::json::Json* list = nullptr;
    if (root.is_object()) {
        auto it = root.find("track");
        if (it != root.end() && it->is_array()) list = &*it;
    }
    if (!list) {
        engine::Log::Error(fmt::format("{}{} holds no \"track\" list of creature ids; the track is empty", kTag,
                                       file.string()));
        return {};
    }
    std::vector<ZumbrelPtr> track;
    // The index reported counts from 0 over the file's list, entries left off included.
    for (size_t i = 0; i < list->size(); ++i) {
        std::string id;
        if (!engine::json::TryGet((*list)[i], id) || id.empty()) {
            engine::Log::Error(fmt::format("{}{}: entry {} is not a creature id; left off the track", kTag,
                                           file.string(), i));
            continue;
        }
        // The first catalogue match wins; null catalogue entries are passed over.
        ZumbrelPtr definition;
        for (const ZumbrelPtr& z : catalogue)
            if (z && z->id == id) {
                definition = z;
                break;
            }
        if (!definition) {
            engine::Log::Error(fmt::format("{}{}: the catalogue has no creature \"{}\"; left off the track", kTag,
                                           file.string(), id));
            continue;
        }
        // Entries of `track` are never null here, since only found definitions are added. ["a",
        // "b", "a"] yields a, b.
        bool repeated = false;
        for (const ZumbrelPtr& z : track) repeated = repeated || z->id == id;
        if (repeated) {
            engine::Log::Error(fmt::format("{}{}: \"{}\" is on the track twice; the second is left off", kTag,
                                           file.string(), id));
            continue;
        }
        track.push_back(definition);
    }
    return track;
}

std::filesystem::path UnlockTrack::DefaultFile() {
    return foundation::TextCatalog::DefaultDataDirectory() / "zumbrel" / "unlock_track.json";
}

}  // namespace zumbrel
