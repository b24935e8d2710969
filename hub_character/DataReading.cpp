/*
 * Turns JSON values into texts, vectors, colours and model parts, and loads a folder of JSON files
 * into a list indexed by id. The value readers throw DataError, and ReadModelPart extends the name
 * it was given so that the message points at the member. LoadFolderById does not know the entry
 * type: it holds shared_ptr<const void> and leaves reading and ids to two callbacks, which the
 * header's template fills in with the real type. It catches nothing, so `read` has to catch a
 * DataError itself and return null if only that one file is to be dropped.
 */
#include "hub_character/DataReading.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace hub::data {

namespace json = engine::json;

foundation::LanguageDirectory ReadTriple(const Json& root, const char* key, const std::string& fallback) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_object()) return {fallback, fallback, fallback};
    // English comes first because the other two fall back on it: with fallback "X", {"ru": "A",
    // "en": "B"} gives A, B, B and {"ru": "A"} gives A, X, X.
    std::string en = json::ReadString(*it, "en", fallback);
    return {json::ReadString(*it, "ru", en), en, json::ReadString(*it, "tr", en)};
}

engine::Vector3 ReadVector(const Json& value, const std::string& what) {
    float v[3];
    bool ok = value.is_array() && value.size() == 3;
    // The loop stops at the first element that is no number; v starts uninitialised and is read
    // only once all three are filled.
    for (size_t i = 0; ok && i < 3; ++i) ok = json::TryGet(value[i], v[i]);
    if (!ok) throw DataError(fmt::format("{} is not three numbers", what));
    return {v[0], v[1], v[2]};
}

engine::Color ReadColor(const Json& value, const std::string& what) {
    float v[4] = {1, 1, 1, 1};
    bool ok = value.is_array() && (value.size() == 3 || value.size() == 4);
    // Runs to value.size(), so with three numbers v[3] keeps its 1. The size test above is what
    // keeps i inside v.
    for (size_t i = 0; ok && i < value.size(); ++i) ok = json::TryGet(value[i], v[i]);
    if (!ok) throw DataError(fmt::format("{} is not three or four numbers", what));
    return {v[0], v[1], v[2], v[3]};
}

ModelPart ReadModelPart(const Json& value, const std::string& what) {
    using engine::PrimitiveType;
    if (!value.is_object()) throw DataError(fmt::format("{} is not an object", what));
    ModelPart part;
    const std::string shape = json::ReadString(value, "shape", "Cube");
    if (shape == "Cube")
        part.shape = PrimitiveType::Cube;
    else if (shape == "Sphere")
        part.shape = PrimitiveType::Sphere;
    else if (shape == "Capsule")
        part.shape = PrimitiveType::Capsule;
    else if (shape == "Cylinder")
        part.shape = PrimitiveType::Cylinder;
    else
        throw DataError(fmt::format("{} has no known \"shape\"", what));
    // Members left out keep ModelPart's defaults. For a part named "parts[2]" a bad vector reads
    // "parts[2].position is not three numbers".
    if (value.contains("position")) part.position = ReadVector(value["position"], what + ".position");
    if (value.contains("scale")) part.scale = ReadVector(value["scale"], what + ".scale");
    if (value.contains("color")) part.color = ReadColor(value["color"], what + ".color");
    return part;
}

std::vector<std::shared_ptr<const void>> LoadFolderById(
    const std::filesystem::path& folder, std::string_view tag, std::string_view kind,
    const std::function<std::shared_ptr<const void>(const Json&, const std::string& file)>& read,
    const std::function<int(const void*)>& idOf) {
    std::vector<std::shared_ptr<const void>> entries;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // A failure halfway through the listing lands here too, so the result is an empty list and not
    // a partial one.
    if (error) {
        engine::Log::Error(fmt::format("{}{}: the {} folder cannot be read ({})", tag, folder.string(), kind, error.message()));
        return entries;
    }
    // A directory is listed in no fixed order; sorting settles which of two files with the same id
    // is kept.
    std::sort(files.begin(), files.end());

    std::map<int, std::pair<std::shared_ptr<const void>, std::string>> byId;
    for (const std::filesystem::path& file : files) {
        std::optional<Json> root = json::ReadFile(file, tag);
        if (!root) continue;  // the reader named the file
        std::shared_ptr<const void> entry = read(*root, file.string());
        if (!entry) continue;
        // emplace does not overwrite: the first file by name keeps the id, and `at` then points to
        // that earlier entry, whose file the message names.
        auto [at, added] = byId.emplace(idOf(entry.get()), std::make_pair(entry, file.string()));
        if (!added)
            engine::Log::Error(fmt::format("{}{}: the id {} is used already by {}; the {} is left out", tag, file.string(),
                                           at->first, at->second.second, kind));
    }
    if (byId.empty()) return entries;
    // The largest id sets the length: ids 0, 1 and 4 give five places, with 2 and 3 null and
    // reported below. Ids serve as indexes, so they must be zero or more.
    entries.resize(size_t(byId.rbegin()->first) + 1);
    for (auto& [id, entry] : byId) entries[size_t(id)] = std::move(entry.first);
    for (size_t id = 0; id < entries.size(); ++id)
        if (!entries[id])
            engine::Log::Error(fmt::format("{}{}: no {} has the id {}; its place stays empty", tag, folder.string(), kind, id));
    return entries;
}

}  // namespace hub::data
