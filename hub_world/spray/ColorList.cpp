/*
 * Turns JSON into the list of spray colours. Text and file input both end in FromJson, which
 * checks entries in order and keeps the run of good ones from the start. The spray code finds a
 * colour by index alone, so place and id must agree.
 */
#include "hub_world/spray/ColorList.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace hub {

namespace {

ColorList FromJson(const std::optional<engine::json::Json>& root, std::string_view sourceName) {
    ColorList list;
    if (!root || !root->is_array()) {
        engine::Log::Error(fmt::format("Colour list {} is not a JSON array; no colours", sourceName));
        return list;
    }
    for (size_t i = 0; i < root->size(); ++i) {
        const auto& entry = (*root)[i];
        // The checks run left to right, so each value is read only after its presence and type are
        // known.
        bool ok = entry.is_object() && entry.contains("id") && entry["id"].is_number_integer() &&
                  entry["id"].get<long long>() == static_cast<long long>(i) && entry.contains("rgba") &&
                  entry["rgba"].is_array() && entry["rgba"].size() == 4;
        // Numbers beyond the float range are refused, not read as infinity.
        float rgba[4];
        for (size_t k = 0; ok && k < 4; ++k) ok = engine::json::TryGet(entry["rgba"][k], rgba[k]);
        if (!ok) {
            engine::Log::Error(fmt::format("Colour list {}: entry {} is broken or its id is not {}; the list ends before it",
                                           sourceName, i, i));
            // Skipping instead of stopping would shift later colours: with entry 1 of 3 broken,
            // colour 2 would land at place 1.
            break;
        }
        list.colors.push_back({rgba[0], rgba[1], rgba[2], rgba[3]});
    }
    return list;
}

}  // namespace

ColorList ColorList::LoadText(std::string_view json, std::string_view sourceName) {
    return FromJson(engine::json::Parse(json), sourceName);
}

ColorList ColorList::LoadDefault() {
    const std::filesystem::path file = foundation::TextCatalog::DefaultDataDirectory() / "hub" / "colors.json";
    return FromJson(engine::json::ReadFile(file, "Colour list"), file.string());
}

}  // namespace hub
