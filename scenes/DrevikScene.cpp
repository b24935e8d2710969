/*
 * Builds a climbing scene: a tower with a finish at its top, the player with camera and HUD, the
 * pet and wing pages, and the cases and bystanders on the ground. Both scene entry points go
 * through BuildDrevikTower and differ just in the height they pass. The kit and the player come
 * first and later steps take pointers to them, and the pet list loaded for the inventory is used
 * again to read the case collections. Before moving a step, check which earlier result it uses.
 */
#include "scenes/DrevikScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "foundation/kit/Page.h"
#include "foundation/creature_kit/DataInitialization_Zumbrel.h"
#include "foundation/creature_kit/Settings_Zumbrel.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/SessionData.h"
#include "minigames/drevik/Drevik.h"
#include "minigames/drevik/Drevik_Finish.h"
#include "minigames/drevik/JumpLandMusic.h"
#include "minigames/drevik/PetCaseManager.h"
#include "minigames/drevik/PlayerWings.h"
#include "minigames/drevik/RaceProgressTracker.h"
#include "minigames/drevik/ScalePingPong.h"
#include "minigames/pets/PetsInventory.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/ClimbPrefabs.h"
#include "scenes/prefabs/DrevikPrefabs.h"
#include "scenes/prefabs/PetPrefabs.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/ZumbrelHud.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector3;

// ---- values of the scene --------------------------------------------------------------------------
constexpr float kGravity = 20.0f;
const Vector3 kGroundSize{80, 1, 80};
constexpr float kLadderZ = 5;             // the main ladder's board, straight ahead of the spawn
// The side ledges take their x from the column's width and their z and depth from the column, so a
// change here moves them too.
constexpr float kColumnDepth = 4;
constexpr float kColumnWidth = 6;
const Vector3 kCheapCase{-7, 0, 1};
const Vector3 kDearCase{7, 0, 1};
const Vector3 kBystanders[] = {{-12, 0, -8}, {12, 0, -8}, {-14, 0, 10}, {14, 0, 10}};
const Color kColumn{0.62f, 0.55f, 0.48f, 1};
const Color kLedge{0.5f, 0.42f, 0.36f, 1};
const Color kAmbient{0.5f, 0.5f, 0.55f, 1};

// The position is the centre of the box, so a caller that wants it standing on the ground passes
// half the height as y. The collider added at the end makes it solid.
void Block(engine::World& world, const char* name, Vector3 position, Vector3 size, Color color) {
    engine::GameObject* block = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, name);
    block->transform()->SetPosition(position);
    block->transform()->SetLocalScale(size);
    block->GetComponent<engine::MeshRenderer>()->material().color = color;
    block->AddComponent<engine::BoxCollider>();
}

// The tower: a column with the main ladder on its front and the finish at its top, and two
// ledges on its sides reached by ladders of their own.
void BuildTowerBody(engine::World& world, float height) {
    world.BeginBuild();
    // The column's front face lies 0.1 behind the ladder plane: the centre is 5 + 0.1 + 2 = 7.1
    // and half the depth is 2, so the face is at z 5.1.
    float columnZ = kLadderZ + 0.1f + kColumnDepth / 2;
    Block(world, "Column", {0, height / 2, columnZ}, {kColumnWidth, height, kColumnDepth}, kColumn);
    prefabs::BuildLadder(world, {.bottom = {0, 0, kLadderZ}, .height = height});
    for (float side : {-1.0f, 1.0f}) {
        // The left ledge sits at a third of the height and the right one at two thirds: 10 and 20
        // for a 30 m tower.
        float ledge = side < 0 ? height / 3 : height * 2 / 3;
        // Half the column plus half the 3 m ledge, 4.5, puts the ledge flush against the column's
        // side at x 3.
        float x = side * (kColumnWidth / 2 + 1.5f);
        // The slab is 0.5 thick and lowered by 0.25, so its top is level with the top of its
        // ladder.
        Block(world, "Ledge", {x, ledge - 0.25f, columnZ}, {3, 0.5f, kColumnDepth}, kLedge);
        prefabs::BuildLadder(world, {.bottom = {x, 0, kLadderZ}, .height = ledge, .width = 1});
    }
    engine::GameObject* finish = world.CreateGameObject("Drevik_Finish");
    // The trigger is 2 high and centred 1 below the top, so it covers the last 2 m of the climb,
    // 28 to 30 on a 30 m tower. In z it reaches from 3.6 to 5.2, from in front of the ladder to
    // just past its plane.
    finish->transform()->SetPosition({0, height - 1, kLadderZ - 0.6f});
    auto* trigger = finish->AddComponent<engine::BoxCollider>();
    trigger->SetSize({3, 2, 1.6f});
    trigger->SetIsTrigger(true);
    finish->AddComponent<minigames::Drevik_Finish>();
    engine::GameObject* flag = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Sphere, "FinishOrb");
    flag->transform()->SetPosition({0, height + 1.5f, columnZ});
    flag->GetComponent<engine::MeshRenderer>()->material().color = {1, 0.85f, 0.2f, 1};
    flag->AddComponent<minigames::ScalePingPong>();
    world.EndBuild();
}

}  // namespace

// The height reaches both the tower body and the progress tracker, so the two follow the same
// layout. The presents and cases come near the end because they need the HUD and the pet
// inventory.
void BuildDrevikTower(engine::World& world, const DrevikTowerLayout& layout) {
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    StageSettings stageSettings;
    stageSettings.groundSize = kGroundSize;
    Stage stage = BuildStage(world, stageSettings);
    stage.ground->AddComponent<engine::BoxCollider>();
    world.GetSystem<engine::RenderSettings>().ambientLight = kAmbient;

    SceneKitSettings kitSettings;
    kitSettings.worldGravity = kGravity;
    CreatureSceneKit kit = BuildCreatureSceneKit(world, kitSettings);
    std::filesystem::path data = foundation::TextCatalog::DefaultDataDirectory();
    foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/drevik", data);
    foundation::TextCatalog climbTexts = foundation::TextCatalog::LoadResource("texts/climb", data);

    engine::GameObject* rules = world.CreateGameObject("SceneRules");
    rules->AddComponent<minigames::Drevik>();
    auto* session = rules->AddComponent<foundation::SessionData>();

    BuildTowerBody(world, layout.height);

    // The player, its camera, HUD and climbing kit.
    prefabs::ZumbrelPlayerRig player = prefabs::BuildZumbrelRealPlayer(world, {});
    prefabs::BuildZumbrelCamera(world, player);
    prefabs::ZumbrelHud hud = prefabs::BuildZumbrelHud(world, player.input);
    hud.wallet->gameObject()->SetActive(false);  // the tower keeps its own wallet
    // The kit was built before the player and the HUD existed, so its settings and pages get their
    // references to them here.
    kit.settings->_playerCharacteristics = player.player->GetComponent<zumbrel::PlayerCharacteristic_Zumbrel>();
    kit.settingsPage->_closeAndOpenObject.emplace_back(hud.controls);
    kit.advertisementPage->_closeAndOpenObject.emplace_back(hud.controls);
    prefabs::AddClimbing(world, player, hud.canvas->transform(), climbTexts);

    world.BeginBuild();
    engine::GameObject* back = world.CreateGameObject("WingPoint", player.root->transform());
    back->transform()->SetLocalPosition({0, 1.35f, -0.35f});
    auto* wings = player.root->AddComponent<minigames::PlayerWings>();
    wings->wingAttachmentPoint = back->transform();
    engine::GameObject* speaker = world.CreateGameObject("FallingMusic", player.root->transform());
    auto* music = player.root->AddComponent<minigames::JumpLandMusic>();
    music->_audioSource = speaker->AddComponent<engine::AudioSource>();
    music->_fallingMusic = engine::ClipGenerator::MelodyLoop("Falling", 150, {76, 74, 72, 71, 69, 67, 65, 64});

    auto* tracker = world.CreateGameObject("RaceProgressTracker")->AddComponent<minigames::RaceProgressTracker>();
    engine::GameObject* foot = world.CreateGameObject("TowerFoot");
    engine::GameObject* top = world.CreateGameObject("TowerTop");
    // Foot and top differ in y alone, the foot staying at the origin, so the line from start to
    // finish is vertical and as long as the tower is high.
    top->transform()->SetPosition({0, layout.height, 0});
    tracker->player = player.root->transform();
    tracker->startPoint = foot->transform();
    tracker->finishPoint = top->transform();
    world.EndBuild();

    // The tower's interface and pages.
    prefabs::DrevikHud drevikHud = prefabs::BuildDrevikHud(
        world, hud.canvas->transform(), texts,
        {{scenes::ToInt(SceneIndex::Drevik), 0}, {scenes::ToInt(SceneIndex::DrevikTall), 3}});
    // The bar comes with the tower's HUD, which is built after the tracker, so this link can't be
    // set where the tracker's other fields are.
    tracker->progressSlider = drevikHud.heightBar;

    engine::GameObject* registry = world.CreateGameObject("PlayersManager_Zumbrel");
    auto* players = registry->AddComponent<foundation::PlayersManager_Zumbrel>();
    players->allPlayers.emplace_back(player.player);
    // The start-up starts before the pet keeper, so the keeper's header finds the real player.
    auto* startUp = registry->AddComponent<foundation::DataInitialization_Zumbrel>();
    startUp->_playersManager = players;
    startUp->_settings = kit.settings;
    startUp->_sessionData = session;
    // The inventory returned here feeds the inventory page and supplies the pet list that the case
    // collections are read with, so it has to come before both.
    minigames::PetsInventory* inventory = prefabs::AddPetKeeper(world, registry, *player.player, data, true);
    prefabs::BuildPetsInventoryPage(world, kit.pagesRoot, drevikHud, texts, inventory);
    prefabs::BuildWingsShopPage(world, kit.pagesRoot, drevikHud, texts, minigames::LoadWings(data / "drevik" / "wings.json"));
    minigames::PetCaseManager* cases = prefabs::BuildOpenCasePage(world, kit.pagesRoot, texts);
    world.BeginBuild();
    cases->_dropSound = cases->gameObject()->AddComponent<engine::AudioSource>();
    cases->_defaultDrop = engine::ClipGenerator::Chirp("Drop", 520, 880, 0.25f);
    cases->_rareDrop = engine::ClipGenerator::MelodyLoop("RareDrop", 240, {72, 76, 79, 84}, 0.5f);
    world.EndBuild();

    std::vector<minigames::PetCollectionPtr> collections =
        minigames::LoadPetCollections(data / "drevik" / "cases.json", inventory->allPets);
    prefabs::BuildDrevikPresents(world, drevikHud, collections);
    // Entries 3 and 4 are used, so at least five collections are needed. With four or fewer
    // neither case is built, which keeps a short or empty list from being indexed past its end.
    if (collections.size() > 4) {
        prefabs::BuildWorldPetCase(world, kCheapCase, collections[3], {0.4f, 0.75f, 0.95f, 1});
        prefabs::BuildWorldPetCase(world, kDearCase, collections[4], {0.85f, 0.4f, 0.9f, 1});
    }
    // Bystanders are numbered from 1, so the four positions give 1 to 4.
    for (size_t i = 0; i < std::size(kBystanders); ++i) prefabs::BuildBystander(world, kBystanders[i], int(i) + 1);

}

void BuildDrevikScene(engine::World& world) { BuildDrevikTower(world, {.height = 30}); }

void BuildDrevikTallScene(engine::World& world) { BuildDrevikTower(world, {.height = 50}); }

}  // namespace scenes
