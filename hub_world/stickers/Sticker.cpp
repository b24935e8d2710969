/*
 * Reads stickers from JSON given as text or as the default file. Both ways meet in FromJson, which
 * takes entries in order, checks each one and stops at the first bad one, so the result is an
 * unbroken run with ids from 0 up. An empty list means the input was no array, was empty or failed
 * at its first entry.
 */
#include "hub_world/stickers/Sticker.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace hub {
namespace {

std::vector<Sticker> FromJson(const std::optional<engine::json::Json>& root, std::string_view sourceName) {
    std::vector<Sticker> list;
    if (!root || !root->is_array()) {
        engine::Log::Error(fmt::format("Sticker list {} is not a JSON array; no stickers", sourceName));
        return list;
    }
    for (size_t i = 0; i < root->size(); ++i) {
        const auto& e = (*root)[i];
        // The position of a name is cast to ValueType below, so this order must follow the enum's;
        // "Diamond" gives 1.
        static const char* const kCurrencies[] = {"Coin", "Diamond", "DefaultUpgradeBox", "AdvancedUpgradeBox"};
        // Stays -1 for a missing or unknown currency, which fails the entry.
        int currency = -1;
        if (e.is_object() && e.contains("currency") && e["currency"].is_string())
            for (int c = 0; c < 4; ++c)
                if (e["currency"].get<std::string>() == kCurrencies[c]) currency = c;
        bool ok = e.is_object() && e.contains("id") && e["id"].is_number_integer() && e["id"].get<long long>() == (long long)i &&
                  e.contains("image") && e["image"].is_string() && currency >= 0 && e.contains("color") && e["color"].is_array() &&
                  e["color"].size() == 4;
        // Numbers beyond the float range are refused, not read as infinity.
        float rgba[4];
        for (size_t k = 0; ok && k < 4; ++k) ok = engine::json::TryGet(e["color"][k], rgba[k]);
        if (!ok) {
            engine::Log::Error(fmt::format("Sticker list {}: entry {} is broken or its id is not {}; the list ends before it",
                                           sourceName, i, i));
            break;
        }
        Sticker s;
        s.id = int(i);
        s.stickerImg = e["image"].get<std::string>();
        s.valueType = foundation::ValueType(currency);
        // The price is not among the checks above; 0 is the fallback, and IsFree counts that as
        // free.
        s.price = engine::json::ReadInt(e, "price", 0);
        s.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        list.push_back(std::move(s));
    }
    return list;
}

}  // namespace

std::vector<Sticker> LoadStickers(std::string_view json, std::string_view sourceName) {
    return FromJson(engine::json::Parse(json), sourceName);
}

std::vector<Sticker> LoadDefaultStickers() {
    const std::filesystem::path file = foundation::TextCatalog::DefaultDataDirectory() / "hub" / "stickers.json";
    return FromJson(engine::json::ReadFile(file, "Sticker list"), file.string());
}

}  // namespace hub
