/*
 * Reads item definitions from a folder of JSON files and keeps those that pass every check.
 * LoadFolder lists and sorts the files, parses each and hands the result to FromJson, which
 * validates the fields and fills in defaults; LoadFolder itself then rejects repeated ids. Each
 * failure is logged and costs only its own file, except a failure to list the folder, which gives
 * an empty catalogue.
 */
#include "zumbrel_mode/items/ItemCatalog.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/texts/TextCatalog.h"

namespace zumbrel {
namespace {

using engine::json::Json;
namespace json = engine::json;

constexpr const char* kTag = "[Items] ";
// Must stay in step with AddItemKind in ItemWorld.cpp: a kind added only here would load, but no
// component could be made for it.
constexpr std::string_view kKinds[] = {"BaseballBat", "SpringJump", "SpringSpeed", "SpringCombo"};

// Matching is exact, including case. An unknown name gives no value rather than a default
// currency, so that FromJson can reject the item.
std::optional<foundation::ValueType> ValueTypeFromName(std::string_view name) {
    using foundation::ValueType;
    if (name == "Coin") return ValueType::Coin;
    if (name == "Diamond") return ValueType::Diamond;
    if (name == "DefaultUpgradeBox") return ValueType::DefaultUpgradeBox;
    if (name == "AdvancedUpgradeBox") return ValueType::AdvancedUpgradeBox;
    if (name == "Win") return ValueType::Win;
    return std::nullopt;
}

// A text triple; a missing language reads the English text.
foundation::LanguageDirectory ReadTriple(const Json& root, const char* key, const std::string& fallback) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_object()) return {fallback, fallback, fallback};
    // English is read first because the other two fall back to it. With only "en": "Bat" all three
    // texts are "Bat"; with only "ru" present, English and Turkish both get `fallback`.
    std::string en = json::ReadString(*it, "en", fallback);
    return {json::ReadString(*it, "ru", en), en, json::ReadString(*it, "tr", en)};
}

engine::Color ReadColor(const Json& root) {
    engine::Color color{1, 1, 1, 1};
    auto it = root.find("color");
    // All or nothing: anything but an array of three numbers gives white, so one bad component
    // never leaves a half-read tint. Alpha is 1 in either case.
    if (it == root.end() || !it->is_array() || it->size() != 3) return color;
    float rgb[3];
    for (size_t i = 0; i < 3; ++i)
        if (!json::TryGet((*it)[i], rgb[i])) return color;
    return {rgb[0], rgb[1], rgb[2], 1};
}

}  // namespace

bool ItemCatalog::IsKnownKind(std::string_view kind) {
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

std::shared_ptr<Item> ItemCatalog::FromJson(const Json& root, std::string_view source) {
    // Logs the reason and returns null, so each check can report and leave in one statement.
    auto fail = [source](const std::string& what) {
        engine::Log::Error(fmt::format("{}{}: {}; the item is left out", kTag, source, what));
        return nullptr;
    };
    if (!root.is_object()) return fail("not an object");
    auto item = std::make_shared<Item>();
    item->id = json::ReadString(root, "id", "");
    // The id is checked first because the later messages use it to name the item.
    if (item->id.empty()) return fail("no \"id\"");
    item->kind = json::ReadString(root, "kind", "");
    if (!IsKnownKind(item->kind)) return fail(fmt::format("item \"{}\" has no known \"kind\"", item->id));
    // A missing currency means Coin, but an unknown one rejects the item, so a misspelt name
    // cannot turn into a price in coins.
    std::optional<foundation::ValueType> currency = ValueTypeFromName(json::ReadString(root, "valueType", "Coin"));
    if (!currency) return fail(fmt::format("item \"{}\" has no known \"valueType\"", item->id));
    item->valueType = *currency;
    item->price = json::ReadInt(root, "price", 0);
    if (item->price < 0) return fail(fmt::format("item \"{}\" has a negative \"price\"", item->id));
    // A nameless item shows its id, while a missing description stays empty.
    item->itemName = ReadTriple(root, "name", item->id);
    item->itemDescription = ReadTriple(root, "description", "");
    item->icon = json::ReadString(root, "icon", "");
    item->color = ReadColor(root);
    return item;
}

ItemCatalog ItemCatalog::LoadFolder(const std::filesystem::path& folder) {
    ItemCatalog catalog;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code forms report failure through `error` instead of throwing, and the loop stops
    // at the first one.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Checked before any file is opened: a listing that broke off halfway is dropped whole rather
    // than loaded in part.
    if (error) {
        engine::Log::Error(fmt::format("{}{}: the item folder cannot be read ({})", kTag, folder.string(), error.message()));
        return catalog;
    }
    // Directory order is unspecified. Sorting fixes the order of the items and also decides which
    // of two files with the same id wins.
    std::sort(files.begin(), files.end());

    std::unordered_set<std::string> ids;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string parseError;
        // A file that could not be opened is not parsed, so the message below can tell
        // "unreadable" from a parse error.
        std::optional<Json> root = in ? json::Parse(text.str(), &parseError) : std::nullopt;
        if (!root) {
            engine::Log::Error(fmt::format("{}{}: the file cannot be read ({}); the item is left out", kTag,
                                           file.string(), in ? parseError : "unreadable"));
            continue;
        }
        std::shared_ptr<Item> item = FromJson(*root, file.string());
        if (!item) continue;
        // The first file in sorted order keeps the id: if a.json and b.json both say "bat", a.json
        // is loaded and b.json reported. Rejected items never get here, so they do not reserve
        // their id.
        if (!ids.insert(item->id).second) {
            engine::Log::Error(
                fmt::format("{}{}: the id \"{}\" is used already; the item is left out", kTag, file.string(), item->id));
            continue;
        }
        catalog.items.push_back(std::move(item));
    }
    return catalog;
}

std::filesystem::path ItemCatalog::DefaultFolder() { return foundation::TextCatalog::DefaultDataDirectory() / "items"; }

}  // namespace zumbrel
