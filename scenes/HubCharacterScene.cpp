/*
 * Puts the hub's test scene together in code: terrain first, then the characters, then the props
 * and services that depend on them. The ground and actor builders return plain structs of pointers
 * into the world, which later steps read but do not own. That makes the call order in
 * BuildHubCharacterScene a chain: the ground gives the actors their portal point and spawn
 * renderer, and the actors give the bench, zip line, pickups and shops their player, vehicles and
 * capsule. The save loader is created before everything else, and the start-up component last,
 * once the settings, session, registry and wallet it receives have been built.
 */
#include "scenes/HubCharacterScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/controls/LookAtCamera.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/kit/SceneTransitionHandler.h"
#include "foundation/kit/Settings.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/ParabolicMovement.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/SmallComponents.h"
#include "hub_character/pickups/VehiclePickups.h"
#include "hub_character/vehicles/Bicycle.h"
#include "hub_character/vehicles/Parachute.h"
#include "hub_character/vehicles/PogoStick.h"
#include "hub_character/vehicles/LinePoints.h"
#include "hub_character/vehicles/TorzanEnterTrigger.h"
#include "hub_world/DataInitialization.h"
#include "scenes/HubCourseGate.h"
#include "scenes/HubFightAndDress.h"
#include "scenes/HubWorldCards.h"
#include "scenes/HubWorldShops.h"
#include "scenes/HubWorldGuide.h"
#include "scenes/HubWorldLayout.h"
#include "scenes/HubWorldMemes.h"
#include "scenes/HubWorldPlay.h"
#include "scenes/HubWorldQuests.h"
#include "scenes/HubWorldRewards.h"
#include "scenes/HubWorldSpray.h"
#include "scenes/HubWorldStickers.h"
#include "scenes/HubWorldTraining.h"
#include "scenes/HubWorldWallet.h"
#include "scenes/KillerTrainingMob.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/ServicesPrefabs.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// ---- values of the scene --------------------------------------------------------------------------
const Color kGroundColor{0.45f, 0.7f, 0.35f, 1};
const Color kRampColor{0.75f, 0.7f, 0.6f, 1};
const Color kTowerColor{0.6f, 0.55f, 0.5f, 1};
const Color kLadderColor{0.55f, 0.35f, 0.2f, 1};
const Color kSpawnColor{0.4f, 0.6f, 0.9f, 0.6f};
const Color kBenchColor{0.5f, 0.3f, 0.15f, 1};
// Tied to kHubTowerCentre and kHubLadderFoot in the header: the centre's y of 3 is half the
// height, and the ladder foot's z of -10 is the centre's -12 plus half the depth. Change one and
// the others must follow, or the tower leaves the ground and the ladder its face.
const Vector3 kTowerSize{4, 6, 4};
// Points at ground level under the middle of each ramp; the lift to the block's centre is added
// when the ramp is built.
const Vector3 kRamps[] = {{-16, 0, 12}, {16, 0, 12}};
const Vector3 kRampSize{4, 0.5f, 10};
constexpr float kRampTilt = -12;  // degrees about x: rises towards +z
// Only the first place of the portal point. In the full scene BuildHubCourseGate moves the same
// transform to the course gate.
const Vector3 kPortalPoint{4, 0, 4};
const Vector3 kBench{7, 0, -8};
// One bot is built for each entry, so adding a point here adds a bot to the scene and to the
// registry.
const Vector3 kBotSpawns[] = {{-12, 0, -6}, {12, 0, -6}};
constexpr float kZipStartHeight = 8.8f;   // the start trigger's centre; the rider hangs 2.25 m lower
// With the rider 2.25 m below the cable, the ride starts at 8.8 - 2.25 = 6.55 m, just over the 6 m
// tower top, and ends at 3.75 - 2.25 = 1.5 m above the ground.
constexpr float kZipEndHeight = 3.75f;
constexpr float kZipSpeed = 8;            // m/s

}  // namespace

// Turns the bare stage ground into walkable terrain and adds the fixed pieces to it. stageGround
// must not be null; it gets the hub's ground layer and a collider here. The layers are named
// first, before any object is put on one.
HubTestGround BuildHubTestGround(engine::World& world, GameObject* stageGround) {
    prefabs::NameHubLayers();
    HubTestGround g;
    g.ground = stageGround;
    g.ground->layer = prefabs::kHubGroundLayer;
    g.ground->AddComponent<engine::BoxCollider>();

    for (const Vector3& at : kRamps) {
        // The 0.8 m lift matches the tilt: half the 10 m length times sin 12° is 1.04 m, and half
        // the thickness adds about 0.24 m, so the low end's top edge lies at 0.8 - 1.04 + 0.24,
        // about ground level, and the high end's near 2.1 m. Another length or tilt needs another
        // lift, or a step appears at the foot.
        GameObject* ramp = SolidBlock(world, "Ramp", at + Vector3{0, 0.8f, 0}, kRampSize, kRampColor, prefabs::kHubGroundLayer);
        ramp->transform()->SetEulerAngles({kRampTilt, 0, 0});
    }

    g.tower = SolidBlock(world, "Tower", kHubTowerCentre, kTowerSize, kTowerColor, prefabs::kHubGroundLayer);
    // The ladder: its rungs drawn on the tower's +z face, its volume on the ladder layer reaching a
    // little above the top so the climber comes out over the edge.
    const float faceZ = kHubTowerCentre.z + kTowerSize.z * 0.5f;
    // Centred at 3.3 m and 6.6 m high, the volume runs from the ground to 0.6 m above the tower
    // top. In z it spans 0.1 m inside the face to 0.3 m in front of it.
    g.ladder = TriggerBlock(world, "Ladder", {kHubLadderFoot.x, 3.3f, faceZ + 0.1f}, {1.2f, 6.6f, 0.4f},
                          prefabs::kHubLadderLayer);
    // Rungs are drawings only and get no collider; climbing depends on the volume above. They run
    // from 0.3 m to 0.3 + 0.5 * 11 = 5.8 m, so the last one stays 0.2 m under the top.
    for (int rung = 0; rung < 12; ++rung) {
        GameObject* r = world.CreateGameObject("Rung", g.ladder->transform());
        // A world position, although the rung is a child of the ladder: both x and faceZ are world
        // values.
        r->transform()->SetPosition({kHubLadderFoot.x, 0.3f + 0.5f * float(rung), faceZ + 0.05f});
        r->transform()->SetLocalScale({1.0f, 0.08f, 0.08f});
        r->AddComponent<engine::MeshRenderer>()->material().color = kLadderColor;
    }

    GameObject* spawn = world.CreateGameObject("SpawnArea");
    // Half the 2 cm thickness, so the slab rests on the ground and its top shows 2 cm above it.
    spawn->transform()->SetPosition(kHubSpawnCentre + Vector3{0, 0.01f, 0});
    spawn->transform()->SetLocalScale({4, 0.02f, 4});
    auto* spawnMesh = spawn->AddComponent<engine::MeshRenderer>();
    spawnMesh->material().color = kSpawnColor;
    // Kept as the renderer rather than the object because the registry takes it as its
    // spawnRenderer.
    g.spawnArea = spawnMesh;

    GameObject* portal = world.CreateGameObject("PortalPoint");
    portal->transform()->SetPosition(kPortalPoint);
    g.portalPoint = portal->transform();
    return g;
}

// Builds the player with its camera and controls, then the registry, then the bots. The ground
// must already be built, since its portal point and spawn renderer are handed on here.
HubCharacterActors BuildHubCharacterActors(engine::World& world, const HubSceneKit& kit, const HubTestGround& ground) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    HubCharacterActors a;
    a.player = prefabs::BuildHubRealPlayer(world, texts);
    prefabs::BuildHubCamera(world, a.player);
    a.controls = prefabs::BuildHubControls(world, kit.hud, a.player, texts);
    // A kit may come without settings; the link to the player's characteristics is then left out.
    if (kit.settings) kit.settings->_playerCharacteristics = a.player.root->GetComponent<hub::PlayerCharacteristic>();

    world.BeginBuild();
    auto* arrival = a.player.root->AddComponent<foundation::SceneTransitionHandler>();
    arrival->_portalPoint = ground.portalPoint;
    // The arrival handler and the player share one transform, so moving that object later moves
    // the destination for both.
    a.player.player->_portalPoints = ground.portalPoint;
    GameObject* registry = world.CreateGameObject("PlayersManager");
    a.registry = registry->AddComponent<hub::PlayersManager>();
    a.registry->spawnRenderer = ground.spawnArea;
    // The player is entered before the bots, so it holds index 0 of allPlayers and the bots follow
    // in the order of kBotSpawns.
    a.registry->allPlayers.emplace_back(a.player.player);
    world.EndBuild();
    for (const Vector3& at : kBotSpawns) {
        // The size is read before the new bot is stored, so the bots are numbered from zero: the
        // first gets 0, the second 1.
        a.bots.push_back(prefabs::BuildHubBot(world, at, int(a.bots.size())));
        a.registry->allPlayers.emplace_back(a.bots.back());
    }
    return a;
}

// Takes the point on the ground under the bench and derives every height from it: the block's
// centre at 0.25 m, the seat at 0.5 m on its top, the button at 1.8 m.
void BuildHubBench(engine::World& world, const HubCharacterActors& actors, Vector3 position) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    GameObject* bench =
        SolidBlock(world, "Bench", position + Vector3{0, 0.25f, 0}, {2, 0.5f, 0.7f}, kBenchColor, prefabs::kHubGroundLayer);
    // Wider than the bench, so a player standing beside it is already inside. The zone is a
    // separate object from the bench, which is why the outline is passed to it through
    // OutlineHolder below.
    GameObject* seatZone = TriggerBlock(world, "SeatZone", position + Vector3{0, 1, 0}, {4, 2, 3});
    seatZone->AddComponent<hub::SitObject>();
    auto* outline = bench->AddComponent<engine::Outline>();
    outline->color = {1, 0.9f, 0.3f, 1};
    seatZone->AddComponent<hub::OutlineHolder>()->outline = outline;
    GameObject* seat = world.CreateGameObject("SitPoint");
    seat->transform()->SetPosition(position + Vector3{0, 0.5f, 0});

    // The seat's button floats over the bench.
    GameObject* canvasObject = world.CreateGameObject("SitButtonCanvas");
    canvasObject->transform()->SetPosition(position + Vector3{0, 1.8f, 0});
    // Turns canvas units into centimetres: the 240 by 90 canvas becomes 2.4 by 0.9 m in the world.
    // Without it the button would be 240 m wide.
    canvasObject->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({240, 90});
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvasObject->AddComponent<foundation::LookAtCamera>()->normalFacing = true;
    engine::Button* button = ui::MakeButton(world, "SitButton", canvasObject->transform(), ui::Placement::Fill(),
                                            ui::Localized(texts, "sit"), 40);
    // The listener outlives this call, and actors is a local of the scene builder, so it captures
    // its own references to the player and the seat instead of the struct. Both are looked up
    // again at each press, and a press does nothing if either is gone.
    button->onClick.AddListener([player = engine::Ref<hub::Player>(actors.player.player),
                                 point = engine::Ref<engine::Transform>(seat->transform())] {
        if (hub::Player* p = player.Get())
            if (const engine::Transform* at = point.Get()) p->SitDown(*at);
    });
}

void BuildHubZipLine(engine::World& world, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    const Vector3 start{kHubTowerCentre.x, kZipStartHeight, kHubTowerCentre.z};
    // 25 m along -z from the tower's centre, at z = -37; the cable falls 8.8 - 3.75 = 5.05 m on
    // the way.
    const Vector3 end{kHubTowerCentre.x, kZipEndHeight, kHubTowerCentre.z - kHubZipLineLength};

    GameObject* exit = TriggerBlock(world, "ZipLineExit", end, {6, 6, 1.5f});
    exit->AddComponent<hub::TorzanExitTrigger>();
    // Covers the tower's whole 4 by 4 m top and reaches from 5.8 to 11.8 m, so someone standing on
    // the roof is inside while someone at the tower's foot is not.
    GameObject* enter = TriggerBlock(world, "ZipLineStart", start, {4, 6, 4});
    auto* line = enter->AddComponent<hub::TorzanEnterTrigger>();
    line->exitTrigger = exit->transform();
    line->slideForce = kZipSpeed;
    line->title = texts.Get("zipLine");
    line->offset = {0, -0.5f, 0};
    // The player's own capsule, the one collider this line is given; the bots' are not passed to
    // it.
    line->playerCollider = actors.player.capsule;

    // The cable, from a pole on the tower to one at the landing.
    SolidBlock(world, "ZipPoleEnd", end + Vector3{1.2f, -end.y * 0.5f + 0.2f, 0}, {0.2f, end.y + 0.4f, 0.2f}, kTowerColor, 0);
    GameObject* cable = world.CreateGameObject("Cable");
    cable->AddComponent<engine::LineRenderer>();
    auto* points = cable->AddComponent<hub::LinePoints>();
    GameObject* a = world.CreateGameObject("CableA");
    a->transform()->SetPosition(start);
    GameObject* b = world.CreateGameObject("CableB");
    b->transform()->SetPosition(end);
    points->pointA = a->transform();
    points->pointB = b->transform();
    points->lineWidth = 0.05f;
    points->lineColor = {0.2f, 0.2f, 0.2f, 1};
}

// Places each pickup at its point of the layout and links it to the matching vehicle on the
// player's rig. The vehicles already exist there; a pickup only points at them.
void BuildHubVehiclePickups(engine::World& world, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    const prefabs::HubPlayerRig& p = actors.player;
    // A floating model over a walk-through trigger.
    auto place = [&world](const char* name, Vector3 at, Color color, Vector3 modelSize) {
        // The 1 m lift is half the cube's height, so the trigger stands on the ground and the
        // model, a child at its centre, floats 1 m up.
        GameObject* go = TriggerBlock(world, name, at + Vector3{0, 1, 0}, {2, 2, 2});
        GameObject* model = world.CreateGameObject("Model", go->transform());
        model->transform()->SetLocalScale(modelSize);
        auto* mesh = model->AddComponent<engine::MeshRenderer>();
        mesh->primitive = engine::PrimitiveType::Capsule;
        mesh->material().color = color;
        return go;
    };
    auto* pogo = place("PogoStickPickup", kHubPogoPickup, {0.85f, 0.2f, 0.6f, 1}, {0.2f, 0.7f, 0.2f})
                     ->AddComponent<hub::PogoStickPickup>();
    // The ids identify collect-once pickups, so each must stay different from the others.
    pogo->id = kHubPogoPickupId;
    pogo->_pogoStick = p.pogo;
    // This pickup is given the umbrella as well as the pogo stick, unlike the other two, which get
    // one vehicle each.
    pogo->_parachute = p.umbrella;
    pogo->notice = texts.Get("parachuteNotice");
    auto* umbrella = place("ParachutePickup", kHubUmbrellaPickup, {0.95f, 0.3f, 0.3f, 1}, {0.9f, 0.3f, 0.9f})
                         ->AddComponent<hub::ParachutePickup>();
    umbrella->id = kHubUmbrellaPickupId;
    umbrella->_parachute = p.umbrella;
    auto* bicycle = place("BicyclePickup", kHubBicyclePickup, {0.2f, 0.75f, 0.4f, 1}, {0.3f, 0.5f, 0.9f})
                        ->AddComponent<hub::BicyclePickup>();
    bicycle->id = kHubBicyclePickupId;
    bicycle->_bicycle = p.bicycle;
    bicycle->notice = texts.Get("bicycleNotice");
}

void BuildHubCharacterScene(engine::World& world) {
    // The save loader first, so the stored record is in place before anything reads it.
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    // kHubGravity is a positive strength, so it is negated here for the y axis, while the kit
    // below takes it as it is. Use the one constant in both places, or characters and loose bodies
    // fall at different rates.
    engine::Physics::SetGravity(world, {0, -kHubGravity, 0});

    StageSettings stageSettings;
    stageSettings.groundSize = kHubGroundSize;
    stageSettings.groundColor = kGroundColor;
    Stage stage = BuildStage(world, stageSettings);
    SceneKitSettings kitSettings;
    kitSettings.worldGravity = kHubGravity;
    kitSettings.music = HubDefaultMusic();
    HubSceneKit kit = BuildHubSceneKit(world, kitSettings);
    auto* session = world.CreateGameObject("SessionData")->AddComponent<foundation::SessionData>();
    world.CreateGameObject("ParabolicMovement")->AddComponent<hub::ParabolicMovement>();

    HubTestGround ground = BuildHubTestGround(world, stage.ground);
    HubCharacterActors actors = BuildHubCharacterActors(world, kit, ground);
    BuildHubBench(world, actors, kBench);
    BuildHubZipLine(world, actors);
    BuildHubVehiclePickups(world, actors);
    foundation::ValueSystem* wallet = BuildHubWallet(world, kit);
    BuildHubFightAndDress(world, kit, actors);
    // Must follow the ground, whose portal point it moves from the test ground to the course gate.
    BuildHubCourseGate(world, kit, ground.portalPoint);
    BuildHubClouds(world);
    // Stays null when the rig has no default view, and is passed on to the services that way.
    engine::Transform* figure = actors.player.defaultView ? actors.player.defaultView->transform()->Find("Figure") : nullptr;
    BuildHubServices(world, kit.hud, figure);
    BuildHubDailyReward(world, kit);
    BuildHubMemes(world);
    BuildHubArrow(world, actors.player.root->transform());
    BuildHubSpray(world, kit, actors.player.root);
    BuildHubStickers(world, kit, actors.player.root, actors.player.capsule);
    BuildHubPaths(world);
    BuildHubTraining(world);
    BuildHubTrainingMob(world, kHubTrainingTarget);
    BuildHubPlay(world, kit, actors);
    BuildHubCards(world, kit);
    BuildHubShops(world, kit, actors.player.capsule);
    BuildHubQuests(world, kit, actors);

    // Comes last because it is given the results of earlier steps: the kit's settings, the
    // session, the registry and the wallet.
    auto* startUp = world.CreateGameObject("DataInitialization")->AddComponent<hub::DataInitialization>();
    startUp->settings = kit.settings;
    startUp->_sessionData = session;
    startUp->_playersManager = actors.registry;
    startUp->_valuySystem = wallet;
}

}  // namespace scenes
