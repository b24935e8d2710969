// UnlockTrack: the ordered creatures the steal competition's winners unlock one by one, read from
// data/zumbrel/unlock_track.json: {"track": ["creature id", ...]}, each id a creature of the
// catalogue (the ruby and emerald kinds, which the market does not sell).
//
// A file that cannot be read or is not of that shape is reported with its path and gives an empty
// track; the scene plays on without unlocks. An id the catalogue lacks, or one already on the
// track, is reported and left off, so every creature on the track has its definition.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/Json.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace zumbrel {

struct UnlockTrack {
    static std::vector<ZumbrelPtr> Load(const std::filesystem::path& file, const std::vector<ZumbrelPtr>& catalogue);
    static std::vector<ZumbrelPtr> FromJson(const engine::json::Json& root, const std::filesystem::path& file,
                                            const std::vector<ZumbrelPtr>& catalogue);
    // data/zumbrel/unlock_track.json of the game's data folder.
    static std::filesystem::path DefaultFile();
};

}  // namespace zumbrel
