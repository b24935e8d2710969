/*
 * Turns weapon JSON files into Weapon objects with their model, hit effect and painted icons.
 * LoadFolder passes each file's root to FromJson, which uses the helpers above it to read the
 * attacks and model parts and to build the prefabs. The helpers report bad data by throwing
 * DataError; FromJson catches it, logs it and returns null, so one bad file costs only its own
 * weapon. Load is the route to the kept catalogue, and Find looks a weapon up by using its id as
 * the index.
 */
#include "hub_character/weapons/WeaponCatalog.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/DataReading.h"

namespace hub {
namespace {

using engine::json::Json;
namespace json = engine::json;

constexpr const char* kTag = "[Weapons] ";
constexpr float kIconTilt = -45;       // weapons lie across their icons
constexpr float kDarkBrightness = 0.45f;
constexpr float kHitEffectSize = 0.2f;  // metres, one spark
constexpr int kMaxId = 999;             // far beyond any catalogue; a larger id is a typing slip

using data::DataError;
using data::ReadTriple;

// A missing key is not an error and gives an empty list; a value of another type throws. The index
// goes into the error text, so a fault in the third part is reported as "model"[2].
std::vector<ModelPart> ReadParts(const Json& root, const char* key) {
    std::vector<ModelPart> parts;
    auto it = root.find(key);
    if (it == root.end()) return parts;
    if (!it->is_array()) throw DataError(fmt::format("\"{}\" is not a list", key));
    for (size_t i = 0; i < it->size(); ++i) parts.push_back(data::ReadModelPart((*it)[i], fmt::format("\"{}\"[{}]", key, i)));
    return parts;
}

// One attack: name, damage, reload and trigger names.
struct Attack {
    foundation::LanguageDirectory name;
    float damage = 0;
    float reload = 0;
    std::vector<std::string> triggers;
    bool hasTriggers = false;
};

// The attack object itself is required, while damage and reload fall back to 0 when absent.
// Negative values throw, which leaves out the whole weapon.
Attack ReadAttack(const Json& root, const char* key) {
    Attack a;
    auto it = root.find(key);
    if (it == root.end() || !it->is_object()) throw DataError(fmt::format("no \"{}\" object", key));
    a.name = ReadTriple(*it, "name", key);
    a.damage = json::ReadFloat(*it, "damage", 0);
    a.reload = json::ReadFloat(*it, "reload", 0);
    if (a.damage < 0 || a.reload < 0) throw DataError(fmt::format("\"{}\" has a negative damage or reload", key));
    if (auto t = it->find("triggers"); t != it->end()) {
        if (!t->is_array()) throw DataError(fmt::format("\"{}\".triggers is not a list", key));
        // Set as soon as the list exists, even if it is empty, so that a given but empty list can
        // be told from an absent one.
        a.hasTriggers = true;
        for (const Json& name : *t) {
            std::string s;
            if (!json::TryGet(name, s) || s.empty()) throw DataError(fmt::format("\"{}\".triggers holds a non-name", key));
            a.triggers.push_back(s);
        }
    }
    return a;
}

// The lambda owns its copy of the parts and the name, so the prefab does not depend on the Weapon
// it was built for. No parts gives a null prefab, as for bare hands.
engine::Prefab ModelPrefab(std::vector<ModelPart> parts, std::string name) {
    if (parts.empty()) return nullptr;
    return [parts = std::move(parts), name = std::move(name)](engine::World& world) {
        engine::GameObject* root = world.CreateGameObject(name);
        BuildModel(root, parts);
        return root;
    };
}

engine::Prefab HitPrefab(engine::Color color, int count) {
    if (count <= 0) return nullptr;
    return [color, count](engine::World& world) {
        engine::GameObject* go = world.CreateGameObject("HitEffect");
        auto* p = go->AddComponent<engine::ParticleSystem>();
        p->loop = false;
        p->duration = 0.4f;
        p->startLifetime = {0.4f, 0.4f};
        p->startColor = color;
        p->startSize = {kHitEffectSize, kHitEffectSize};
        p->endSizeMultiplier = 0.2f;
        p->bursts.push_back({0, count, 1, 0.01f});
        // The effect removes itself. Its run of 0.4 s plus a particle life of 0.4 s makes 0.8 s at
        // most, so the last spark is gone before the object is destroyed after 1 s.
        world.Destroy(go, 1.0f);
        return go;
    };
}

}  // namespace

std::shared_ptr<Weapon> WeaponCatalog::FromJson(const Json& root, std::string_view source) {
    // Shared exit for a refused weapon: it logs the source with the reason and yields the null
    // that FromJson returns.
    auto fail = [source](const std::string& what) {
        engine::Log::Error(fmt::format("{}{}: {}; the weapon is left out", kTag, source, what));
        return nullptr;
    };
    if (!root.is_object()) return fail("not an object");
    auto w = std::make_shared<Weapon>();
    w->file = std::string(source);
    w->id = json::ReadInt(root, "id", -1);
    // The default of -1 sends a missing id through the same range check as a bad one. The upper
    // bound matters because ids serve as list indices: one mistyped huge id would call for an
    // equally long list.
    if (w->id < 0 || w->id > kMaxId) return fail(fmt::format("no \"id\" (a whole number from 0 to {})", kMaxId));
    // An absent currency means Coin, but a present and unknown one is refused; the match is exact,
    // so "coin" fails.
    const std::string currency = json::ReadString(root, "valueType", "Coin");
    if (currency == "Coin")
        w->valueType = foundation::ValueType::Coin;
    else if (currency == "Diamond")
        w->valueType = foundation::ValueType::Diamond;
    else
        return fail(fmt::format("weapon {} has no known \"valueType\"", w->id));
    w->price = json::ReadInt(root, "price", 0);
    if (w->price < 0) return fail(fmt::format("weapon {} has a negative \"price\"", w->id));
    try {
        const Attack first = ReadAttack(root, "firstAttack");
        const Attack second = ReadAttack(root, "secondAttack");
        w->firstAttack_name = first.name;
        w->secondAttack_name = second.name;
        w->firstAttack_damage = first.damage;
        w->secondAttack_damage = second.damage;
        w->realodTime_FirstAttack = first.reload;
        w->realodTime_SecondAttack = second.reload;
        // One list is enough to create the pair. The attack without triggers then has an empty
        // list inside it, so code that picks a trigger must check the list as well as the
        // optional.
        if (first.hasTriggers || second.hasTriggers)
            w->attackTriggerName = AnimationTriggerName{first.triggers, second.triggers};
        w->model = ReadParts(root, "model");
        // The model stands in only when the "icon" key is absent; an "icon" that is an empty list
        // stays empty.
        std::vector<ModelPart> icon = root.contains("icon") ? ReadParts(root, "icon") : w->model;
        if (auto hit = root.find("hitEffect"); hit != root.end()) {
            if (!hit->is_object()) throw DataError("\"hitEffect\" is not an object");
            if (hit->contains("color")) w->hitColor = data::ReadColor((*hit)["color"], "\"hitEffect\".color");
            // A hitEffect without a count gets 12 particles, and a negative count becomes 0, which
            // makes HitPrefab return no effect. Without a hitEffect object the count keeps its
            // default of 0.
            w->hitCount = std::max(0, json::ReadInt(*hit, "count", 12));
        }
        w->weaponName = ReadTriple(root, "name", fmt::format("Weapon {}", w->id));
        w->canUpgrade = json::ReadBool(root, "canUpgrade", false);
        w->useDefaultIdle = json::ReadBool(root, "useDefaultIdle", false);
        w->icon = w->iconNormal = fmt::format("weapon_{}", w->id);
        w->iconDark = fmt::format("weapon_{}_dark", w->id);
        w->weaponPrefab = ModelPrefab(w->model, fmt::format("WeaponModel{}", w->id));
        w->hitParticle = HitPrefab(w->hitColor, w->hitCount);
        // Painting comes after all the reading, so a file refused for bad data registers no
        // sprites. The same style object serves both icons: the normal one must be painted before
        // the brightness is lowered for the dark one.
        IconStyle style;
        style.tiltDegrees = kIconTilt;
        engine::PaintedSprites::Paint(w->iconNormal, PaintIcon(icon, style));
        style.brightness = kDarkBrightness;
        engine::PaintedSprites::Paint(w->iconDark, PaintIcon(icon, style));
    } catch (const DataError& bad) {
        return fail(fmt::format("weapon {}: {}", w->id, bad.what()));
    }
    return w;
}

WeaponCatalog WeaponCatalog::LoadFolder(const std::filesystem::path& folder) {
    WeaponCatalog catalog;
    catalog.weapons = data::LoadFolderById<Weapon>(folder, kTag, "weapon", [](const Json& root, const std::string& file) {
        return FromJson(root, file);
    });
    return catalog;
}

std::shared_ptr<const WeaponCatalog> WeaponCatalog::Load(const std::filesystem::path& folder) {
    return data::KeptCatalog<WeaponCatalog>(folder, &WeaponCatalog::LoadFolder);
}

std::filesystem::path WeaponCatalog::DefaultFolder() { return foundation::TextCatalog::DefaultDataDirectory() / "weapons"; }

// Out-of-range ids and gaps in the sequence both give null: with weapons 0, 1 and 3 loaded, ids 2,
// 4 and -1 find nothing. The pointer is not owning and lasts only as long as something holds the
// weapon.
const Weapon* WeaponCatalog::Find(int id) const {
    return id >= 0 && size_t(id) < weapons.size() ? weapons[size_t(id)].get() : nullptr;
}

}  // namespace hub
