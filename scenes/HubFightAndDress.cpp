#include "scenes/HubFightAndDress.h"

#include <iterator>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/World.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/bots/NPC.h"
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

// A burst of `color` over a bot (the emote effects).
engine::Prefab EmoteEffect(const char* name, Color color) {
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

// Four wandering bots in the square around kHubWanderCentre, dressed by the clothes, on the mesh.
void BuildWanderers(engine::World& world, const HubCharacterActors& actors) {
    world.BeginBuild();
    GameObject* area = world.CreateGameObject("WanderArea");
    area->transform()->SetPosition(kHubWanderCentre + Vector3{0, 0.01f, 0});
    area->transform()->SetLocalScale({kWanderBox, 0.02f, kWanderBox});
    auto* areaMesh = area->AddComponent<engine::MeshRenderer>();
    areaMesh->material().color = {0.5f, 0.8f, 0.45f, 1};
    world.EndBuild();
    hub::PlayersManager* registry = actors.registry;
    if (registry && registry->nicknames.empty()) {
        if (registry->dataDirectory.empty()) registry->dataDirectory = foundation::TextCatalog::DefaultDataDirectory();
        registry->ReadNames();
    }
    const Vector3 starts[] = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
    for (size_t i = 0; i < std::size(starts); ++i) {
        hub::Player* bot = prefabs::BuildHubBot(world, kHubWanderCentre + starts[i], int(actors.bots.size() + i));
        world.BeginBuild();
        auto* agent = bot->gameObject()->AddComponent<engine::NavMeshAgent>();
        agent->speed = kBotSpeed;
        agent->stoppingDistance = 0.3f;
        bot->agent = agent;
        GameObject* point = world.CreateGameObject("EmotePoint", bot->transform());
        point->transform()->SetLocalPosition({0, kEffectHeight, 0});
        auto* npc = bot->gameObject()->AddComponent<hub::NPC>();
        npc->sphereRenderer = areaMesh;
        npc->agent = agent;
        npc->_animator = bot->animator;
        npc->_point = point->transform();
        npc->_fun = EmoteEffect("FunEffect", {1, 0.9f, 0.2f, 1});
        npc->_aggressive = EmoteEffect("AggressiveEffect", {0.9f, 0.15f, 0.1f, 1});
        npc->_love = EmoteEffect("LoveEffect", {1, 0.45f, 0.7f, 1});
        world.EndBuild();
        if (registry) {
            registry->allPlayers.emplace_back(bot);
            if (!registry->nicknames.empty())
                bot->SetNickname(registry->nicknames[(i * 7 + 3) % registry->nicknames.size()]);
        }
    }
}

}  // namespace

void BuildHubFightAndDress(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    prefabs::BuildHubWeapons(world, kit.hud, actors.player, actors.controls, texts);
    prefabs::BuildWeaponPickup(world, kHubWeaponPickup, kHubPickupWeaponId);

    // The wallet the shops pay from, while the test ground has no wallet panel of its own.
    if (!world.FindObjectOfType<foundation::ValueSystem>())
        world.CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    const prefabs::HubClothes clothes =
        prefabs::BuildHubClothes(world, kit, actors.player, world.Find("FollowCamera"), texts);
    prefabs::BuildClothShopTrigger(world, kHubClothShop, kHubShopClothId);
    prefabs::BuildWardrobe(world, kHubWardrobe, clothes, actors.player);
    BuildWanderers(world, actors);

    // The locomotion bot, walked by its NPCController (the debug window is to send it places).
    hub::Player* walker = prefabs::BuildHubBot(world, kHubLocomotionBot, int(actors.bots.size() + 4));
    prefabs::AddBotLocomotion(walker);
    if (actors.registry) actors.registry->allPlayers.emplace_back(walker);
}

}  // namespace scenes
