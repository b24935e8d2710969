/*
 * Turns JSON text or files from the hub data folder into an outfit offer and weapon stands. The
 * public loaders differ in where the JSON comes from: given text is parsed, default files are
 * read, and both routes end in OfferFrom or StandsFrom. An offer is all or nothing, whereas stands
 * are checked entry by entry and the good ones kept in file order.
 */
#include "hub_world/shops/ShopData.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace hub {
namespace {

using engine::json::Json;

// Needs exactly three numbers; out is written only after all of them have been read, so a failure
// leaves it untouched.
bool ReadPosition(const Json& object, engine::Vector3& out) {
    if (!object.contains("position") || !object["position"].is_array() || object["position"].size() != 3) return false;
    float v[3];
    for (size_t i = 0; i < 3; ++i)
        if (!engine::json::TryGet(object["position"][i], v[i])) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// The && chain tests presence and type before it reads a value, so a missing root or key ends in
// the error below. A price of 0 is accepted; an empty clothes list is not.
std::optional<SkinOffer> OfferFrom(const std::optional<Json>& root, std::string_view sourceName) {
    SkinOffer offer;
    bool ok = root && root->is_object() && root->contains("clothes") && (*root)["clothes"].is_array() &&
              !(*root)["clothes"].empty() && root->contains("price") && engine::json::TryGet((*root)["price"], offer.price) &&
              offer.price >= 0 && ReadPosition(*root, offer.position);
    // The first bad id ends the loop; it is still appended, but the whole offer is dropped then.
    for (size_t i = 0; ok && i < (*root)["clothes"].size(); ++i) {
        int32_t id = 0;
        ok = engine::json::TryGet((*root)["clothes"][i], id) && id >= 0;
        offer.clothes.push_back(id);
    }
    if (ok) {
        // A missing notice becomes a null Json, which fails is_object() below. All three languages
        // are required, while a missing icon just stays empty.
        const Json& notice = root->contains("notice") ? (*root)["notice"] : Json();
        for (auto [key, text] : {std::pair{"ru", &offer.notice.ru}, std::pair{"en", &offer.notice.en}, std::pair{"tr", &offer.notice.tr}})
            ok = ok && notice.is_object() && notice.contains(key) && engine::json::TryGet(notice[key], *text);
        offer.icon = engine::json::ReadString(*root, "icon", "");
    }
    if (!ok) {
        engine::Log::Error(fmt::format("Outfit offer {} is broken (clothes, price, notice and position are needed): no offer",
                                       sourceName));
        return std::nullopt;
    }
    return offer;
}

std::vector<WeaponStand> StandsFrom(const std::optional<Json>& root, std::string_view sourceName) {
    std::vector<WeaponStand> stands;
    if (!root || !root->is_array()) {
        engine::Log::Error(fmt::format("Weapon stands {} is not a JSON array: no stands", sourceName));
        return stands;
    }
    for (size_t i = 0; i < root->size(); ++i) {
        const Json& e = (*root)[i];
        WeaponStand stand;
        int32_t id = 0;
        if (!e.is_object() || !e.contains("weapon") || !engine::json::TryGet(e["weapon"], id) || id < 0 ||
            !ReadPosition(e, stand.position)) {
            engine::Log::Error(fmt::format("Weapon stands {}: entry {} is broken (weapon and position are needed); left out",
                                           sourceName, i));
            continue;
        }
        stand.weaponId = id;
        // The first stand of a weapon wins: ids 5, 7, 5 give two stands and an error for entry 2.
        if (std::any_of(stands.begin(), stands.end(), [id](const WeaponStand& s) { return s.weaponId == id; })) {
            engine::Log::Error(fmt::format("Weapon stands {}: entry {} sells weapon {} again; left out", sourceName, i, id));
            continue;
        }
        stands.push_back(stand);
    }
    return stands;
}

std::filesystem::path HubData(const char* file) { return foundation::TextCatalog::DefaultDataDirectory() / "hub" / file; }

}  // namespace

std::optional<SkinOffer> LoadSkinOffer(std::string_view json, std::string_view sourceName) {
    return OfferFrom(engine::json::Parse(json), sourceName);
}

std::optional<SkinOffer> LoadDefaultSkinOffer() {
    const std::filesystem::path file = HubData("skin_offer.json");
    std::optional<Json> root = engine::json::ReadFile(file, "Outfit offer ");
    if (!root) return std::nullopt;  // the reader named the file
    return OfferFrom(root, file.string());
}

std::vector<WeaponStand> LoadWeaponStands(std::string_view json, std::string_view sourceName) {
    return StandsFrom(engine::json::Parse(json), sourceName);
}

std::vector<WeaponStand> LoadDefaultWeaponStands() {
    const std::filesystem::path file = HubData("weapon_stands.json");
    std::optional<Json> root = engine::json::ReadFile(file, "Weapon stands ");
    // An unreadable file returns here, so StandsFrom does not add its own not-an-array error.
    if (!root) return {};
    return StandsFrom(root, file.string());
}

}  // namespace hub
