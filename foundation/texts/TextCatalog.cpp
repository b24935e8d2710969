/*
 * Turns a JSON text file into a map from text keys to language triples and answers lookups in it.
 * LoadResource builds a path and passes it to Load, which reads, parses and checks the file, then
 * fills the map entry by entry. The early returns hand back an empty catalogue that still knows
 * its file, so Get can name that file in its warnings.
 */
#include "foundation/texts/TextCatalog.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace foundation {
namespace {

constexpr const char* kTag = "[Texts] ";

// One language of an entry: its string, or the English text when it is missing or not a string.
std::string ReadLanguage(const engine::json::Json& entry, const char* language, const std::string& fallback,
                         const std::string& key, const std::filesystem::path& file) {
    // An empty string in the file counts as present and is kept; only a missing or non-string
    // member takes the fallback.
    auto it = entry.find(language);
    if (it != entry.end() && it->is_string()) return it->get<std::string>();
    engine::Log::Warning(fmt::format("{}{}: text \"{}\" has no \"{}\" string; using \"{}\"", kTag, file.string(), key,
                                     language, fallback));
    return fallback;
}

}  // namespace

TextCatalog TextCatalog::Load(const std::filesystem::path& file) {
    TextCatalog catalog;
    // Set before the first early return, so that a failed load also keeps the path.
    catalog.file_ = file;

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(fmt::format("{}Cannot read the text file {}; its texts show as their keys", kTag, file.string()));
        return catalog;
    }
    std::stringstream content;
    content << in.rdbuf();

    std::string parseError;
    std::optional<engine::json::Json> root = engine::json::Parse(content.str(), &parseError);
    if (!root) {
        engine::Log::Error(fmt::format("{}The text file {} does not parse ({}); its texts show as their keys", kTag,
                                       file.string(), parseError));
        return catalog;
    }
    if (!root->is_object()) {
        engine::Log::Error(fmt::format("{}The text file {} is not a JSON object of texts; its texts show as their keys",
                                       kTag, file.string()));
        return catalog;
    }

    for (const auto& [key, entry] : root->items()) {
        if (!entry.is_object()) {
            engine::Log::Error(fmt::format("{}{}: text \"{}\" is not an object with \"ru\", \"en\" and \"tr\"", kTag,
                                           file.string(), key));
            continue;
        }
        LanguageDirectory text;
        // English comes first because it is the fallback of the other two, and its own fallback is
        // the key. An entry "yes" holding only "ru" gets "yes" as both English and Turkish, with
        // two warnings.
        text.en = ReadLanguage(entry, "en", key, key, file);
        text.ru = ReadLanguage(entry, "ru", text.en, key, file);
        text.tr = ReadLanguage(entry, "tr", text.en, key, file);
        catalog.texts_.insert_or_assign(key, std::move(text));
    }
    catalog.loaded_ = true;
    return catalog;
}

TextCatalog TextCatalog::LoadResource(std::string_view name, const std::filesystem::path& dataDirectory) {
    return Load(dataDirectory / (std::string(name) + ".json"));
}

std::filesystem::path TextCatalog::DefaultDataDirectory() { return ZUMBREL_DATA_DIR; }

// The pointer leads into this catalogue's own map, so it must not outlive the catalogue.
const LanguageDirectory* TextCatalog::Find(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

LanguageDirectory TextCatalog::Get(std::string_view key) const {
    if (const LanguageDirectory* text = Find(key)) return *text;
    engine::Log::Warning(fmt::format("{}No text \"{}\" in {}", kTag, key, file_.empty() ? "an empty catalogue" : file_.string()));
    std::string shown(key);
    return {shown, shown, shown};
}

}  // namespace foundation
