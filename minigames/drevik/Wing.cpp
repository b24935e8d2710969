/*
 * Turns the wing list file into shared, read-only wings. LoadWings reads and parses the text, then
 * WingsFromJson checks the entries one at a time and keeps the good ones in file order. A file
 * that cannot be read or has no list gives an empty result, while a bad entry costs only itself.
 * Failures are logged, not thrown by this code, so callers get a usable vector either way.
 */
#include "minigames/drevik/Wing.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "minigames/drevik/WingModel.h"

namespace minigames {
namespace {

namespace json = engine::json;

// The model's "color": at least three numbers (red, green, blue), or none.
std::optional<engine::Color> ReadColor(const json::Json& model) {
    // A model without a colour is valid and gets light grey; nullopt is kept for a colour that is
    // present but malformed, which makes the caller drop the wing.
    if (!model.contains("color")) return engine::Color{0.9f, 0.9f, 0.9f, 1};
    const json::Json& c = model["color"];
    float rgb[3];
    if (!c.is_array() || c.size() < 3) return std::nullopt;
    // Only the first three numbers are read, so a fourth one is ignored and the alpha stays 1.
    for (size_t i = 0; i < 3; ++i)
        if (!json::TryGet(c[i], rgb[i])) return std::nullopt;
    return engine::Color{rgb[0], rgb[1], rgb[2], 1};
}

}  // namespace

std::vector<WingPtr> LoadWings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // The parser runs only on an opened file and reports through the same string, so one message
    // below serves both failures.
    std::string error = in ? "" : "(the file cannot be opened)";
    std::optional<json::Json> parsed = in ? json::Parse(text.str(), &error) : std::nullopt;
    if (!parsed) {
        engine::Log::Error(fmt::format("[Wings] Cannot read {} {}", file.string(), error));
        return {};
    }
    return WingsFromJson(*parsed, file.string());
}

std::vector<WingPtr> WingsFromJson(const json::Json& root, std::string_view source) {
    if (!root.is_object() || !root.contains("wings") || !root["wings"].is_array()) {
        engine::Log::Error(fmt::format("[Wings] Cannot read {}: no \"wings\" array", source));
        return {};
    }
    std::vector<WingPtr> wings;
    // Holds the ids seen so far in this call only; two separate files are not compared with each
    // other.
    std::set<std::string> ids;
    for (const json::Json& entry : root["wings"]) {
        auto wing = std::make_shared<Wing>();
        wing->id = json::ReadString(entry, "id", "");
        if (wing->id.empty()) {
            engine::Log::Error(fmt::format("[Wings] {}: a wing without an id is left out", source));
            continue;
        }
        // The save keeps bought and worn wings by id.
        if (!ids.insert(wing->id).second) {
            engine::Log::Error(fmt::format("[Wings] {}: wing {} is listed twice; the second is left out", source, wing->id));
            continue;
        }
        wing->icon = json::ReadString(entry, "icon", "");
        wing->price = json::ReadInt(entry, "price", 0);
        // The id is already in `ids` here, so a later entry with the same id is still treated as a
        // duplicate even though this one is left out.
        if (wing->price < 0) {
            engine::Log::Error(fmt::format("[Wings] {}: wing {} has a negative price; it is left out", source, wing->id));
            continue;
        }
        wing->multiplier = json::ReadFloat(entry, "multiplier", 0);
        // A missing name, or one that is not an object, does not reject the wing; its texts keep
        // their defaults.
        if (entry.contains("name") && entry["name"].is_object()) {
            const json::Json& n = entry["name"];
            wing->wingName = {json::ReadString(n, "ru", ""), json::ReadString(n, "en", ""), json::ReadString(n, "tr", "")};
        }
        if (entry.contains("model") && entry["model"].is_object()) {
            const json::Json& m = entry["model"];
            // A malformed colour leaves out the whole wing, not just its model, so the wing is
            // pushed only after this check.
            std::optional<engine::Color> color = ReadColor(m);
            if (!color) {
                engine::Log::Error(fmt::format("[Wings] {}: wing {} has a model \"color\" that is not [r, g, b]; it is left out",
                                               source, wing->id));
                continue;
            }
            // This stores a recipe and builds no objects yet; a wing without a model keeps its
            // empty worldPrefab.
            wing->worldPrefab = WingModel(*color, json::ReadFloat(m, "span", 1));
        }
        wings.push_back(std::move(wing));
    }
    return wings;
}

}  // namespace minigames
