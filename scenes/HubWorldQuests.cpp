/*
 * Builds the hub's quests: the givers and their dialog page, the places where quests are played
 * out, and the manager that ties them together. BuildHubQuests makes the screen panel and the
 * dialog page first, then the manager, and then hands the manager what it needs: quests, the pogo
 * target, the gatekeeper's trigger, the trampolines and the cut-scene cameras. Each giver joins a
 * figure, a trigger box and a DialogsTrigger holding its line and its quest. The hill, the maze
 * and the hay cart carry their own trigger components and are not passed to the manager here.
 */
#include "scenes/HubWorldQuests.h"

#include <memory>
#include <string>

#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/InputsManager.h"
#include "hub_character/pickups/VehiclePickups.h"
#include "hub_world/dialogs/Dialogs.h"
#include "hub_world/dialogs/DialogsTrigger.h"
#include "hub_world/quests/Battot.h"
#include "hub_world/quests/QuestTriggers.h"
#include "hub_world/quests/QuestionAnimal.h"
#include "hub_world/quests/QuestionList.h"
#include "hub_world/quests/QuestionManager.h"
#include "scenes/HubCharacterScene.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// ---- the givers -----------------------------------------------------------------------------------
struct Giver {
    const char* name;
    Vector3 at;
    float yawDegrees;  // facing +z turned by this
    const char* line;  // text key in texts/hub_world
    const char* quest; // id in data/hub/quests.json
    Color shirt;
};
// Yaw turns clockwise seen from above. The keeper at (8, 0, -64) with 225 degrees looks towards
// lower x and lower z, where the trampolines lie; the coach at the north-west with 135 looks back
// to the middle of the hub.
const Giver kGivers[] = {
    {"JumpCoach", kHubJumpQuestGiver, 135, "giverJump", "jump", {0.2f, 0.55f, 0.9f, 1}},
    {"TrampolineKeeper", {8, 0, -64}, 225, "giverTrampolines", "trampolines", {0.9f, 0.3f, 0.6f, 1}},
    {"PupOwner", {-16, 0, -79}, 180, "giverPup", "pup", {0.35f, 0.7f, 0.3f, 1}},
    {"HillWalker", {-40, 0, -74}, 200, "giverHill", "hill", {0.6f, 0.45f, 0.25f, 1}},
    {"HayFarmer", {-7, 0, -16}, 90, "giverLeap", "leap", {0.85f, 0.75f, 0.2f, 1}},
};
// Kept out of the table because the manager needs this one's trigger.
const Giver kGatekeeper{"Gatekeeper", kHubGatekeeper, 160, "giverGate", "bicycle", {0.45f, 0.45f, 0.5f, 1}};
const Vector3 kGiverReach{4, 3, 4};
const Color kQuestMark{1, 0.85f, 0.1f, 1};

// ---- south of the plaza -------------------------------------------------------------------------
const Vector3 kTrampolines[] = {{-6, 0, -68}, {0, 0, -68}, {6, 0, -68}, {-6, 0, -74}, {0, 0, -74}, {6, 0, -74}};
// The same for all the trampolines; each Battot gets its own copy.
constexpr float kTrampolineForce = 14;
const Color kTrampolineColor{0.35f, 0.45f, 0.75f, 1};
const Color kTrampolineLit{1, 0.9f, 0.25f, 1};

// The hill: a ramp up to a plateau 4 m high whose top is the quest's goal.
const Vector3 kHillTop{-45, 4, -90};
// Full size; its height must equal kHillTop.y for the block to stand on the ground.
const Vector3 kHillPlateau{8, 4, 8};
const Color kHillColor{0.4f, 0.6f, 0.3f, 1};

// The maze: 14 m square (x -27..-13, z -97..-83), its way in on the north side.
struct Wall {
    // At ground level; BuildMaze lifts each wall by half its height.
    Vector3 centre;
    Vector3 size;
};
constexpr float kWallHeight = 2.5f;
// The two north pieces leave a 3 m opening round x = -20. The inner wall at z = -88 runs from x =
// -27 to -16 and leaves a gap at the east side; the one at z = -92.5 runs from -24 to -13 and
// leaves a gap at the west. The way to the pup at (-25, -95) is therefore in, east, back west and
// round the end. Moving a wall can close this route.
const Wall kMazeWalls[] = {
    {{-24.25f, 0, -83}, {5.5f, kWallHeight, 0.5f}},  {{-15.75f, 0, -83}, {5.5f, kWallHeight, 0.5f}},
    {{-20, 0, -97}, {14.5f, kWallHeight, 0.5f}},     {{-27, 0, -90}, {0.5f, kWallHeight, 14}},
    {{-13, 0, -90}, {0.5f, kWallHeight, 14}},        {{-21.5f, 0, -88}, {11, kWallHeight, 0.5f}},
    {{-18.5f, 0, -92.5f}, {11, kWallHeight, 0.5f}},
};
const Color kHedgeColor{0.2f, 0.45f, 0.2f, 1};
// In the last corridor, behind the west gap.
const Vector3 kPupStart{-25, 0, -95};
// 3 m north of the opening, outside the maze.
const Vector3 kPupHome{-20, 0, -80};

// The hay cart beside the tower's west face.
const Vector3 kHayCart{-4.5f, 0, -12};

// The cut-scene's views: the bicycle pickup, then the course gate.
const Vector3 kCatsceneView1{-14, 4, -6}, kCatsceneLook1{-8, 1, 0};
const Vector3 kCatsceneView2{0, 10, 38}, kCatsceneLook2{0, 2, 60};

// `at` is a world position even when a parent is given, while `scale` is in the parent's units.
GameObject* Shape(engine::World& world, engine::PrimitiveType type, const char* name, Vector3 at, Vector3 scale, Color color,
                  engine::Transform* parent = nullptr) {
    GameObject* go = engine::MeshRenderer::CreatePrimitive(world, type, name);
    // Comes before the position: the parent is set without keeping the world placement, so a
    // position set earlier would be reread as a local one and the shape would land elsewhere.
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<engine::MeshRenderer>()->material().color = color;
    return go;
}

// Finds the line and the quest by the keys in `g`, so a new giver needs a matching entry in both
// the texts and the quest list.
hub::DialogsTrigger* BuildGiver(engine::World& world, const Giver& g, const foundation::TextCatalog& texts,
                                const hub::QuestionList& quests, const HubCharacterActors& actors) {
    GameObject* root = world.CreateGameObject(g.name);
    root->transform()->SetPosition(g.at);
    root->transform()->SetEulerAngles({0, g.yawDegrees, 0});
    foundation::FigureLook look;
    look.shirt = g.shirt;
    prefabs::BuildCharacterFigure(root, prefabs::CharacterFigureSize{}, look);
    auto* reach = root->AddComponent<engine::BoxCollider>();
    reach->SetIsTrigger(true);
    reach->SetSize(kGiverReach);
    // Raised by half its height, so the box stands on the ground and reaches 3 m up.
    reach->SetCenter({0, kGiverReach.y * 0.5f, 0});
    auto* giver = root->AddComponent<hub::DialogsTrigger>();
    giver->message = texts.Get(g.line);
    giver->question = quests.Find(g.quest);
    giver->target = root->transform();
    giver->title = texts.Get("talk");
    giver->playerCollider = actors.player.capsule;
    giver->offset = {0, 2.4f, 0};
    giver->needDisableAfterComplete = true;
    // The mark over the head goes with the finished quest.
    GameObject* mark = Shape(world, engine::PrimitiveType::Cube, "QuestMark", g.at + Vector3{0, 2.3f, 0}, {0.18f, 0.5f, 0.18f},
                             kQuestMark, root->transform());
    giver->DestroyObjectsAfterComplete.emplace_back(mark);
    return giver;
}

// Builds the page's widgets, hands each one that changes to the Dialogs component, and returns
// that component. The texts left empty here are filled in later through those fields.
hub::Dialogs* BuildDialogPage(engine::World& world, const HubSceneKit& kit, const foundation::TextCatalog& texts) {
    ui::PageFrame frame =
        ui::MakePage(world, kit.pagesRoot, "DialogPage", hub::Dialogs::kPageName, {1100, 560}, ui::Localized(texts, "dialogTitle"));
    // No backdrop: the player can walk away, which closes the page.
    auto* backdrop = frame.page->gameObject()->GetComponent<engine::Image>();
    backdrop->color = Color::Clear();
    // A clear image can still catch pointer input, so turning it transparent is not enough: the
    // page would block the controls beneath it, and the player could not walk away.
    backdrop->raycastTarget = false;
    // The page stays inactive until opened, so the component that opens it lives beside it.
    auto* dialogs = world.CreateGameObject("Dialogs")->AddComponent<hub::Dialogs>();
    dialogs->_dialogPage = frame.page->gameObject();
    dialogs->_messageView = ui::MakeText(world, "Line", frame.panel, Placement::At({0.5f, 0.5f}, {980, 170}, {0, 85}), "", 40);

    engine::RectTransform* reward = ui::MakeRect(world, "RewardInfo", frame.panel, Placement::At({0.5f, 0.5f}, {980, 80}, {0, -40}));
    ui::MakeText(world, "RewardLabel", reward->transform(), Placement::At({0.5f, 0.5f}, {340, 70}, {-300, 0}),
                 ui::Localized(texts, "questReward"), 36);
    // This group holds only the label. The coin and diamond boxes sit beside it on the panel, so
    // each of the three is switched on its own.
    dialogs->_rewardInfo = reward->gameObject();
    // The row fits without overlap: the label ends at x = -130, the coin box runs from -130 to 90
    // and the diamond box from 120 to 340.
    engine::Image* coin = ui::MakeImage(world, "CoinReward", frame.panel, Placement::At({0.5f, 0.5f}, {220, 70}, {-20, -40}),
                                        {0.98f, 0.8f, 0.2f, 0.35f});
    dialogs->_coinRewardObj = coin->gameObject();
    dialogs->_coinRewardView = ui::MakeText(world, "Amount", coin->transform(), Placement::Fill(), "", 36);
    engine::Image* diamond = ui::MakeImage(world, "DiamondReward", frame.panel,
                                           Placement::At({0.5f, 0.5f}, {220, 70}, {230, -40}), {0.4f, 0.8f, 1, 0.35f});
    dialogs->_diamondRewardObj = diamond->gameObject();
    dialogs->_diamondRewardView = ui::MakeText(world, "Amount", diamond->transform(), Placement::Fill(), "", 36);
    engine::Text* hint = ui::MakeText(world, "FindHint", frame.panel, Placement::At({0.5f, 0.5f}, {980, 60}, {0, -100}),
                                      ui::Localized(texts, "questFindHint"), 30);
    dialogs->_findObjects = hint->gameObject();

    // Both handlers copy this Ref and check it at each click, so a click after the component is
    // gone does nothing.
    engine::Ref<hub::Dialogs> self = dialogs;
    engine::Button* accept = ui::MakeButton(world, "DialogAccept", frame.panel, Placement::At({0.5f, 0}, {320, 100}, {-190, 80}),
                                            ui::Localized(texts, "questAccept"), 40);
    accept->onClick.AddListener([self] {
        if (hub::Dialogs* d = self.Get()) d->AcceptQuestion();
    });
    dialogs->button_questionAccept = accept->gameObject();
    engine::Button* close = ui::MakeButton(world, "DialogClose", frame.panel, Placement::At({0.5f, 0}, {320, 100}, {190, 80}),
                                           ui::Localized(texts, "questClose"), 40, ui::Palette::kTrack);
    close->onClick.AddListener([self] {
        if (hub::Dialogs* d = self.Get()) d->CloseDialog();
    });
    // Done last, once the page is fully assembled; the Dialogs component stays active on its own
    // object.
    frame.page->gameObject()->SetActive(false);
    return dialogs;
}

// Two materials are made once and shared by all the pads, so a change to either shows on each pad
// that uses it at that moment.
void BuildTrampolines(engine::World& world, hub::QuestionManager* manager) {
    auto normal = std::make_shared<engine::Material>("Trampoline");
    normal->color = kTrampolineColor;
    auto lit = std::make_shared<engine::Material>("TrampolineLit");
    lit->color = kTrampolineLit;
    for (const Vector3& at : kTrampolines) {
        // The trigger is 1 m high and centred at 0.5, so it starts at the ground.
        GameObject* go = TriggerBlock(world, "Trampoline", at + Vector3{0, 0.5f, 0}, {2.4f, 1, 2.4f});
        GameObject* pad = Shape(world, engine::PrimitiveType::Cylinder, "Pad", at + Vector3{0, 0.15f, 0}, {2.4f, 0.15f, 2.4f},
                                kTrampolineColor, go->transform());
        auto* battot = go->AddComponent<hub::Battot>();
        battot->force = kTrampolineForce;
        battot->isQuestionBattot = true;
        battot->meshRenderer = pad->GetComponent<engine::MeshRenderer>();
        battot->_defaultMaterial = normal;
        battot->_rightMaterial = lit;
        // Replaces the material Shape has just tinted with the shared one of the same colour, so
        // the pad starts out on its _defaultMaterial.
        battot->meshRenderer->sharedMaterial = normal;
        // The manager's list keeps the order of kTrampolines.
        manager->_battot.emplace_back(battot);
    }
}

void BuildHill(engine::World& world) {
    // kHillTop is the middle of the upper face, so the block's centre lies half its height lower,
    // at y = 2.
    SolidBlock(world, "Hill", kHillTop - Vector3{0, kHillPlateau.y * 0.5f, 0}, kHillPlateau, kHillColor,
                                     prefabs::kHubGroundLayer);
    // The ramp from the north up to the plateau's edge (4 m up over 8 m).
    const float edgeZ = kHillTop.z + kHillPlateau.z * 0.5f;
    // 8.95 is the slope's length, the square root of 4 x 4 + 8 x 8, rounded up slightly. The
    // centre is halfway along: 2 m up and 4 m out from the edge at z = -86.
    GameObject* ramp = SolidBlock(world, "HillRamp", {kHillTop.x, kHillTop.y * 0.5f, edgeZ + 4}, {5, 0.5f, 8.95f}, kHillColor,
                                  prefabs::kHubGroundLayer);
    // The angle whose tangent is 4 / 8. A positive pitch lowers the +z end, so the ramp falls away
    // to the north. Angle, length and offset are fixed numbers for a 4 m hill: change them
    // together with its height.
    ramp->transform()->SetEulerAngles({26.57f, 0, 0});
    // Covers 4 to 6 m up and leaves a 1 m rim of the 8 m plateau outside, so arriving at the edge
    // is not yet enough.
    TriggerBlock(world, "HillTop", kHillTop + Vector3{0, 1, 0}, {6, 2, 6})->AddComponent<hub::GoToHillTrigger>();
}

void BuildMaze(engine::World& world) {
    for (const Wall& w : kMazeWalls)
        SolidBlock(world, "Hedge", w.centre + Vector3{0, w.size.y * 0.5f, 0}, w.size, kHedgeColor);
    // As wide as the opening and just outside it: the volume ends at z = -82.5 and the wall's face
    // is at -82.75.
    TriggerBlock(world, "MazeEntrance", {-20, 1, -82}, {3, 2, 1})->AddComponent<hub::TriggerInWorld>()->metricaName = "MazeEnter";

    // Home, where the dog waits for the pup (shown once it is back).
    GameObject* home = world.CreateGameObject("PupHome");
    home->transform()->SetPosition(kPupHome);
    // On the home point and not on the dog, since the dog itself starts inactive.
    auto* setDog = home->AddComponent<hub::SetDog>();
    GameObject* dog = world.CreateGameObject("Dog", home->transform());
    dog->transform()->SetLocalPosition({1.5f, 0, 0});
    prefabs::BuildCreatureFigure(dog->transform(), prefabs::FallbackCreatureFigure("Dog", 0.9f), {});
    dog->SetActive(false);
    setDog->_dog = dog;

    // The pup needs three parts: a trigger sphere that notices who comes near, an agent that can
    // walk, and a QuestionAnimal that joins them with the way home.
    GameObject* pup = world.CreateGameObject("LostPup");
    pup->transform()->SetPosition(kPupStart);
    prefabs::BuildCreatureFigure(pup->transform(), prefabs::FallbackCreatureFigure("Pup", 0.6f), {});
    auto* reach = pup->AddComponent<engine::SphereCollider>();
    reach->SetIsTrigger(true);
    reach->SetRadius(1.5f);
    reach->SetCenter({0, 0.5f, 0});
    auto* agent = pup->AddComponent<engine::NavMeshAgent>();
    agent->speed = 2.5f;
    // With a radius of 0.3 m the pup passes the maze's gaps, the narrowest of which is 2.75 m
    // wide.
    agent->radius = 0.3f;
    agent->height = 0.8f;
    agent->stoppingDistance = 0.5f;
    auto* animal = pup->AddComponent<hub::QuestionAnimal>();
    animal->agent = agent;
    // The pup's goal is the home point, not the player.
    animal->target = home->transform();
    animal->_setDog = setDog;
}

void BuildHayCart(engine::World& world) {
    // The body spans heights from 0.2 to 1.0 m, so the hay, centred at 1.25 and 0.5 m thick, rests
    // on top of it.
    SolidBlock(world, "HayCart", kHayCart + Vector3{0, 0.6f, 0}, {2.6f, 0.8f, 3.2f}, {0.5f, 0.32f, 0.18f, 1});
    for (float dz : {-1.1f, 1.1f})
        for (float dx : {-1.35f, 1.35f}) {
            // Centred at 0.4 m, half the wheel's diameter of 0.8, so it touches the ground.
            GameObject* wheel = Shape(world, engine::PrimitiveType::Cylinder, "Wheel", kHayCart + Vector3{dx, 0.4f, dz},
                                      {0.8f, 0.1f, 0.8f}, {0.25f, 0.18f, 0.1f, 1});
            // Lays the cylinder's upright axis along x, the cart's width, so the wheels roll along
            // its length.
            wheel->transform()->SetEulerAngles({0, 0, 90});
        }
    Shape(world, engine::PrimitiveType::Cube, "Hay", kHayCart + Vector3{0, 1.25f, 0}, {2.4f, 0.5f, 3}, {0.92f, 0.8f, 0.35f, 1});
    // Starts at the top of the hay, 1.5 m, with the same footprint and ends at 2.9 m. Standing on
    // the ground beside the cart does not reach it.
    auto* leap = TriggerBlock(world, "HayLanding", kHayCart + Vector3{0, 2.2f, 0}, {2.4f, 1.4f, 3})->AddComponent<hub::QuestionTrigger>();
    leap->questionType = hub::QuestionType::LeapOfFaith;
}

// A camera rig of the cut-scene: still at `at`, looking at `look`, inactive until its turn.
GameObject* CatsceneCamera(engine::World& world, const char* name, Vector3 at, Vector3 look, int priority) {
    GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(at);
    // `look` must differ from `at`, or there is no direction to turn to. For the first view the
    // difference is (6, -3, 6): north-east and down.
    go->transform()->SetRotation(engine::math::LookRotation(look - at));
    go->AddComponent<engine::FollowCamera>()->SetPriority(priority);
    go->SetActive(false);
    return go;
}

}  // namespace

hub::QuestionManager* BuildHubQuests(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_world");
    const hub::QuestionList quests = hub::QuestionList::LoadDefault();

    // The quest panel at the left of the screen, shown while a quest runs.
    engine::Image* panel = ui::MakeImage(world, "QuestPanel", kit.hud, Placement::At({0, 0.5f}, {620, 120}, {330, 170}),
                                         ui::Palette::kPanel);
    // The panel and its text only inform; with raycasts off, touches pass through to the controls
    // below.
    panel->raycastTarget = false;
    engine::Text* view = ui::MakeText(world, "QuestText", panel->transform(), Placement::Fill(12), "", 34);
    view->raycastTarget = false;
    BuildDialogPage(world, kit, texts);

    world.BeginBuild();
    auto* manager = world.CreateGameObject("QuestionManager")->AddComponent<hub::QuestionManager>();
    manager->questionPanel = panel->gameObject();
    manager->questionView = view;
    manager->_inputsManager = actors.player.input;
    manager->_bicycleQuestion = quests.Find("bicycle");
    manager->_pogoQuestion = quests.Find("pogo");
    manager->_questCompleteIcon = "win";
    // An empty object at the pickup's place, because the manager's field takes a transform and not
    // a position.
    GameObject* pogoTarget = world.CreateGameObject("PogoTarget");
    pogoTarget->transform()->SetPosition(kHubPogoPickup);
    manager->_pogoTarget = pogoTarget->transform();

    for (const Giver& g : kGivers) BuildGiver(world, g, texts, quests, actors);
    hub::DialogsTrigger* gatekeeper = BuildGiver(world, kGatekeeper, texts, quests, actors);
    manager->_dialogsTrigger1 = gatekeeper;

    BuildTrampolines(world, manager);
    BuildHill(world);
    BuildMaze(world);
    BuildHayCart(world);

    // The cut-scene: the player's own view is camera 0.
    if (engine::FollowCamera* own = world.FindObjectOfType<engine::FollowCamera>(true)) {
        // The player's camera has to be looked up before the cut-scene's are made: those carry a
        // FollowCamera too, and a later search could return one of them.
        manager->_catsceneCameras.emplace_back(own->gameObject());
        // Both cut-scene cameras get the same priority, 10 above the player's, so they do not rank
        // against each other; they are told apart by which one is active.
        manager->_catsceneCameras.emplace_back(CatsceneCamera(world, "CatsceneCamera1", kCatsceneView1, kCatsceneLook1, own->priority() + 10));
        manager->_catsceneCameras.emplace_back(CatsceneCamera(world, "CatsceneCamera2", kCatsceneView2, kCatsceneLook2, own->priority() + 10));
    }
    // Runs parallel to the camera list, as do the sprites: entry 0 belongs to the player's own
    // view and is empty, entries 1 and 2 to the two cut-scene views. Adding a view means adding to
    // all three lists.
    manager->_catsceneDirectory = {{}, texts.Get("catscene1"), texts.Get("catscene2")};
    manager->_catsceneSprites = {"", "win", "win"};

    // Of the pickups only the bicycle's offers a quest (the next vehicle), so none starts the
    // cut-scene.
    if (auto* bicycle = world.FindObjectOfType<hub::BicyclePickup>(true)) bicycle->_question = quests.Find("pogo");
    world.EndBuild();
    return manager;
}

}  // namespace scenes
