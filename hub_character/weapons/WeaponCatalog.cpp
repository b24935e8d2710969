#include "hub_character/weapons/WeaponCatalog.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace hub {
namespace {

using engine::json::Json;
namespace json = engine::json;

constexpr const char* kTag = "[Weapons] ";
constexpr float kIconTilt = -45;       // weapons lie across their icons
constexpr float kDarkBrightness = 0.45f;
constexpr float kHitEffectSize = 0.2f;  // metres, one spark
constexpr int kMaxId = 999;             // far beyond any catalogue; a larger id is a typing slip

// A failed read: the message says what is wrong, the caller names the file.
struct Bad {
    std::string what;
};

foundation::LanguageDirectory ReadTriple(const Json& root, const char* key, const std::string& fallback) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_object()) return {fallback, fallback, fallback};
    std::string en = json::ReadString(*it, "en", fallback);
    return {json::ReadString(*it, "ru", en), en, json::ReadString(*it, "tr", en)};
}

std::optional<engine::Vector3> ReadVector(const Json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    float v[3];
    for (size_t i = 0; i < 3; ++i)
        if (!json::TryGet(value[i], v[i])) return std::nullopt;
    return engine::Vector3{v[0], v[1], v[2]};
}

std::optional<engine::Color> ReadColor(const Json& value) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return std::nullopt;
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i)
        if (!json::TryGet(value[i], v[i])) return std::nullopt;
    return engine::Color{v[0], v[1], v[2], v[3]};
}

std::optional<engine::PrimitiveType> ShapeFromName(std::string_view name) {
    using engine::PrimitiveType;
    if (name == "Cube") return PrimitiveType::Cube;
    if (name == "Sphere") return PrimitiveType::Sphere;
    if (name == "Capsule") return PrimitiveType::Capsule;
    if (name == "Cylinder") return PrimitiveType::Cylinder;
    return std::nullopt;
}

std::vector<ModelPart> ReadParts(const Json& root, const char* key) {
    std::vector<ModelPart> parts;
    auto it = root.find(key);
    if (it == root.end()) return parts;
    if (!it->is_array()) throw Bad{fmt::format("\"{}\" is not a list", key)};
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& p = (*it)[i];
        if (!p.is_object()) throw Bad{fmt::format("\"{}\"[{}] is not an object", key, i)};
        ModelPart part;
        std::optional<engine::PrimitiveType> shape = ShapeFromName(json::ReadString(p, "shape", "Cube"));
        if (!shape) throw Bad{fmt::format("\"{}\"[{}] has no known \"shape\"", key, i)};
        part.shape = *shape;
        if (p.contains("position")) {
            auto v = ReadVector(p["position"]);
            if (!v) throw Bad{fmt::format("\"{}\"[{}].position is not three numbers", key, i)};
            part.position = *v;
        }
        if (p.contains("scale")) {
            auto v = ReadVector(p["scale"]);
            if (!v) throw Bad{fmt::format("\"{}\"[{}].scale is not three numbers", key, i)};
            part.scale = *v;
        }
        if (p.contains("color")) {
            auto c = ReadColor(p["color"]);
            if (!c) throw Bad{fmt::format("\"{}\"[{}].color is not three or four numbers", key, i)};
            part.color = *c;
        }
        parts.push_back(part);
    }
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

Attack ReadAttack(const Json& root, const char* key) {
    Attack a;
    auto it = root.find(key);
    if (it == root.end() || !it->is_object()) throw Bad{fmt::format("no \"{}\" object", key)};
    a.name = ReadTriple(*it, "name", key);
    a.damage = json::ReadFloat(*it, "damage", 0);
    a.reload = json::ReadFloat(*it, "reload", 0);
    if (a.damage < 0 || a.reload < 0) throw Bad{fmt::format("\"{}\" has a negative damage or reload", key)};
    if (auto t = it->find("triggers"); t != it->end()) {
        if (!t->is_array()) throw Bad{fmt::format("\"{}\".triggers is not a list", key)};
        a.hasTriggers = true;
        for (const Json& name : *t) {
            std::string s;
            if (!json::TryGet(name, s) || s.empty()) throw Bad{fmt::format("\"{}\".triggers holds a non-name", key)};
            a.triggers.push_back(s);
        }
    }
    return a;
}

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
        world.Destroy(go, 1.0f);
        return go;
    };
}

}  // namespace

std::shared_ptr<Weapon> WeaponCatalog::FromJson(const Json& root, std::string_view source) {
    auto fail = [source](const std::string& what) {
        engine::Log::Error(fmt::format("{}{}: {}; the weapon is left out", kTag, source, what));
        return nullptr;
    };
    if (!root.is_object()) return fail("not an object");
    auto w = std::make_shared<Weapon>();
    w->file = std::string(source);
    w->id = json::ReadInt(root, "id", -1);
    if (w->id < 0 || w->id > kMaxId) return fail(fmt::format("no \"id\" (a whole number from 0 to {})", kMaxId));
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
        if (first.hasTriggers || second.hasTriggers)
            w->attackTriggerName = AnimationTriggerName{first.triggers, second.triggers};
        w->model = ReadParts(root, "model");
        std::vector<ModelPart> icon = root.contains("icon") ? ReadParts(root, "icon") : w->model;
        if (auto hit = root.find("hitEffect"); hit != root.end()) {
            if (!hit->is_object()) throw Bad{"\"hitEffect\" is not an object"};
            if (hit->contains("color")) {
                auto c = ReadColor((*hit)["color"]);
                if (!c) throw Bad{"\"hitEffect\".color is not three or four numbers"};
                w->hitColor = *c;
            }
            w->hitCount = std::max(0, json::ReadInt(*hit, "count", 12));
        }
        w->weaponName = ReadTriple(root, "name", fmt::format("Weapon {}", w->id));
        w->canUpgrade = json::ReadBool(root, "canUpgrade", false);
        w->useDefaultIdle = json::ReadBool(root, "useDefaultIdle", false);
        w->icon = w->iconNormal = fmt::format("weapon_{}", w->id);
        w->iconDark = fmt::format("weapon_{}_dark", w->id);
        w->weaponPrefab = ModelPrefab(w->model, fmt::format("WeaponModel{}", w->id));
        w->hitParticle = HitPrefab(w->hitColor, w->hitCount);
        IconStyle style;
        style.tiltDegrees = kIconTilt;
        engine::PaintedSprites::Paint(w->iconNormal, PaintIcon(icon, style));
        style.brightness = kDarkBrightness;
        engine::PaintedSprites::Paint(w->iconDark, PaintIcon(icon, style));
    } catch (const Bad& bad) {
        return fail(fmt::format("weapon {}: {}", w->id, bad.what));
    }
    return w;
}

WeaponCatalog WeaponCatalog::LoadFolder(const std::filesystem::path& folder) {
    WeaponCatalog catalog;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (error) {
        engine::Log::Error(fmt::format("{}{}: the weapon folder cannot be read ({})", kTag, folder.string(), error.message()));
        return catalog;
    }
    std::sort(files.begin(), files.end());

    std::map<int, std::shared_ptr<const Weapon>> byId;
    for (const std::filesystem::path& file : files) {
        std::optional<Json> root = json::ReadFile(file, kTag);
        if (!root) continue;  // the reader named the file
        std::shared_ptr<Weapon> weapon = FromJson(*root, file.string());
        if (!weapon) continue;
        auto [at, added] = byId.emplace(weapon->id, weapon);
        if (!added)
            engine::Log::Error(fmt::format("{}{}: the id {} is used already by {}; the weapon is left out", kTag,
                                           file.string(), weapon->id, at->second->file));
    }
    if (byId.empty()) return catalog;
    catalog.weapons.resize(size_t(byId.rbegin()->first) + 1);
    for (auto& [id, weapon] : byId) catalog.weapons[size_t(id)] = std::move(weapon);
    for (size_t id = 0; id < catalog.weapons.size(); ++id)
        if (!catalog.weapons[id])
            engine::Log::Error(fmt::format("{}{}: no weapon has the id {}; its place stays empty", kTag, folder.string(), id));
    return catalog;
}

std::shared_ptr<const WeaponCatalog> WeaponCatalog::Load(const std::filesystem::path& folder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const WeaponCatalog>> loaded;
    std::lock_guard lock(mutex);
    auto& slot = loaded[folder];
    if (!slot) slot = std::make_shared<const WeaponCatalog>(LoadFolder(folder));
    return slot;
}

std::filesystem::path WeaponCatalog::DefaultFolder() { return foundation::TextCatalog::DefaultDataDirectory() / "weapons"; }

const Weapon* WeaponCatalog::Find(int id) const {
    return id >= 0 && size_t(id) < weapons.size() ? weapons[size_t(id)].get() : nullptr;
}

}  // namespace hub
