// Readers of the hub character's data files (weapons, clothes): texts in three languages, vectors,
// colours and model primitives. A bad value throws DataError with what is wrong; the catalogue
// names the file and leaves the entry out.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_character/IconPainter.h"

namespace hub::data {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::ordered_json;

// {"ru", "en", "tr"}; a missing language reads the English text, a missing member `fallback`.
foundation::LanguageDirectory ReadTriple(const Json& root, const char* key, const std::string& fallback);
// Three numbers; `what` names the value in the error.
engine::Vector3 ReadVector(const Json& value, const std::string& what);
// Three or four numbers (alpha 1 when left out).
engine::Color ReadColor(const Json& value, const std::string& what);
// {"shape": "Cube" | "Sphere" | "Capsule" | "Cylinder", "position", "scale", "color"}, each optional
// (a unit white cube at the origin).
ModelPart ReadModelPart(const Json& value, const std::string& what);

// A folder of entries with ids, one JSON file each (".json", read in name order), by id: an index
// without entry stays null. `read` gives the entry of a file's JSON, or null when it already
// reported why not; `idOf` its id. A repeated id and a gap in the ids are errors naming the files
// (`tag` and `kind` name the catalogue in them); an unreadable folder gives an empty list.
std::vector<std::shared_ptr<const void>> LoadFolderById(
    const std::filesystem::path& folder, std::string_view tag, std::string_view kind,
    const std::function<std::shared_ptr<const void>(const Json&, const std::string& file)>& read,
    const std::function<int(const void*)>& idOf);

template <class T>
std::vector<std::shared_ptr<const T>> LoadFolderById(
    const std::filesystem::path& folder, std::string_view tag, std::string_view kind,
    const std::function<std::shared_ptr<T>(const Json&, const std::string& file)>& read) {
    auto entries = LoadFolderById(
        folder, tag, kind, [&read](const Json& root, const std::string& file) { return std::shared_ptr<const void>(read(root, file)); },
        [](const void* entry) { return static_cast<const T*>(entry)->id; });
    std::vector<std::shared_ptr<const T>> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::static_pointer_cast<const T>(e));
    return out;
}

// The catalogue of `folder`, read with `load` on the first call for that folder and kept for the
// rest of the process (as the engine's resources are), so what saved records point at outlives
// every scene.
template <class Catalog>
std::shared_ptr<const Catalog> KeptCatalog(const std::filesystem::path& folder, Catalog (*load)(const std::filesystem::path&)) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const Catalog>> loaded;
    std::lock_guard lock(mutex);
    auto& slot = loaded[folder];
    if (!slot) slot = std::make_shared<const Catalog>(load(folder));
    return slot;
}

}  // namespace hub::data
