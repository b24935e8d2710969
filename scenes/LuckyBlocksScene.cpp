/*
 * Builds the lucky-block field on top of the shared mini-game stage. The block kinds are read from
 * JSON once and turned into a list that pairs block data with a weight, where the data holds the
 * block's prefab and its creature prefabs. Each zone gets a copy of that list, and the zones are
 * registered with the manager. Roots are entered twice, in their own zone and in the root manager.
 * The links between these objects are set inside one BeginBuild and EndBuild pair, so new wiring
 * belongs there too.
 */
#include "scenes/LuckyBlocksScene.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Text.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/weapons/Combat.h"
#include "minigames/lucky_blocks/LuckyBlockInWorld.h"
#include "minigames/lucky_blocks/LuckyBlockManager.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"
#include "minigames/lucky_blocks/RootInWorld.h"
#include "minigames/lucky_blocks/RootManager.h"
#include "scenes/MiniGameStage.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// ---- values of the scene --------------------------------------------------------------------------
constexpr float kBlockSize = 1.2f;
const Color kInfectedColor{0.35f, 0.12f, 0.4f, 1};
const Color kRootColor{0.4f, 0.25f, 0.12f, 1};
const Color kZoneColor{0.55f, 0.5f, 0.35f, 1};

// The centre lies at ground level and the size is the full extent, not half of it; the scene
// builder lifts the zone's box by half its height.
struct ZoneLayout {
    const char* name;
    Vector3 centre;
    Vector3 size;
    int targetCount;
    int roots;  // roots placed round the zone
};
const ZoneLayout kZones[] = {
    {"SpawnZone", kLuckySpawnZoneCentre, kLuckySpawnZoneSize, 8, 0},
    {"FarZone", {0, 0, 30}, {12, 2, 10}, 10, 0},
    {"RootZone", {-25, 0, 15}, {10, 2, 10}, 8, 6},
};

struct CreatureTemplate {
    std::string name;
    foundation::CreatureFigureDescription figure;
};

// The template is moved into the returned function, so each call builds a fresh figure from the
// same unchanged description.
engine::Prefab CreaturePrefab(CreatureTemplate creature) {
    return [creature = std::move(creature)](engine::World& world) {
        GameObject* root = world.CreateGameObject(creature.name);
        prefabs::BuildCreatureFigure(root->transform(), creature.figure, prefabs::CreatureFigureStyle{});
        return root;
    };
}

// The root's origin is at the bottom centre of the block, so placing the root on the ground stands
// the block on it. The cube is a scaled child and the root itself keeps its scale, which leaves
// the collider, the labels and the spinning creatures unstretched.
engine::Prefab BlockPrefab(std::string name, Color color) {
    return [name = std::move(name), color](engine::World& world) {
        GameObject* root = world.CreateGameObject("LuckyBlock");
        root->layer = kLuckyBlockLayer;
        GameObject* body = world.CreateGameObject("Box", root->transform());
        body->transform()->SetLocalPosition({0, kBlockSize * 0.5f, 0});
        body->transform()->SetLocalScale({kBlockSize, kBlockSize, kBlockSize});
        auto* mesh = body->AddComponent<engine::MeshRenderer>();
        mesh->material().color = color;
        auto* box = root->AddComponent<engine::BoxCollider>();
        box->SetSize({kBlockSize, kBlockSize, kBlockSize});
        box->SetCenter({0, kBlockSize * 0.5f, 0});
        auto* block = root->AddComponent<minigames::LuckyBlockInWorld>();
        block->_renderer = mesh;
        block->normalBlockMaterial = mesh->sharedMaterial;
        // A separate copy, so giving it the infected colour leaves the normal material as it was
        // and the block can switch between the two.
        auto infected = std::make_shared<engine::Material>(*mesh->sharedMaterial);
        infected->color = kInfectedColor;
        block->infectedBlockMaterial = infected;
        block->_nameDisplay = MakeWorldLabel(world, root->transform(), {0, kBlockSize + 0.5f, 0}, name, 0.3f);
        block->_healthDisplay = MakeWorldLabel(world, root->transform(), {0, kBlockSize + 0.9f, 0}, "3/3", 0.35f);
        // The parent for the spinning creatures sits at the middle of the block, 0.6 m up.
        GameObject* spin = world.CreateGameObject("Spin", root->transform());
        spin->transform()->SetLocalPosition({0, kBlockSize * 0.5f, 0});
        block->spinVisualParent = spin->transform();
        return root;
    };
}

// The block kinds of the data file, their creatures taken from the creature catalogue.
std::vector<minigames::LuckyBlockZone::Entry> LoadKinds(int& creatureCount) {
    std::vector<minigames::LuckyBlockZone::Entry> entries;
    const auto dataDir = foundation::TextCatalog::DefaultDataDirectory();
    const auto catalogueFile = dataDir / "zumbrel" / "catalogue.json";
    // The catalogue is read in two ways: here as raw JSON for the names, and on the next line for
    // the figures. If it can't be read as an object with a creature list, the name table stays
    // empty, and the blocks are still made but without creatures.
    const auto catalogue = engine::json::ReadFile(catalogueFile, "lucky blocks");
    const auto figures = foundation::LoadCreatureFigures(catalogueFile);
    std::unordered_map<std::string, std::string> names;
    if (catalogue && catalogue->contains("creatures") && (*catalogue)["creatures"].is_array())
        for (const auto& c : (*catalogue)["creatures"])
            if (c.is_object()) names[engine::json::ReadString(c, "id", "")] = engine::json::ReadString(c, "name", "");

    const auto data = engine::json::ReadFile(dataDir / "lucky_blocks" / "blocks.json", "lucky blocks");
    std::set<std::string> distinct;
    // On this path the count is not written, so the caller's starting value of 0 stands and the
    // zones get an empty list.
    if (!data || !data->contains("kinds") || !(*data)["kinds"].is_array()) {
        engine::Log::Error("Lucky blocks: data/lucky_blocks/blocks.json has no \"kinds\" list; the field stays empty");
        return entries;
    }
    for (const auto& k : (*data)["kinds"]) {
        if (!k.is_object()) continue;
        auto kind = std::make_shared<minigames::LuckyBlockData>();
        kind->name = engine::json::ReadString(k, "name", "Lucky block");
        kind->health = engine::json::ReadInt(k, "health", 3);
        const Color color = ReadDataColor(k, "color", {0.9f, 0.7f, 0.3f, 1});
        kind->prefab = BlockPrefab(kind->name, color);
        if (k.contains("creatures") && k["creatures"].is_array())
            for (const auto& idJson : k["creatures"]) {
                std::string id;
                // An id that is not a string is passed over without a message; the rest of the
                // kind is still loaded.
                if (!engine::json::TryGet(idJson, id)) continue;
                auto name = names.find(id);
                // The name table decides whether a creature exists. One with a name but no figure
                // is kept and gets the fallback look of size 1.
                if (name == names.end()) {
                    engine::Log::Warning("Lucky blocks: no creature \"" + id + "\" in the catalogue");
                    continue;
                }
                auto figure = figures.find(id);
                CreatureTemplate t{name->second, figure != figures.end() ? figure->second
                                                                           : prefabs::FallbackCreatureFigure(id, 1)};
                kind->zumbrels.push_back(CreaturePrefab(std::move(t)));
                // A set, because several kinds may offer the same creature and the total must
                // count it once. With kinds listing a, b and b, c there are four creature prefabs
                // but a count of 3.
                distinct.insert(id);
            }
        entries.push_back({kind, engine::json::ReadFloat(k, "weight", 1)});
    }
    creatureCount = int(distinct.size());
    return entries;
}

// The position is in world space, although the root hangs under the zone object. The zone is
// passed along so that the root knows which one it belongs to.
GameObject* Root(engine::World& world, engine::Transform* parent, Vector3 at, minigames::LuckyBlockZone* zone) {
    GameObject* go = world.CreateGameObject("Root", parent);
    go->layer = kLuckyBlockLayer;
    // Must be the world position: the zone object is raised by half its height, so the same
    // numbers used as a local position would leave the root floating.
    go->transform()->SetPosition(at);
    GameObject* body = world.CreateGameObject("Body", go->transform());
    body->transform()->SetLocalPosition({0, 0.9f, 0});
    body->transform()->SetLocalScale({0.5f, 1.8f, 0.5f});
    auto* mesh = body->AddComponent<engine::MeshRenderer>();
    mesh->primitive = engine::PrimitiveType::Capsule;
    mesh->material().color = kRootColor;
    auto* box = go->AddComponent<engine::BoxCollider>();
    // 1.8 m tall and centred at 0.9, so the box reaches from the ground to 1.8 m, with the health
    // label above it at 2.3 m.
    box->SetSize({0.8f, 1.8f, 0.8f});
    box->SetCenter({0, 0.9f, 0});
    auto* root = go->AddComponent<minigames::RootInWorld>();
    root->zone = zone;
    root->_healthDisplay = MakeWorldLabel(world, go->transform(), {0, 2.3f, 0}, "3/3", 0.35f);
    return go;
}

}  // namespace

void BuildLuckyBlocksScene(engine::World& world) {
    MiniGameStageSettings settings;
    settings.groundSize = {90, 1, 90};
    settings.weapons = true;
    MiniGameStage stage = BuildMiniGameStage(world, settings);
    engine::Layers::SetLayerName(kLuckyBlockLayer, minigames::LuckyBlockInWorld::kLayerName);
    // The weapon breaks blocks and roots.
    if (stage.player.combat) stage.player.combat->detectionLayer |= 1u << kLuckyBlockLayer;

    int creatureCount = 0;
    // Also fills creatureCount by reference, so it has to run before the manager takes the total.
    const auto kinds = LoadKinds(creatureCount);

    world.BeginBuild();
    auto* manager = world.CreateGameObject("LuckyBlockManager")->AddComponent<minigames::LuckyBlockManager>();
    manager->allZumbrelsCount = creatureCount;
    manager->_findZumbrelDisplay = ui::MakeText(world, "FoundZumbrels", stage.kit.hud,
                                                ui::Placement::At({0.5f, 1}, {400, 70}, {0, -60}), "0/0", 48);
    auto* roots = world.CreateGameObject("RootManager")->AddComponent<minigames::RootManager>();
    for (const ZoneLayout& z : kZones) {
        GameObject* zoneObject = world.CreateGameObject(z.name);
        // For a height of 2 and a centre at y = 0 the object goes to y = 1, and its box then
        // covers 0 to 2.
        zoneObject->transform()->SetPosition(z.centre + Vector3{0, z.size.y * 0.5f, 0});
        auto* box = zoneObject->AddComponent<engine::BoxCollider>();
        box->SetSize(z.size);
        // A trigger marks out the volume without blocking anyone who walks through it.
        box->SetIsTrigger(true);
        auto* zone = zoneObject->AddComponent<minigames::LuckyBlockZone>();
        zone->_spawnZone = box;
        zone->targetCount = z.targetCount;
        zone->entries = kinds;
        // The two masks are exact opposites: the first holds the ground layer alone, the second
        // everything else. This way the ground under a block doesn't count as something in its
        // place.
        zone->groundLayer = 1u << prefabs::kHubGroundLayer;
        zone->overlapMask = ~(1u << prefabs::kHubGroundLayer);
        zone->checkRadius = 0.9f;
        manager->zones.emplace_back(zone);
        // The zone's patch of earth.
        GameObject* patch = world.CreateGameObject("Patch", zoneObject->transform());
        // Set in world space to undo the lift of the parent. At 0.01 m thick and centred at 0.005,
        // the patch lies on the ground with its underside at 0.
        patch->transform()->SetPosition(z.centre + Vector3{0, 0.005f, 0});
        patch->transform()->SetLocalScale({z.size.x, 0.01f, z.size.z});
        patch->AddComponent<engine::MeshRenderer>()->material().color = kZoneColor;
        // Zones with no roots skip the loop, so the division by the root count is never by zero.
        for (int i = 0; i < z.roots; ++i) {
            // Round the edge of the zone, inside it.
            const float a = 6.2831853f * float(i) / float(z.roots);
            // In the root zone, 10 m wide round (-25, 0, 15), the factor 0.45 gives a radius of
            // 4.5 m: root 0 stands at x = -20.5 and root 3 opposite at x = -29.5. That is 0.5 m
            // inside the edge, enough for the collider's half width of 0.4 m.
            const Vector3 at = z.centre + Vector3{std::cos(a) * z.size.x * 0.45f, 0, std::sin(a) * z.size.z * 0.45f};
            auto* root = Root(world, zoneObject->transform(), at, zone)->GetComponent<minigames::RootInWorld>();
            zone->rootsInZone.emplace_back(root);
            roots->_allRoots.emplace_back(root);
        }
    }
    world.EndBuild();
}

}  // namespace scenes
