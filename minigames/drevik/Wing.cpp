#include "minigames/drevik/Wing.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace minigames {
namespace {

namespace json = engine::json;

// Two thin feathers spread behind the back.
engine::Prefab WingModel(engine::Color color, float span) {
    return [color, span](engine::World& world) {
        engine::GameObject* root = world.CreateGameObject("WingModel");
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject* half = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Feather");
            half->transform()->SetParent(root->transform(), false);
            half->transform()->SetLocalPosition({side * span * 0.5f, 0.1f, 0});
            half->transform()->SetLocalEulerAngles({0, 0, side * 20.0f});
            half->transform()->SetLocalScale({span, 0.6f, 0.05f});
            half->GetComponent<engine::MeshRenderer>()->material().color = color;
        }
        return root;
    };
}

}  // namespace

std::vector<WingPtr> LoadWings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    std::string error;
    std::optional<json::Json> parsed = in ? json::Parse(text.str(), &error) : std::nullopt;
    if (!parsed || !parsed->is_object() || !parsed->contains("wings") || !(*parsed)["wings"].is_array()) {
        engine::Log::Error(fmt::format("[Wings] Cannot read {} {}", file.string(), error));
        return {};
    }
    std::vector<WingPtr> wings;
    for (const json::Json& entry : (*parsed)["wings"]) {
        auto wing = std::make_shared<Wing>();
        wing->id = json::ReadString(entry, "id", "");
        if (wing->id.empty()) {
            engine::Log::Error(fmt::format("[Wings] {}: a wing without an id is left out", file.string()));
            continue;
        }
        wing->icon = json::ReadString(entry, "icon", "");
        wing->price = json::ReadInt(entry, "price", 0);
        wing->multiplier = json::ReadFloat(entry, "multiplier", 0);
        if (entry.contains("name") && entry["name"].is_object()) {
            const json::Json& n = entry["name"];
            wing->wingName = {json::ReadString(n, "ru", ""), json::ReadString(n, "en", ""), json::ReadString(n, "tr", "")};
        }
        if (entry.contains("model") && entry["model"].is_object()) {
            const json::Json& m = entry["model"];
            engine::Color color{0.9f, 0.9f, 0.9f, 1};
            if (m.contains("color") && m["color"].is_array() && m["color"].size() >= 3)
                color = {m["color"][0].get<float>(), m["color"][1].get<float>(), m["color"][2].get<float>(), 1};
            wing->worldPrefab = WingModel(color, json::ReadFloat(m, "span", 1));
        }
        wings.push_back(std::move(wing));
    }
    return wings;
}

}  // namespace minigames
