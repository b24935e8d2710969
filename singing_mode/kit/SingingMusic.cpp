/*
 * Reads one JSON file and generates melody clips from its note lists while loading. The tempo is
 * settled first because zone loops and singer clips are all built with it; zones and then
 * creatures follow, sharing ReadSinger. An unreadable root returns the default music with no zones
 * or creatures.
 */
#include "singing_mode/kit/SingingMusic.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/audio/ClipGenerator.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace singing {
namespace {

using engine::json::Json;
namespace json = engine::json;

// Entries outside -1 to 127 are dropped silently, which shortens the melody instead of leaving a
// gap: 60, 200, 64 becomes 60, 64.
std::vector<int> Notes(const Json& row) {
    std::vector<int> out;
    if (row.contains("notes") && row["notes"].is_array())
        for (const Json& n : row["notes"]) {
            int32_t v = 0;
            if (json::TryGet(n, v) && v >= -1 && v <= 127) out.push_back(v);
        }
    return out;
}

std::vector<double> Beats(const Json& row, const char* key) {
    std::vector<double> out;
    if (row.contains(key) && row[key].is_array())
        for (const Json& b : row[key]) {
            double v = 0;
            if (json::TryGet(b, v)) out.push_back(v);
        }
    return out;
}

// False can also come after `out` has been partly filled, when no clip was made, so callers keep
// the part only on true.
bool ReadSinger(const Json& row, double bpm, const std::string& name, SingerPart& out) {
    std::vector<int> notes = Notes(row);
    float perNote = json::ReadFloat(row, "beatsPerNote", 0.5f);
    if (notes.empty() || !(perNote > 0)) {
        engine::Log::Error(fmt::format("[SingingMusic] {} needs notes and a positive beatsPerNote; it is skipped", name));
        return false;
    }
    out.name = name;
    out.clip = engine::ClipGenerator::MelodyLoop(name, float(bpm), notes, perNote, 0.35f);
    out.oneShotBeats = Beats(row, "oneShotBeats");
    out.intervals = Beats(row, "intervals");
    out.intervalOffsetBeats = json::ReadDouble(row, "offset", 0);
    return out.clip != nullptr;
}

}  // namespace

SingingMusic SingingMusic::Load(const std::filesystem::path& file) {
    SingingMusic music;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // Parsing is tried only if the file opened; otherwise the error text in the message below is
    // empty.
    std::optional<Json> root = in ? json::Parse(text.str(), &error) : std::nullopt;
    if (!root || !root->is_object()) {
        engine::Log::Error(fmt::format("[SingingMusic] Cannot read {} ({}); the mode plays no music", file.string(), error));
        return music;
    }
    music.bpm = json::ReadDouble(*root, "bpm", 120);
    if (!(music.bpm > 0)) music.bpm = 120;
    if (root->contains("zones") && (*root)["zones"].is_array())
        for (const Json& z : (*root)["zones"]) {
            MusicZonePart zone;
            zone.name = json::ReadString(z, "name", "Stage");
            zone.cycleBeats = json::ReadDouble(z, "cycleBeats", 16);
            // Wraps the bare array in an object with a "notes" key so that loops pass through the
            // same filter as singers.
            std::vector<int> loop = z.contains("loop") && z["loop"].is_array() ? Notes(Json{{"notes", z["loop"]}}) : std::vector<int>{};
            float perNote = json::ReadFloat(z, "beatsPerNote", 0.5f);
            // Without usable notes the loop stays null, but the zone and its singers are still
            // added.
            if (!loop.empty() && perNote > 0)
                zone.loop = engine::ClipGenerator::MelodyLoop(zone.name + " loop", float(music.bpm), loop, perNote, 0.3f);
            if (z.contains("singers") && z["singers"].is_array())
                for (const Json& s : z["singers"]) {
                    SingerPart part;
                    if (ReadSinger(s, music.bpm, zone.name + " " + json::ReadString(s, "name", "Singer"), part))
                        zone.singers.push_back(std::move(part));
                }
            music.zones.push_back(std::move(zone));
        }
    if (root->contains("creatures") && (*root)["creatures"].is_object())
        for (const auto& [id, row] : (*root)["creatures"].items()) {
            SingerPart part;
            // A key that does not start with a number gives 0 and is skipped, so "7" is kept and
            // "bird" is not.
            int key = std::atoi(id.c_str());
            if (key > 0 && ReadSinger(row, music.bpm, "Creature " + id, part)) music.creatures[key] = std::move(part);
        }
    return music;
}

std::filesystem::path SingingMusic::DefaultFile() {
    return foundation::TextCatalog::DefaultDataDirectory() / "singing" / "music.json";
}

}  // namespace singing
