/*
 * Builds the course plaza, where each portal is paired with a level page in the interface, and
 * separately the cloudy sky. One table row per course drives both halves: its colour and level set
 * shape the portal, its prices and titles fill the page. The portals are collected in a
 * MissionManager, while the page buttons call straight into that page's LevelSelector.
 * BuildHubCourseGate also moves the scene's arrival point here, so it must run after that point
 * exists. BuildHubClouds shares no state with the gate and can be called on its own.
 */
#include "scenes/HubCourseGate.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/UISound.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/ValueType.h"
#include "hub_world/clouds/Cloud.h"
#include "hub_world/clouds/CloudSystem.h"
#include "hub_world/courses/LevelSelector.h"
#include "hub_world/courses/MissionManager.h"
#include "hub_world/courses/MissionPortal.h"
#include "hub_world/props/MovingProps.h"
#include "hub_world/props/SmallProps.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using ui::Placement;

// ---- values of the gate --------------------------------------------------------------------------
struct GateCourse {
    // Used as a prefix, so "Pogo" gives "PogoPortal" for the portal and "PogoLevel1" for the first
    // button.
    const char* name;       // object names
    const char* page;       // the level page
    const char* titleKey;   // its title in texts/courses
    // Must be the address of one of LevelSelector's own sets. BuildPortal recognises the course by
    // comparing this pointer, so a copy with equal contents would leave all three of the portal's
    // flags false.
    const hub::CourseLevels* levels;
    Color color;
    // Feeds both the selector and the label on the button, so the price shown and the price set
    // cannot drift apart.
    int pricePro;           // coins
    int priceCheater;       // diamonds
};
// Row order matters: row i is built at kCourseGatePortals[i], so a new row needs a matching
// position there, and swapping rows swaps the portals' places.
const std::array<GateCourse, 3> kGateCourses{{
    {"Pogo", "PogoSelector", "pogoCourse", &hub::LevelSelector::kPogo, {0.85f, 0.2f, 0.6f, 1}, 1000, 30},
    {"Bicycle", "BicycleSelector", "bicycleCourse", &hub::LevelSelector::kBicycle, {0.2f, 0.75f, 0.4f, 1}, 1500, 40},
    {"Umbrella", "UmbrellaSelector", "umbrellaCourse", &hub::LevelSelector::kUmbrella, {0.95f, 0.3f, 0.3f, 1}, 2000, 50},
}};
const Vector3 kPlazaCentre{0, -0.49f, 66};  // its top 1 cm over the grass, so the two never fight for a pixel
const Vector3 kPlazaSize{48, 1, 30};
constexpr float kCloudBrightness = 4.5f;  // times the white a lit cloud top shows
const Color kPlazaColor{0.75f, 0.72f, 0.65f, 1};
// As wide as the opening: the posts stand at 2.8 m to either side and are 0.6 m thick, which
// leaves 2 * (2.8 - 0.3) = 5 m between them.
const Vector3 kPortalTrigger{5, 4, 2};  // the walk-in volume of a portal
const Color kBoughtColor{0.35f, 0.85f, 0.4f, 1};
// The height must exceed the radius plus half a cabin: at 12 - 10 - 0.8 the lowest cabin starts
// 1.2 m above the ground.
const Vector3 kWheelCentre{34, 12, 72};
constexpr float kWheelRadius = 10;
constexpr int kWheelCabins = 8;
const engine::Vector2 kLevelButton{380, 150};
// Centre to centre, so buttons 380 wide have gaps of 50, and the row of three takes 2 * 430 + 380
// = 1240 of the panel's 1500. Even at the enlarged width of 418, neighbours do not touch.
constexpr float kLevelSpacing = 430;
// The sky: clouds placed at the start anywhere over the hub, respawned beyond x = 250.
const Vector3 kCloudStartCentre{0, 70, 0}, kCloudStartSize{600, 30, 500};
// Spans x from 250 to 350, while the start box spans -300 to 300. Both share the heights from 55
// to 85 m and the same depth in z.
const Vector3 kCloudRespawnCentre{300, 70, 0}, kCloudRespawnSize{100, 30, 500};

// Makes a coloured box that is only drawn: it adds no collider, so posts, beams and cabins do not
// stop anyone. Position and size are relative to the parent, which should be unscaled for the size
// to be in metres; a null parent puts the box at the top level.
GameObject* Box(engine::World& world, const char* name, engine::Transform* parent, const Vector3& local, const Vector3& size,
                const Color& color) {
    GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshRenderer>()->material().color = color;
    return go;
}

// Builds the arch, the walk-in trigger and the two signs under one unscaled root, so local offsets
// are metres from the point on the ground at `at`. Returns the component on the trigger, which the
// caller registers with the MissionManager.
hub::MissionPortal* BuildPortal(engine::World& world, const GateCourse& course, const Vector3& at,
                                const foundation::TextCatalog& texts) {
    GameObject* portal = world.CreateGameObject(std::string(course.name) + "Portal");
    portal->transform()->SetPosition(at);
    for (float side : {-1.0f, 1.0f})
        Box(world, "Post", portal->transform(), {side * 2.8f, 2.25f, 0}, {0.6f, 4.5f, 0.6f}, course.color);
    // Rests on the 4.5 m posts, with its underside at 4.8 - 0.3, and ends flush with their outer
    // sides: 2 * (2.8 + 0.3) = 6.2 m.
    Box(world, "Beam", portal->transform(), {0, 4.8f, 0}, {6.2f, 0.6f, 0.6f}, course.color);
    // Takes the course colour but its own alpha of 0.35, so one can see through it.
    Box(world, "Glow", portal->transform(), {0, 2.2f, 0}, {5, 4.2f, 0.1f}, {course.color.r, course.color.g, course.color.b, 0.35f});
    GameObject* zone = world.CreateGameObject("PortalZone", portal->transform());
    // Lifts the volume by half its height, so it runs from the ground to 4 m.
    zone->transform()->SetLocalPosition({0, kPortalTrigger.y * 0.5f, 0});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize(kPortalTrigger);
    box->SetIsTrigger(true);
    auto* mission = zone->AddComponent<hub::MissionPortal>();
    // Compares addresses, not contents; a row from the table matches one set, so one of the three
    // flags is true.
    mission->thisPogo = course.levels == &hub::LevelSelector::kPogo;
    mission->thisBicycle = course.levels == &hub::LevelSelector::kBicycle;
    mission->thisUmbrella = course.levels == &hub::LevelSelector::kUmbrella;

    GameObject* title = world.CreateGameObject("PortalTitle", portal->transform());
    title->transform()->SetLocalPosition({0, 6, 0});
    auto* titleText = title->AddComponent<engine::TextMesh3D>();
    titleText->size = 0.8f;
    titleText->outlineWidth = 0.2f;
    titleText->SetText(ui::Localized(texts, course.titleKey));
    GameObject* lock = world.CreateGameObject("LockSign", portal->transform());
    // Set on the -z side, clear of the glow, whose surface on that side is at -0.05.
    lock->transform()->SetLocalPosition({0, 3, -0.4f});
    auto* lockText = lock->AddComponent<engine::TextMesh3D>();
    lockText->size = 0.7f;
    lockText->color = {1, 0.85f, 0.3f, 1};
    lockText->outlineWidth = 0.2f;
    lockText->SetText(ui::Localized(texts, "locked"));
    // The portal gets the sign's whole object rather than its text component.
    mission->_lockText = lock;
    return mission;
}

// One level button: its label, and for the bought levels a price line.
engine::Button* LevelButton(engine::World& world, engine::Transform* panel, const std::string& name, float x,
                            const std::string& label, const std::string& price, GameObject** priceObject) {
    // x is measured from the panel's centre, so -430, 0 and 430 lay the three buttons out evenly.
    engine::Button* button = ui::MakeButton(world, name, panel, Placement::At({0.5f, 0.5f}, kLevelButton, {x, -20}), label, 40);
    auto* grow = button->gameObject()->AddComponent<hub::IncreaseObject>();
    grow->_newSize = kLevelButton * 1.1f;
    // A null priceObject means a level without a price: no text is made and the price string is
    // ignored, as for level 1. Otherwise the new text's object is handed back so the caller can
    // give it to the selector.
    if (priceObject) {
        engine::Text* text =
            ui::MakeText(world, "Price", button->transform(), Placement::At({0.5f, 0}, {360, 44}, {0, 28}), price, 30);
        // The price lies over the button, and as a raycast target it would catch presses meant for
        // the button below.
        text->raycastTarget = false;
        *priceObject = text->gameObject();
    }
    return button;
}

// Makes one course's page with its selector and three level buttons. The selector sits on the
// page's own object and is given the images and price lines of levels 2 and 3 only; level 1 has
// neither price nor purchase state to show. The kit must already have its pages root and its HUD.
void BuildLevelPage(engine::World& world, const HubSceneKit& kit, const GateCourse& course, const foundation::TextCatalog& texts) {
    ui::PageFrame frame = ui::MakePage(world, kit.pagesRoot, course.page, course.page, {1500, 560},
                                       ui::Localized(texts, course.titleKey));
    frame.page->_closeAndOpenObject = {kit.hud->gameObject()};
    auto* selector = frame.page->gameObject()->AddComponent<hub::LevelSelector>();
    selector->levels = course.levels;
    selector->pricePro = course.pricePro;
    selector->proType = foundation::ValueType::Coin;
    selector->priceCheater = course.priceCheater;
    selector->cheaterType = foundation::ValueType::Diamond;
    selector->buyColor = kBoughtColor;
    // A std::string so that a suffix can be joined with +, which two plain character pointers do
    // not allow.
    const std::string prefix = course.name;
    GameObject* proPrice = nullptr;
    GameObject* cheaterPrice = nullptr;
    engine::Button* noob =
        LevelButton(world, frame.panel, prefix + "Level1", -kLevelSpacing, ui::Localized(texts, "level1"), "", nullptr);
    engine::Button* pro = LevelButton(world, frame.panel, prefix + "Level2", 0, ui::Localized(texts, "level2"),
                                      std::to_string(course.pricePro) + " $", &proPrice);
    engine::Button* cheater = LevelButton(world, frame.panel, prefix + "Level3", kLevelSpacing, ui::Localized(texts, "level3"),
                                          std::to_string(course.priceCheater) + " ◆", &cheaterPrice);
    selector->_proMainImage = pro->gameObject()->GetComponent<engine::Image>();
    selector->_proPrice = proPrice;
    selector->_cheaterMainImage = cheater->gameObject()->GetComponent<engine::Image>();
    selector->_cheaterPrice = cheaterPrice;
    const engine::Ref<hub::LevelSelector> ref(selector);
    // Joins a button to one selector method. The listener copies the reference and the method
    // pointer, since this function's locals are gone by the time of a press. The sound manager is
    // looked up at each press, so a missing one only means silence and the level choice still goes
    // through.
    auto bind = [ref](engine::Button* button, void (hub::LevelSelector::*press)()) {
        button->onClick.AddListener([ref, press] {
            if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
            if (hub::LevelSelector* s = ref.Get()) (s->*press)();
        });
    };
    bind(noob, &hub::LevelSelector::StartNoob);
    bind(pro, &hub::LevelSelector::StartPro);
    bind(cheater, &hub::LevelSelector::StartCheater);
}

// The legs are separate top-level objects and stay still, while the cabins are children of the
// turning wheel and go round with it.
void BuildFerrisWheel(engine::World& world) {
    for (float side : {-1.0f, 1.0f}) {
        // Each leg is 13 m tall and centred at 6 m, so it runs from 0.5 m under the ground to 0.5
        // m above the axle.
        GameObject* leg = Box(world, "WheelLeg", nullptr, {0, 0, 0}, {0.6f, kWheelCentre.y + 1, 0.6f}, {0.6f, 0.6f, 0.65f, 1});
        leg->transform()->SetPosition(kWheelCentre + Vector3{0, -kWheelCentre.y * 0.5f, side * 1.5f});
    }
    GameObject* wheel = world.CreateGameObject("FerrisWheel");
    wheel->transform()->SetPosition(kWheelCentre);
    auto* turning = wheel->AddComponent<hub::FerrisWheel>();
    // The cabins are laid out in the x-y plane, so the wheel has to turn about z; about another
    // axis it would tumble.
    turning->rotationAxis = {0, 0, 1};
    turning->rotationSpeed = 8;
    for (int i = 0; i < kWheelCabins; ++i) {
        // Equal steps of a full turn in radians: cabin 1 is at 45°, about (7.07, 7.07) from the
        // axle, and cabin 2 at 90°, straight above it.
        const float a = 6.2831853f * static_cast<float>(i) / kWheelCabins;
        Box(world, "Cabin", wheel->transform(), {std::cos(a) * kWheelRadius, std::sin(a) * kWheelRadius, 0}, {1.6f, 1.6f, 1.6f},
            {0.95f, 0.75f - 0.08f * static_cast<float>(i % 3), 0.2f, 1});
    }
}

// Makes a single cloud and is handed to the CloudSystem as a function, so its signature has to
// match LongCloudShape's. It sets no position; that is not its job.
GameObject* CloudShape(engine::World& world) {
    GameObject* cloud = world.CreateGameObject("Cloud");
    cloud->transform()->SetLocalScale({1, 1, 1});
    auto* mesh = cloud->AddComponent<engine::MeshRenderer>();
    mesh->primitive = engine::PrimitiveType::Sphere;
    // Seen from the ground a cloud shows its underside, which the sun does not reach: the colour is
    // over-bright so that the ambient light alone already draws it white (the lit top stays white).
    mesh->material().color = {kCloudBrightness, kCloudBrightness, kCloudBrightness, 0.9f};
    cloud->transform()->SetLocalScale({9, 3.5f, 6});
    cloud->AddComponent<hub::Cloud>();
    return cloud;
}

GameObject* LongCloudShape(engine::World& world) {
    GameObject* cloud = CloudShape(world);
    // Replaces the scale CloudShape has just set, keeping its mesh, colour and Cloud component.
    cloud->transform()->SetLocalScale({16, 3, 7});
    return cloud;
}

}  // namespace

// Lays the plaza, then builds portal and page together for each course. The kit must be ready, as
// the pages go under its root. A null arrival is allowed and leaves the arrival point alone.
void BuildHubCourseGate(engine::World& world, const HubSceneKit& kit, engine::Transform* arrival) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/courses");
    world.BeginBuild();
    GameObject* plaza = world.CreateGameObject("CoursePlaza");
    plaza->transform()->SetPosition(kPlazaCentre);
    plaza->transform()->SetLocalScale(kPlazaSize);
    // The same layer as the hub's ground, ramps and tower, so the plaza counts as ground to
    // whatever looks for that layer.
    plaza->layer = prefabs::kHubGroundLayer;
    plaza->AddComponent<engine::MeshRenderer>()->material().color = kPlazaColor;
    plaza->AddComponent<engine::BoxCollider>();

    auto* manager = world.CreateGameObject("MissionManager")->AddComponent<hub::MissionManager>();
    for (size_t i = 0; i < kGateCourses.size(); ++i) {
        manager->missionPortal.emplace_back(BuildPortal(world, kGateCourses[i], kCourseGatePortals[i], texts));
        BuildLevelPage(world, kit, kGateCourses[i], texts);
    }
    BuildFerrisWheel(world);
    // Moves the existing transform rather than making a new one, so whoever already holds it, such
    // as the player's arrival handler, gets the new place without being told.
    if (arrival) arrival->SetPosition(kCourseGateArrival);
    world.EndBuild();
}

// Describes the sky by two invisible boxes, one for the first placement and one for the respawn,
// and gives the system the shapes to make clouds from.
void BuildHubClouds(engine::World& world) {
    world.BeginBuild();
    GameObject* start = world.CreateGameObject("CloudStartBox");
    start->transform()->SetPosition(kCloudStartCentre);
    start->transform()->SetLocalScale(kCloudStartSize);
    auto* startMesh = start->AddComponent<engine::MeshRenderer>();
    // The renderer is there for its bounds only; left on, it would draw a block 600 m wide over
    // the hub.
    startMesh->SetEnabled(false);
    GameObject* system = world.CreateGameObject("CloudSystem");
    system->transform()->SetPosition(kCloudRespawnCentre);
    system->transform()->SetLocalScale(kCloudRespawnSize);
    // The system's own object is the respawn box, so its position and scale are that volume and
    // must not be changed for other reasons.
    system->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    auto* clouds = system->AddComponent<hub::CloudSystem>();
    clouds->_startBounds = startMesh;
    // These are the functions themselves, not finished clouds; nothing is built at this line.
    clouds->_clouds = {CloudShape, LongCloudShape};
    world.EndBuild();
}

}  // namespace scenes
