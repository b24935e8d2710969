/*
 * Builds what the mini-game scenes share: gravity, ground, HUD, the real player with camera and
 * controls, bots, the wallet and the start-up object, and returns pointers to the main parts for a
 * scene to extend. The order follows the dependencies. The HUD comes before the controls and
 * counters that hang on it, the player before its camera and weapons, and the start-up object
 * last, because it is handed the settings, wallet, session and player registry.
 */
#include "scenes/MiniGameStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Settings.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "hub_character/ParabolicMovement.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_world/DataInitialization.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/HubWeapons.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {

namespace {
constexpr float kBotSpeed = 4.0f;
constexpr engine::Color kSpawnColor{0.4f, 0.6f, 0.9f, 0.6f};
}  // namespace

// Reads all three channels or none: a missing key, a wrong length or one bad number gives back the
// whole fallback, never a mix. Alpha is not in the data and comes from the fallback, so [1, 0.5,
// 0] with a fallback alpha of 1 becomes (1, 0.5, 0, 1).
engine::Color ReadDataColor(const engine::json::Json& entry, const char* key, engine::Color fallback) {
    if (!entry.is_object() || !entry.contains(key)) return fallback;
    const auto& rgb = entry[key];
    if (!rgb.is_array() || rgb.size() != 3) return fallback;
    engine::Color c = fallback;
    float* channels[] = {&c.r, &c.g, &c.b};
    for (size_t i = 0; i < 3; ++i)
        if (!engine::json::TryGet(rgb[i], *channels[i])) return fallback;
    return c;
}

// The position is the middle of the block, not its foot: one 2 m high that stands on the ground
// needs a centre at y = 1. The size is set as the object's scale, so mesh and collider share it.
// The block goes on the ground layer and counts as ground wherever that layer is tested.
engine::GameObject* MiniGameBlock(engine::World& world, const char* name, engine::Vector3 centre, engine::Vector3 size,
                                  engine::Color color) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->layer = prefabs::kHubGroundLayer;
    go->AddComponent<engine::MeshRenderer>()->material().color = color;
    go->AddComponent<engine::BoxCollider>();
    return go;
}

MiniGameStage BuildMiniGameStage(engine::World& world, const MiniGameStageSettings& settings) {
    MiniGameStage s;
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    // The constant is a positive strength and gets its downward sign here; the scene kit below
    // takes the same constant without the sign, so both stay in step.
    engine::Physics::SetGravity(world, {0, -kMiniGameGravity, 0});
    prefabs::NameHubLayers();

    StageSettings stageSettings;
    stageSettings.groundSize = settings.groundSize;
    stageSettings.groundColor = settings.groundColor;
    Stage stage = BuildStage(world, stageSettings);
    s.ground = stage.ground;
    s.ground->layer = prefabs::kHubGroundLayer;
    s.ground->AddComponent<engine::BoxCollider>();
    SceneKitSettings kitSettings;
    kitSettings.worldGravity = kMiniGameGravity;
    s.kit = BuildHubSceneKit(world, kitSettings);
    auto* session = world.CreateGameObject("SessionData")->AddComponent<foundation::SessionData>();
    world.CreateGameObject("ParabolicMovement")->AddComponent<hub::ParabolicMovement>();

    engine::GameObject* spawn = world.CreateGameObject("SpawnArea");
    // Raised by a centimetre so that the coloured patch doesn't flicker against a ground surface
    // at the height of the spawn centre.
    spawn->transform()->SetPosition(settings.spawnCentre + engine::Vector3{0, 0.01f, 0});
    spawn->transform()->SetLocalScale(settings.spawnSize);
    auto* spawnMesh = spawn->AddComponent<engine::MeshRenderer>();
    spawnMesh->material().color = kSpawnColor;

    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    prefabs::HubPlayerSettings playerSettings;
    playerSettings.position = settings.playerStart;
    playerSettings.yawDegrees = settings.playerYaw;
    // The mini-games limit the player to the default way of moving and switch off the pogo,
    // bicycle and umbrella.
    playerSettings.switches.onlyDefault = true;
    playerSettings.switches.pogoNotUse = true;
    playerSettings.switches.bicycleNotUse = true;
    playerSettings.switches.umbrellaNotUse = true;
    s.player = prefabs::BuildHubRealPlayer(world, texts, playerSettings);
    prefabs::BuildHubCamera(world, s.player);
    s.controls = prefabs::BuildHubControls(world, s.kit.hud, s.player, texts);
    // Needs the HUD, player and controls from the steps above. With weapons off, the stage's
    // weapons field keeps its default, so a scene should test it before use.
    if (settings.weapons) s.weapons = prefabs::BuildHubWeapons(world, s.kit.hud, s.player, s.controls, texts).manager;
    if (s.kit.settings) s.kit.settings->_playerCharacteristics = s.player.root->GetComponent<hub::PlayerCharacteristic>();

    world.BeginBuild();
    s.registry = world.CreateGameObject("PlayersManager")->AddComponent<hub::PlayersManager>();
    s.registry->spawnRenderer = spawnMesh;
    // The real player is entered first and the bots follow in the order of the settings, so bot 0
    // is entry 1 of the registry.
    s.registry->allPlayers.emplace_back(s.player.player);
    world.EndBuild();
    for (const engine::Vector3& at : settings.bots) {
        // The number passed is the count of bots so far, taken before this one is added: 0, 1, 2
        // and so on, the same as its index in the stage's list.
        hub::Player* bot = prefabs::BuildHubBot(world, at, int(s.bots.size()));
        auto* agent = bot->gameObject()->AddComponent<engine::NavMeshAgent>();
        agent->speed = kBotSpeed;
        agent->stoppingDistance = 0.3f;
        bot->agent = agent;
        s.bots.push_back(bot);
        s.registry->allPlayers.emplace_back(bot);
    }

    // The wallet's counters under the pause button.
    using ui::Placement;
    world.BeginBuild();
    engine::GameObject* walletObject = world.CreateGameObject("ValueSystem", s.kit.hud);
    s.wallet = walletObject->AddComponent<foundation::ValueSystem>();
    s.wallet->_balanceView =
        ui::MakeText(world, "Coins", s.kit.hud, Placement::At({0, 1}, {360, 60}, {220, -60}), "0", 40);
    s.wallet->_diamondBalanceView =
        ui::MakeText(world, "Diamonds", s.kit.hud, Placement::At({0, 1}, {360, 60}, {220, -120}), "0", 40);
    // Without this setting the two box counters are not created and their wallet fields keep their
    // defaults. The rows go on downwards in steps of 60, from -60 for coins to -240 for advanced
    // boxes.
    if (settings.boxCounters) {
        s.wallet->_defaultBoxUpgrade =
            ui::MakeText(world, "DefaultBoxes", s.kit.hud, Placement::At({0, 1}, {360, 60}, {220, -180}), "x0", 36);
        s.wallet->_advancedBoxUpgrade =
            ui::MakeText(world, "AdvancedBoxes", s.kit.hud, Placement::At({0, 1}, {360, 60}, {220, -240}), "x0", 36);
    }
    s.wallet->_balanceView->color = {1, 0.85f, 0.2f, 1};
    s.wallet->_diamondBalanceView->color = {0.5f, 0.85f, 1, 1};
    world.EndBuild();

    auto* startUp = world.CreateGameObject("DataInitialization")->AddComponent<hub::DataInitialization>();
    startUp->settings = s.kit.settings;
    startUp->_valuySystem = s.wallet;
    startUp->_sessionData = session;
    startUp->_playersManager = s.registry;
    return s;
}

}  // namespace scenes
