#include "scenes/ZumbrelScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/controls/OnScreenButton.h"
#include "foundation/creature_kit/DataInitialization_Zumbrel.h"
#include "foundation/creature_kit/Settings_Zumbrel.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/participant/DeathZone_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/SessionData.h"
#include "scenes/SceneKit.h"
#include "scenes/ZumbrelCompetition.h"
#include "scenes/ZumbrelProgression.h"
#include "scenes/ZumbrelSceneContent.h"
#include "scenes/ZumbrelPeriphery.h"
#include "scenes/prefabs/ClimbPrefabs.h"
#include "scenes/prefabs/ItemPrefabs.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/ServicesPrefabs.h"
#include "scenes/prefabs/PetPrefabs.h"
#include "scenes/prefabs/ZumbrelHud.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace scenes {
namespace {

// ---- values of the scene --------------------------------------------------------------------------
constexpr float kGravity = 20.0f;  // m/s²: the characters' jumps feel snappy, not floaty
const engine::Vector3 kPlayerSpawn{0, 0, 0};
constexpr int kBotCount = 8;  // each gets a base of its own
const engine::Vector2 kAutoClimbCorner{-340, 200};  // the button's lower right corner from the screen's
const engine::Vector3 kGroundSize{120, 1, 120};
// Whoever runs off the ground's edge falls into the death zone, a slab under the whole world (three
// times the ground each way), and is returned to the spawn.
constexpr float kDeathZoneTop = -6;
constexpr float kDeathZoneThickness = 4;
const engine::Color kAmbient{0.45f, 0.47f, 0.52f, 1};
constexpr int kAdBreakSeconds = 420;  // of play between the creature mode's ad breaks

// The world of both scenes; `competition` puts it under the race's rules and adds the race.
void BuildZumbrelWorld(engine::World& world, bool competition) {
    // The save loader first, so the stored record is in place before anything reads it.
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();

    StageSettings stageSettings;
    stageSettings.groundSize = kGroundSize;
    Stage stage = BuildStage(world, stageSettings);
    stage.ground->AddComponent<engine::BoxCollider>();
    engine::GameObject* deathZone = world.CreateGameObject("DeathZone_Zumbrel");
    deathZone->transform()->SetPosition({0, kDeathZoneTop - kDeathZoneThickness / 2, 0});
    auto* fallVolume = deathZone->AddComponent<engine::BoxCollider>();
    fallVolume->SetSize({kGroundSize.x * 3, kDeathZoneThickness, kGroundSize.z * 3});
    fallVolume->SetIsTrigger(true);
    deathZone->AddComponent<zumbrel::DeathZone_Zumbrel>();
    // Bases and creatures are seen from every side: the shaded sides stay readable.
    world.GetSystem<engine::RenderSettings>().ambientLight = kAmbient;

    // The creature-scene kit: world constants, texts, interface sounds, pages, pause, settings, toast.
    SceneKitSettings kitSettings;
    kitSettings.worldGravity = kGravity;
    CreatureSceneKit kit = BuildCreatureSceneKit(world, kitSettings);

    engine::GameObject* rules = world.CreateGameObject("SceneRules");
    rules->AddComponent<zumbrel::StealRules>()->isCompetition = competition;
    auto* session = rules->AddComponent<foundation::SessionData>();

    prefabs::ZumbrelPlayerSettings playerSettings;
    playerSettings.position = kPlayerSpawn;
    prefabs::ZumbrelPlayerRig player = prefabs::BuildZumbrelRealPlayer(world, playerSettings);
    prefabs::BuildZumbrelCamera(world, player);
    prefabs::ZumbrelHud hud = prefabs::BuildZumbrelHud(world, player.input);
    player.player->combat->_buttonAttack = hud.attack->gameObject();
    prefabs::BuildItemHotbar(world, hud.canvas->transform(), player.player);
    // The ladder side: panel, auto-climb button and the coins of the climb, for the tower.
    prefabs::ClimbKit climb =
        prefabs::AddClimbing(world, player, hud.canvas->transform(), foundation::TextCatalog::LoadResource("texts/climb"));
    // Here the merge control sits above the use button: auto-climb goes left of the attack button.
    if (climb.autoClimbButton)
        if (auto* rect = climb.autoClimbButton->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(kAutoClimbCorner);
    kit.settings->_playerCharacteristics = player.player->GetComponent<zumbrel::PlayerCharacteristic_Zumbrel>();
    // The touch controls make room for the kit's pages as its own HUD does.
    kit.settingsPage->_closeAndOpenObject.emplace_back(hud.controls);
    kit.advertisementPage->_closeAndOpenObject.emplace_back(hud.controls);

    engine::GameObject* registry = world.CreateGameObject("PlayersManager_Zumbrel");
    auto* players = registry->AddComponent<foundation::PlayersManager_Zumbrel>();
    players->allPlayers.emplace_back(player.player);
    // The pets the player wears follow here too (restored at start; the cases are the tower's).
    prefabs::AddPetKeeper(world, registry, *player.player, foundation::TextCatalog::DefaultDataDirectory(), false);
    ZumbrelSceneActors actors{.realPlayer = player.player, .bots = {}, .wallet = hud.wallet};
    for (int i = 0; i < kBotCount; ++i) {
        // The scene content puts each bot in front of its base.
        actors.bots.push_back(prefabs::BuildZumbrelBot(world, {0, 0, 0}, i));
        players->allPlayers.emplace_back(actors.bots.back());
    }
    // The mode itself: bonuses, market, bases, then its progression (merging, index, rebirth, events).
    ZumbrelSceneContent content = BuildZumbrelSceneContent(world, actors);
    ZumbrelProgressionPlaces places;
    places.hudCanvas = hud.canvas->transform();
    places.pagesRoot = kit.pagesRoot;
    places.sun = stage.light ? stage.light->GetComponent<engine::Light>() : nullptr;
    places.hiddenWhileOpen = {hud.controls, kit.hud->gameObject()};
    BuildZumbrelProgression(world, content, places);
    if (content.manager)
        BuildZumbrelPeriphery(world, content.manager->allZumbrels,
                              {.hudCanvas = places.hudCanvas, .pagesRoot = places.pagesRoot,
                               .hiddenWhileOpen = places.hiddenWhileOpen, .playerBase = content.playerBase,
                               .realPlayer = player.player});
    BuildRewardStands(world, content.botBases);
    BuildLockAdButton(world, hud.canvas->transform());
    BuildCreatureAdBreak(world, kAdBreakSeconds);
    if (competition) {
        // The race's money starts where every participant's does.
        if (hud.wallet) hud.wallet->localMoney = zumbrel::Player_Zumbrel::START_LOCAL_MONEY;
        BuildZumbrelCompetition(world, content.manager ? content.manager->allZumbrels : std::vector<zumbrel::ZumbrelPtr>{},
                                {.hudCanvas = hud.canvas->gameObject(), .pagesRoot = kit.pagesRoot,
                                 .hiddenWhileOpen = places.hiddenWhileOpen});
    }

    auto* startUp = registry->AddComponent<foundation::DataInitialization_Zumbrel>();
    startUp->_playersManager = players;
    startUp->_settings = kit.settings;
    startUp->_sessionData = session;
}

}  // namespace

void BuildZumbrelScene(engine::World& world) { BuildZumbrelWorld(world, false); }

void BuildZumbrelCompetitionScene(engine::World& world) { BuildZumbrelWorld(world, true); }

}  // namespace scenes
