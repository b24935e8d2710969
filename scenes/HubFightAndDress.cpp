/*
 * Puts the fighting, dressing and bot content into the hub character's test ground.
 * BuildHubFightAndDress runs the steps in order: weapons, a wallet if the world has none, clothes,
 * the wardrobe that needs them, the fire patch, the bots, and last the debug window that refers to
 * those bots. A wanderer starts as a bot from BuildHubBot, to which BuildWanderer adds a mesh
 * agent and an NPC sharing that agent. The wander plate is found again by its object name, so
 * AddHubWanderers belongs after the scene is built.
 */
#include "scenes/HubFightAndDress.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/World.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/bots/BotDebugWindow.h"
#include "hub_character/bots/NPC.h"
#include "hub_character/bots/NPCController.h"
#include "hub_world/hazards/CourseHazards.h"
#include "scenes/HubCharacterScene.h"
#include "scenes/prefabs/HubClothes.h"
#include "scenes/prefabs/HubWeapons.h"
#include "scenes/prefabs/SceneKitPrefabs.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr float kWanderBox = 20;     // metres, the wanderers' square
constexpr float kBotSpeed = 3.5f;    // m/s on the mesh
constexpr float kEffectHeight = 2.9f;
constexpr float kFireHeight = 2;     // metres of the fire patch's volume over the ground
const Color kLavaColor{1.0f, 0.35f, 0.05f, 1};

// A burst of `color` over a bot (the emote effects).
engine::Prefab EmoteEffect(const char* name, Color color) {
    // The prefab runs after this function has returned, so both values are captured by copy. For
    // the name that copies only the pointer: pass a literal or other text that outlives the
    // prefab.
    return [name, color](engine::World& world) {
        GameObject* go = world.CreateGameObject(name);
        auto* p = go->AddComponent<engine::ParticleSystem>();
        p->loop = false;
        p->duration = 1;
        p->startLifetime = {0.8f, 1.2f};
        p->startSize = {0.15f, 0.3f};
        p->startColor = color;
        p->gravityModifier = -0.2f;
        p->bursts.push_back({0, 14, 1, 0.01f});
        return go;
    };
}

// The fire patch: a glowing plate on the ground and the lava volume over it.
void BuildFirePatch(engine::World& world) {
    world.BeginBuild();
    GameObject* patch = world.CreateGameObject("FirePatch");
    // Raising the centre by half the height makes the 2 m volume span y = 0 to y = 2, standing on
    // the ground instead of half sunk in it.
    patch->transform()->SetPosition(kHubFirePatch + Vector3{0, kFireHeight * 0.5f, 0});
    auto* volume = patch->AddComponent<engine::BoxCollider>();
    volume->SetSize({kHubFirePatchSize, kFireHeight, kHubFirePatchSize});
    volume->SetIsTrigger(true);
    patch->AddComponent<hub::Lava>();
    GameObject* plate = world.CreateGameObject("LavaPlate");
    // A centre at 0.01 with a thickness of 0.02 rests the plate's underside on the ground.
    plate->transform()->SetPosition(kHubFirePatch + Vector3{0, 0.01f, 0});
    plate->transform()->SetLocalScale({kHubFirePatchSize, 0.02f, kHubFirePatchSize});
    plate->AddComponent<engine::MeshRenderer>()->material().color = kLavaColor;
    GameObject* flameObject = world.CreateGameObject("LavaFlames");
    flameObject->transform()->SetPosition(kHubFirePatch + Vector3{0, 0.2f, 0});
    auto* flames = flameObject->AddComponent<engine::ParticleSystem>();
    flames->loop = true;
    flames->duration = 1;
    flames->rateOverTime = 12;
    flames->startLifetime = {0.6f, 1.0f};
    flames->startSize = {0.2f, 0.4f};
    flames->startColor = {1, 0.55f, 0.1f, 0.9f};
    flames->gravityModifier = -0.2f;
    // 3 m * 0.4 gives a radius of 1.2 m, inside the plate's half side of 1.5 m, so flames start
    // over the lava and not beside it.
    flames->shapeRadius = kHubFirePatchSize * 0.4f;
    flames->endAlphaMultiplier = 0;
    world.EndBuild();
}

// A wandering bot at `position` in bot seat `seat`, walking the square of `area` on the mesh.
hub::NPC* BuildWanderer(engine::World& world, engine::Renderer* area, hub::PlayersManager* registry, Vector3 position,
                        int seat, size_t nameIndex) {
    // The bot comes first because its object, transform and animator are all used below.
    hub::Player* bot = prefabs::BuildHubBot(world, position, seat);
    world.BeginBuild();
    auto* agent = bot->gameObject()->AddComponent<engine::NavMeshAgent>();
    agent->speed = kBotSpeed;
    agent->stoppingDistance = 0.3f;
    // Player and NPC hold the same agent, so speed and stopping distance set here count for both.
    bot->agent = agent;
    // As a child of the bot, the point stays 2.9 m above its origin wherever it walks.
    GameObject* point = world.CreateGameObject("EmotePoint", bot->transform());
    point->transform()->SetLocalPosition({0, kEffectHeight, 0});
    auto* npc = bot->gameObject()->AddComponent<hub::NPC>();
    npc->sphereRenderer = area;
    npc->agent = agent;
    npc->_animator = bot->animator;
    npc->_point = point->transform();
    npc->_fun = EmoteEffect("FunEffect", {1, 0.9f, 0.2f, 1});
    npc->_aggressive = EmoteEffect("AggressiveEffect", {0.9f, 0.15f, 0.1f, 1});
    npc->_love = EmoteEffect("LoveEffect", {1, 0.45f, 0.7f, 1});
    world.EndBuild();
    if (registry) {
        registry->allPlayers.emplace_back(bot);
        // Steps of 7 spread the names: with 10 nicknames, indexes 0 to 3 pick entries 3, 0, 7 and
        // 4. Names repeat once the indexes outrun the list, and a list length divisible by 7
        // repeats them sooner. The empty check also keeps the modulo from dividing by zero.
        if (!registry->nicknames.empty()) bot->SetNickname(registry->nicknames[(nameIndex * 7 + 3) % registry->nicknames.size()]);
    }
    return npc;
}

// Four wandering bots in the square around kHubWanderCentre, dressed by the clothes, on the mesh.
std::vector<hub::NPC*> BuildWanderers(engine::World& world, const HubCharacterActors& actors) {
    world.BeginBuild();
    // AddHubWanderers looks this object up by name, so renaming it means changing both places.
    GameObject* area = world.CreateGameObject("WanderArea");
    area->transform()->SetPosition(kHubWanderCentre + Vector3{0, 0.01f, 0});
    area->transform()->SetLocalScale({kWanderBox, 0.02f, kWanderBox});
    auto* areaMesh = area->AddComponent<engine::MeshRenderer>();
    areaMesh->material().color = {0.5f, 0.8f, 0.45f, 1};
    world.EndBuild();
    hub::PlayersManager* registry = actors.registry;
    // Names are read before any wanderer is built, since BuildWanderer picks from the list at
    // once. A list already filled or a directory already set is left as it is.
    if (registry && registry->nicknames.empty()) {
        if (registry->dataDirectory.empty()) registry->dataDirectory = foundation::TextCatalog::DefaultDataDirectory();
        registry->ReadNames();
    }
    // Offsets from the centre (30, 0, 30): the first bot starts at (25, 0, 25), well inside the
    // square, which runs from 20 to 40 on x and z.
    const Vector3 starts[] = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
    std::vector<hub::NPC*> wanderers;
    // Seats follow those of the scene's own bots: with two of them, the wanderers get 2 to 5 and
    // the locomotion bot 6.
    for (size_t i = 0; i < std::size(starts); ++i)
        wanderers.push_back(
            BuildWanderer(world, areaMesh, registry, kHubWanderCentre + starts[i], int(actors.bots.size() + i), i));
    return wanderers;
}

// The bots' developer window: the locomotion bot and the wanderers.
void BuildBotDebugWindow(engine::World& world, hub::NPCController* walker, const std::vector<hub::NPC*>& wanderers) {
    world.BeginBuild();
    auto* window = world.CreateGameObject("BotDebugWindow")->AddComponent<hub::BotDebugWindow>();
    window->locomotionBot = walker;
    window->botHome = kHubLocomotionBot;
    for (hub::NPC* npc : wanderers) window->wanderers.emplace_back(npc);
    world.EndBuild();
}

}  // namespace

// Lays the bots out row by row on the smallest square grid that holds `count`, keeping 1 m free
// along each edge. The registry comes from the static instance because no actors are passed in;
// without one the bots are built but neither registered nor named.
std::vector<hub::NPC*> AddHubWanderers(engine::World& world, int count) {
    GameObject* area = world.Find("WanderArea");
    engine::Renderer* areaMesh = area ? area->GetComponent<engine::MeshRenderer>() : nullptr;
    hub::PlayersManager* registry = hub::PlayersManager::instance.Get();
    // A count of 10 gives 4 columns and a step of 18 / 4 = 4.5 m. The lower bound of 1 keeps the
    // step's division valid for a count of 0.
    const int side = std::max(1, int(std::ceil(std::sqrt(float(count)))));
    const float step = (kWanderBox - 2) / float(side);
    std::vector<hub::NPC*> added;
    for (int i = 0; i < count; ++i) {
        // The added 0.5 centres each bot in its cell: with a step of 4.5, bot 0 stands at -10 + 1
        // + 2.25 = -6.75 from the centre on both axes.
        const Vector3 at = kHubWanderCentre + Vector3{-kWanderBox * 0.5f + 1 + step * (float(i % side) + 0.5f), 0,
                                                      -kWanderBox * 0.5f + 1 + step * (float(i / side) + 0.5f)};
        added.push_back(BuildWanderer(world, areaMesh, registry, at, 5 + i, size_t(5 + i)));
    }
    return added;
}

// Expects the actors, the HUD and the object "FollowCamera" to be there already, as they are
// handed on or looked up here.
void BuildHubFightAndDress(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    prefabs::BuildHubWeapons(world, kit.hud, actors.player, actors.controls, texts);
    prefabs::BuildWeaponPickup(world, kHubWeaponPickup, kHubPickupWeaponId);

    // The wallet the shops pay from, where the scene built none of its own.
    if (!world.FindObjectOfType<foundation::ValueSystem>())
        world.CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    // Kept in a local because the wardrobe below is built from the same clothes.
    const prefabs::HubClothes clothes =
        prefabs::BuildHubClothes(world, kit, actors.player, world.Find("FollowCamera"), texts);
    prefabs::BuildClothShopTrigger(world, kHubClothShop, kHubShopClothId);
    prefabs::BuildWardrobe(world, kHubWardrobe, clothes, actors.player);
    BuildFirePatch(world);
    const std::vector<hub::NPC*> wanderers = BuildWanderers(world, actors);

    // The locomotion bot, walked by its NPCController where the debug window sends it.
    hub::Player* walker = prefabs::BuildHubBot(world, kHubLocomotionBot, int(actors.bots.size() + 4));
    // The controller goes to the debug window, which is why the window is built last.
    hub::NPCController* locomotion = prefabs::AddBotLocomotion(walker);
    // BuildWanderer registers its own bots; this one does not pass through it and has to be added
    // here.
    if (actors.registry) actors.registry->allPlayers.emplace_back(walker);
    BuildBotDebugWindow(world, locomotion, wanderers);
}

}  // namespace scenes
