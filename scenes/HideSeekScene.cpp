/*
 * Builds the hide-and-seek scene in code: a lobby with start and shop pads, a guarded yard, a map
 * of walls, props and coins inside a shrinking zone, the player with six bots, and the interface.
 * BuildHideSeekScene runs the other builders and carries their results on: the lobby's spawn patch
 * goes to the player registry, the map's areas to the game core, and the widgets to the objects
 * that write to them. Control comes back through button listeners and trigger components. The
 * start-up object is made last, since it needs the kit's settings, the wallet, the session and the
 * registry.
 */
#include "scenes/HideSeekScene.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/kit/MessageView.h"
#include "foundation/kit/Settings.h"
#include "foundation/pickups/Coin.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/targets/TargetRef.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_world/DataInitialization.h"
#include "hub_world/cards/CardList.h"
#include "hub_world/cards/CollectionsManager.h"
#include "minigames/guard_bot/AggroTrigger.h"
#include "minigames/guard_bot/ZumbrelGuardBot.h"
#include "minigames/hide_and_seek/BonusManager.h"
#include "minigames/hide_and_seek/BonusView.h"
#include "minigames/hide_and_seek/DeathZone.h"
#include "minigames/hide_and_seek/HSCore.h"
#include "minigames/hide_and_seek/HSObject.h"
#include "minigames/hide_and_seek/HSTriggerStart.h"
#include "minigames/hide_and_seek/HSZoneController.h"
#include "minigames/hide_and_seek/MorphController.h"
#include "minigames/hide_and_seek/OpenBonusShop.h"
#include "scenes/HubCharacterScene.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/HideSeekPrefabs.h"
#include "scenes/prefabs/HubControls.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// ---- values of the scene --------------------------------------------------------------------------
const Vector3 kGroundSize{140, 1, 150};
const Color kGroundColor{0.5f, 0.72f, 0.4f, 1};
const Color kLobbyColor{0.75f, 0.75f, 0.8f, 1};
const Color kSpawnColor{0.4f, 0.6f, 0.9f, 0.6f};
const Color kPadColor{0.95f, 0.75f, 0.2f, 1};
const Color kShopColor{0.35f, 0.8f, 0.9f, 1};
const Color kFenceColor{0.55f, 0.35f, 0.2f, 1};
const Color kAreaColor{0.85f, 0.8f, 0.55f, 0.5f};
const Color kWallColor{0.65f, 0.6f, 0.55f, 1};
const Color kZoneColor{0.3f, 0.6f, 1.0f, 0.18f};
const Color kCoinColor{1.0f, 0.85f, 0.1f, 1};
const Vector3 kSpawnSize{6, 0.02f, 6};
const Vector3 kPadSize{3, 0.1f, 3};
const Vector3 kGuardYardSize{10, 2, 10};  // the patrol zone
constexpr float kAggroMargin = 3;         // metres of trigger round the yard
constexpr float kGuardSpeed = 3;          // m/s
const Vector3 kZoneSize{60, 60, 8};       // local x and y on the ground, z up
constexpr int kBotCount = 6;

// Used for the flat areas and for the walls. The centre lies on the ground and the size is the
// full extent, so the code that places them adds the lift to half height itself.
struct HidingArea {
    Vector3 centre;
    Vector3 size;
};
const HidingArea kAreas[] = {
    {{-16, 0, 24}, {16, 0.05f, 16}},
    {{16, 0, 24}, {16, 0.05f, 16}},
    {{0, 0, 44}, {24, 0.05f, 10}},
};

// Walls to hide behind (centre on the ground, size).
const HidingArea kWalls[] = {
    {{-8, 0, 30}, {1, 2.5f, 8}}, {{8, 0, 30}, {1, 2.5f, 8}}, {{0, 0, 20}, {10, 2.5f, 1}},
    {{-20, 0, 38}, {6, 2.5f, 1}}, {{20, 0, 38}, {6, 2.5f, 1}},
};

// One look makes both the prop on the map and the disguise taken from it, so the two match in
// shape, size and colour.
struct PropLook {
    const char* name;
    PrimitiveType shape;
    Vector3 size;
    Color color;
};
const PropLook kPropLooks[] = {
    {"Crate", PrimitiveType::Cube, {1.2f, 1.2f, 1.2f}, {0.7f, 0.5f, 0.25f, 1}},
    {"Barrel", PrimitiveType::Cylinder, {0.9f, 0.7f, 0.9f}, {0.35f, 0.45f, 0.7f, 1}},
    {"Bush", PrimitiveType::Sphere, {1.5f, 1.2f, 1.5f}, {0.2f, 0.55f, 0.25f, 1}},
    {"Cone", PrimitiveType::Capsule, {0.6f, 0.6f, 0.6f}, {0.95f, 0.45f, 0.1f, 1}},
};
// Twelve places for four looks, handed out in turn by BuildProps, so each look appears three
// times; inserting a place shifts the looks of those after it.
const Vector3 kProps[] = {
    {-20, 0, 20}, {-12, 0, 28}, {-18, 0, 30}, {-11, 0, 18}, {12, 0, 18}, {18, 0, 28},
    {20, 0, 20}, {11, 0, 30}, {-6, 0, 44}, {6, 0, 46}, {-10, 0, 42}, {10, 0, 42},
};
constexpr float kPropTriggerRadius = 2;

const Vector3 kCoins[] = {{-14, 0, 22}, {14, 0, 22}, {0, 0, 40}, {-4, 0, 26}, {4, 0, 26}, {0, 0, 48}};

// Screen places (pixels from the bottom-left corner of the 1280 x 720 design screen).
const Vector2 kBonusButtons[] = {{500, 50}, {640, 50}, {780, 50}};
const Vector2 kDisguiseButton{1170, 520};
// Given as screen places like the others, but BuildBonuses subtracts the page centre to get
// offsets, since these buttons are children of the shop page.
const Vector2 kBuyButtons[] = {{470, 480}, {640, 480}, {810, 480}};
const Vector2 kShopPageCentre{640, 520};
const Vector2 kShopPageSize{1000, 330};  // design units

// Makes a flat marker without a collider; what happens on a pad is up to a separate trigger block.
// The centre is lifted by half the thickness plus 0.01, so the underside stays 1 cm above the
// given point and does not flicker against a surface there: a pad 0.1 thick placed at y 0 spans
// 0.01 to 0.11. The renderer is returned because some callers keep it.
engine::MeshRenderer* Patch(engine::World& world, const char* name, Vector3 centre, Vector3 size, Color color) {
    GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(centre + Vector3{0, size.y * 0.5f + 0.01f, 0});
    go->transform()->SetLocalScale(size);
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->material().color = color;
    return mesh;
}

// A floating sign over a pad.
void Sign(engine::World& world, Vector3 at, const std::string& text, Color color) {
    GameObject* go = world.CreateGameObject("Sign");
    go->transform()->SetPosition(at + Vector3{0, 2.2f, 0});
    auto* label = go->AddComponent<engine::TextMesh3D>();
    label->size = 0.6f;
    label->color = color;
    label->outlineWidth = 0.2f;
    label->SetText(text);
}

// A box centred on a point of the 1280 x 720 screen (pixels from its bottom-left corner); sizes
// are in the canvas's design units.
Placement OnScreen(Vector2 screenCentre, Vector2 size) {
    // Only the position is scaled; the size is used as given. If the design width were 1920, the
    // factor would be 1.5 and the point {640, 50} would land at {960, 75}. The factor comes from
    // the width alone, so it fits both axes as long as the design has the 16:9 shape of 1280 by
    // 720.
    const float scale = ui::kDesignResolution.x / 1280.0f;
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, screenCentre * scale, size};
}

// A box centred `screenOffset` screen pixels from its parent's centre.
Placement FromCentre(Vector2 screenOffset, Vector2 size) {
    const float scale = ui::kDesignResolution.x / 1280.0f;
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, screenOffset * scale, size};
}

engine::Button* Button(engine::World& world, const char* name, engine::Transform* parent, Vector2 centre, Vector2 size,
                       const std::string& label, float fontSize = 32) {
    return ui::MakeButton(world, name, parent, OnScreen(centre, size), label, fontSize);
}

// Connects a button to a component without keeping a raw pointer. The listener holds its own Ref
// and its own copy of the action, and looks the target up at each click, so a target that is gone
// by then makes the click do nothing.
template <class T, class F>
void OnClick(engine::Button* button, T* target, F action) {
    button->onClick.AddListener([ref = engine::Ref<T>(target), action] {
        if (T* t = ref.Get()) action(*t);
    });
}

// ---- the lobby ----------------------------------------------------------------------------------------

struct Lobby {
    engine::MeshRenderer* spawnArea = nullptr;
};

// Each pad has two parts: the visible patch, and a trigger block with the same footprint that
// carries the behaviour. Both take their place and size from the same constants, so a pad is moved
// or resized there.
Lobby BuildLobby(engine::World& world, const foundation::TextCatalog& texts) {
    Lobby lobby;
    Patch(world, "LobbyFloor", kHideSeekSpawn + Vector3{-3, 0, 2}, {34, 0.02f, 20}, kLobbyColor);
    lobby.spawnArea = Patch(world, "SpawnArea", kHideSeekSpawn, kSpawnSize, kSpawnColor);
    Patch(world, "StartPad", kHideSeekStartPad, kPadSize, kPadColor);
    // The trigger is 2 high and centred 1 above the pad's position, so it reaches from the ground
    // to 2 m and catches a player standing on the pad.
    TriggerBlock(world, "StartTrigger", kHideSeekStartPad + Vector3{0, 1, 0}, {kPadSize.x, 2, kPadSize.z})
        ->AddComponent<minigames::HSTriggerStart>();
    Sign(world, kHideSeekStartPad, ui::Localized(texts, "startPad"), kPadColor);
    Patch(world, "ShopPad", kHideSeekShop, kPadSize, kShopColor);
    TriggerBlock(world, "ShopTrigger", kHideSeekShop + Vector3{0, 1, 0}, {kPadSize.x, 2, kPadSize.z})
        ->AddComponent<minigames::OpenBonusShop>();
    Sign(world, kHideSeekShop, ui::Localized(texts, "shopPad"), kShopColor);
    return lobby;
}

// The guard's fenced yard left of the spawn: low fences round the patrol zone, the aggro trigger
// a little wider, and the guard in a red shirt.
void BuildGuardYard(engine::World& world, hub::Player* realPlayer) {
    const Vector3 c = kHideSeekGuardYard;
    // Half sizes, 5 each for the 10 by 10 yard. Three sides get a full fence just outside the
    // edge. The gate side gets two pieces, each hz - 1.5 = 3.5 long and centred 3.25 from the
    // middle: they cover 1.5 to 5 on either side and leave a 3 m opening.
    const float hx = kGuardYardSize.x * 0.5f, hz = kGuardYardSize.z * 0.5f;
    const float fenceHeight = 0.5f;
    SolidBlock(world, "Fence", c + Vector3{0, fenceHeight * 0.5f, hz + 0.1f}, {kGuardYardSize.x, fenceHeight, 0.15f}, kFenceColor,
          prefabs::kHubGroundLayer);
    SolidBlock(world, "Fence", c + Vector3{0, fenceHeight * 0.5f, -hz - 0.1f}, {kGuardYardSize.x, fenceHeight, 0.15f},
          kFenceColor, prefabs::kHubGroundLayer);
    SolidBlock(world, "Fence", c + Vector3{-hx - 0.1f, fenceHeight * 0.5f, 0}, {0.15f, fenceHeight, kGuardYardSize.z},
          kFenceColor, prefabs::kHubGroundLayer);
    // The side towards the spawn has a gate in the middle.
    for (float side : {-1.0f, 1.0f})
        SolidBlock(world, "Fence", c + Vector3{hx + 0.1f, fenceHeight * 0.5f, side * (hz * 0.5f + 0.75f)},
              {0.15f, fenceHeight, hz - 1.5f}, kFenceColor, prefabs::kHubGroundLayer);

    // The guard takes its patrol zone from this block's collider, so the block must exist before
    // the guard is set up below.
    GameObject* zone = TriggerBlock(world, "GuardZone", c + Vector3{0, 1, 0}, kGuardYardSize);
    zone->layer = engine::Layers::kIgnoreRaycast;

    // Two states: any state goes to Attack when the Attack trigger is set, and Attack falls back
    // to Idle by exit time, with no condition to meet. The parameter, state and event names are
    // plain strings, so renaming one means changing each place that uses it.
    auto controller = std::make_shared<engine::AnimatorController>("Guard");
    controller->AddFloat("Speed");
    controller->AddTrigger("Attack");
    controller->AddState("Idle", 1, true);
    controller->AddState("Attack", 0.8f).AddEvent(1.0f, "EndAttack");
    controller->AddAnyStateTransition("Attack").When("Attack");
    controller->AddTransition("Attack", "Idle").ExitTime(1);

    GameObject* guardObject = world.CreateGameObject("GuardBot");
    guardObject->transform()->SetPosition(c);
    foundation::FigureLook look;
    look.shirt = {0.85f, 0.15f, 0.15f, 1};
    look.trousers = {0.15f, 0.15f, 0.15f, 1};
    prefabs::BuildCharacterFigure(guardObject, look);
    guardObject->AddComponent<engine::Animator>()->SetController(controller);
    auto* agent = guardObject->AddComponent<engine::NavMeshAgent>();
    agent->speed = kGuardSpeed;
    auto* guard = guardObject->AddComponent<minigames::ZumbrelGuardBot>();
    guard->patrolZoneCollider = zone->GetComponent<engine::BoxCollider>();
    guard->targetPlayer = realPlayer;  // the registry has no real player yet when the guard is made

    // The trigger is the yard plus 3 m on each side, 16 by 16, so it also covers ground outside
    // the fence.
    GameObject* aggro = TriggerBlock(world, "GuardAggro", c + Vector3{0, 1, 0},
                                {kGuardYardSize.x + 2 * kAggroMargin, 2, kGuardYardSize.z + 2 * kAggroMargin});
    aggro->AddComponent<minigames::AggroTrigger>()->guardBot = guard;
}

// ---- the map ------------------------------------------------------------------------------------------

engine::Prefab PropShape(const PropLook& look) {
    // The look is captured by value because the prefab is called later, after the build functions
    // have returned. What it makes is a bare shape without the trigger, outline or HSObject of a
    // real prop.
    return [look](engine::World& w) {
        GameObject* go = w.CreateGameObject(std::string(look.name) + "Disguise");
        // The root stays at ground level and the shape is lifted by half its height, so a 1.2
        // crate stands on the root's origin.
        GameObject* shape = w.CreateGameObject("Shape", go->transform());
        shape->transform()->SetLocalPosition({0, look.size.y * 0.5f, 0});
        shape->transform()->SetLocalScale(look.size);
        auto* mesh = shape->AddComponent<engine::MeshRenderer>();
        mesh->primitive = look.shape;
        mesh->material().color = look.color;
        return go;
    };
}

void BuildProps(engine::World& world) {
    int i = 0;
    for (const Vector3& at : kProps) {
        // Looks are dealt out by remainder: places 0, 4 and 8 are crates, and place 5 gives 5 % 4
        // = 1, a barrel. The map is therefore the same in each run.
        const PropLook& look = kPropLooks[size_t(i++) % std::size(kPropLooks)];
        GameObject* prop = world.CreateGameObject(look.name);
        prop->transform()->SetPosition(at);
        // The prop gets this trigger and no solid collider, so it does not block the way.
        auto* volume = prop->AddComponent<engine::SphereCollider>();
        volume->SetRadius(kPropTriggerRadius);
        volume->SetIsTrigger(true);
        prop->layer = engine::Layers::kIgnoreRaycast;
        // A child carries the scale, so that the look's size does not also scale the trigger
        // radius on the root.
        GameObject* body = world.CreateGameObject("Body", prop->transform());
        body->transform()->SetLocalPosition({0, look.size.y * 0.5f, 0});
        body->transform()->SetLocalScale(look.size);
        auto* mesh = body->AddComponent<engine::MeshRenderer>();
        mesh->primitive = look.shape;
        mesh->material().color = look.color;
        auto* outline = body->AddComponent<engine::Outline>();
        outline->color = {1, 1, 1, 1};
        auto* object = prop->AddComponent<minigames::HSObject>();
        object->outline = outline;
        object->morphObject = PropShape(look);
    }
}

void BuildCoins(engine::World& world) {
    for (const Vector3& at : kCoins) {
        GameObject* go = world.CreateGameObject("HideAndSeekCoin");
        // Lifted 0.8 with a radius of 0.7, the trigger spans 0.1 to 1.5 above the ground, within
        // reach of a walking player.
        go->transform()->SetPosition(at + Vector3{0, 0.8f, 0});
        auto* volume = go->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.7f);
        volume->SetIsTrigger(true);
        GameObject* body = world.CreateGameObject("Body", go->transform());
        body->transform()->SetLocalScale({0.6f, 0.08f, 0.6f});
        // Turned about x, the flat cylinder stands on its edge and does not lie on the ground.
        body->transform()->SetEulerAngles({90, 0, 0});
        auto* mesh = body->AddComponent<engine::MeshRenderer>();
        mesh->primitive = PrimitiveType::Cylinder;
        mesh->material().color = kCoinColor;
        auto* coin = go->AddComponent<foundation::Coin>();
        coin->amount = 10;
        coin->thisHideAndSeek = true;
        coin->destroy = false;
        coin->_body = body;
    }
}

// What the map hands on: the areas go to HSCore, and the zone to the interface, which gives it its
// warning notice.
struct MapParts {
    std::vector<engine::Ref<engine::Renderer>> areas;
    minigames::HSZoneController* zone = nullptr;
};

MapParts BuildMap(engine::World& world) {
    MapParts map;
    for (const HidingArea& a : kAreas) map.areas.emplace_back(Patch(world, "HidingArea", a.centre, a.size, kAreaColor));
    for (const HidingArea& w : kWalls)
        SolidBlock(world, "Wall", w.centre + Vector3{0, w.size.y * 0.5f, 0}, w.size, kWallColor, prefabs::kHubGroundLayer);
    BuildProps(world);
    BuildCoins(world);

    // The zone stands on the map with its local z up, so its steps shrink x and y on the ground.
    GameObject* zoneObject = world.CreateGameObject("Zone");
    // After the turn the zone's 8 m depth points up, so half of it as lift puts the bottom at
    // ground level and the top at 8 m.
    zoneObject->transform()->SetPosition(kHideSeekMapCentre + Vector3{0, kZoneSize.z * 0.5f, 0});
    zoneObject->transform()->SetEulerAngles({90, 0, 0});
    zoneObject->layer = engine::Layers::kIgnoreRaycast;
    // The size goes on the collider and not on the object's scale, since the two children below
    // are scaled to the zone size themselves and a scaled parent would multiply it.
    auto* box = zoneObject->AddComponent<engine::BoxCollider>();
    box->SetSize(kZoneSize);
    box->SetIsTrigger(true);
    zoneObject->AddComponent<minigames::DeathZone>();
    GameObject* area = world.CreateGameObject("ZoneArea", zoneObject->transform());
    area->transform()->SetLocalScale(kZoneSize);
    auto* areaMesh = area->AddComponent<engine::MeshRenderer>();
    areaMesh->SetEnabled(false);  // only its bounds are used
    GameObject* visible = world.CreateGameObject("ZoneVisible", zoneObject->transform());
    visible->transform()->SetLocalScale(kZoneSize);
    auto* visibleMesh = visible->AddComponent<engine::MeshRenderer>();
    visibleMesh->material().color = kZoneColor;
    // Here the whole object is off, not just the renderer as with the area above; the controller
    // holds the renderer and can reach the object through it.
    visible->SetActive(false);
    map.zone = zoneObject->AddComponent<minigames::HSZoneController>();
    map.zone->shrinkSizes = minigames::HSZoneController::DefaultShrinkSizes();
    map.zone->zoneArea = areaMesh;
    map.zone->zoneVisible = visibleMesh;
    return map;
}

// ---- the interface -------------------------------------------------------------------------------------

foundation::MessageView* Notice(engine::World& world, engine::Transform* hud, const std::string& text) {
    GameObject* go = MessageViewPrefab(world);
    go->transform()->SetParent(hud, false);
    auto* view = go->GetComponent<foundation::MessageView>();
    view->SetMessage(text);
    return view;
}

engine::Text* HudText(engine::World& world, engine::Transform* parent, const char* name, Vector2 centre, Vector2 size,
                      float fontSize) {
    // Starts with an empty text; the object that gets the pointer writes the value. Captions use
    // it too and are filled right after.
    return ui::MakeText(world, name, parent, OnScreen(centre, size), "", fontSize);
}

// Nothing here updates the screen by itself. The function makes the widgets, hides the panels and
// timers that are not wanted at the start, and gives pointers to the game core, the zone, the
// player and the wallet. Input goes the other way, through OnClick to methods of the game core and
// the disguise component.
void BuildGameInterface(engine::World& world, const HubSceneKit& kit, const foundation::TextCatalog& texts,
                        minigames::HSCore& game, minigames::HSZoneController& zone, const prefabs::HubPlayerRig& rig,
                        foundation::ValueSystem& wallet) {
    engine::Transform* hud = kit.hud;

    // Top right, clear of the save-status window.
    engine::Text* coinsCaption = HudText(world, hud, "CoinsCaption", {900, 680}, {200, 44}, 28);
    coinsCaption->SetText(ui::Localized(texts, "coins"));
    wallet._balanceView = HudText(world, hud, "CoinsText", {1040, 680}, {160, 44}, 34);
    engine::Text* winsCaption = HudText(world, hud, "WinsCaption", {900, 630}, {200, 44}, 28);
    winsCaption->SetText(ui::Localized(texts, "wins"));
    game._winsBalance = HudText(world, hud, "WinsText", {1040, 630}, {160, 44}, 34);

    // The role page: the hider's half and the seeker's half of the screen's middle band.
    GameObject* rolePage = ui::MakeRect(world, "RolePage", hud, Placement::Fill())->gameObject();
    ui::MakeText(world, "RoleTitle", rolePage->transform(), Placement::At({0.5f, 0.75f}, {800, 80}),
                 ui::Localized(texts, "chooseRole"), 52);
    // The anchors stretch the button over the left half of the screen and the middle 30 percent of
    // its height. A width of -20 is taken off the stretched size, 10 on each side, so a gap of 20
    // remains between the two buttons.
    auto* hider = ui::MakeButton(world, "HiderButton", rolePage->transform(),
                                 {{0, 0.35f}, {0.5f, 0.65f}, {0.5f, 0.5f}, {0, 0}, {-20, 0}}, ui::Localized(texts, "hider"), 56);
    auto* seeker = ui::MakeButton(world, "SeekerButton", rolePage->transform(),
                                  {{0.5f, 0.35f}, {1, 0.65f}, {0.5f, 0.5f}, {0, 0}, {-20, 0}}, ui::Localized(texts, "seeker"),
                                  56, {0.5f, 0.75f, 1, 1});
    OnClick(hider, &game, [](minigames::HSCore& g) { g.StartHideAndSeek(); });
    OnClick(seeker, &game, [](minigames::HSCore& g) { g.StartHideAndSeek_PlayerSeeker(); });
    rolePage->SetActive(false);
    game._selectTypePage = rolePage;

    GameObject* remaining = ui::MakeImage(world, "RemainingPanel", hud, Placement::At({0.5f, 1}, {220, 60}, {0, -50}),
                                          ui::Palette::kPanel)
                                ->gameObject();
    game._playersRemainsText = ui::MakeText(world, "RemainingText", remaining->transform(), Placement::Fill(), "", 36);
    remaining->SetActive(false);
    game._playersRemainingPanel = remaining;
    game._timerLastRound = HudText(world, hud, "LastRoundTimer", {640, 560}, {200, 80}, 64);
    game._timerLastRound->gameObject()->SetActive(false);
    game._timerToTeleportPlayerSeek = HudText(world, hud, "SeekerTimer", {640, 400}, {200, 120}, 96);
    game._timerToTeleportPlayerSeek->gameObject()->SetActive(false);
    game._messageSeekerTeleport = Notice(world, hud, ui::Localized(texts, "seekerReleased"));
    game._messageSeekerPlayerTeleport = Notice(world, hud, ui::Localized(texts, "youAreReleased"));
    zone._zoneWarningText = Notice(world, hud, ui::Localized(texts, "zoneWarning"));

    // The end panel: coins and wins of the game, continue, home and the ad that pays the coins again.
    GameObject* end = ui::MakeImage(world, "GameEndPanel", hud, Placement::At({0.5f, 0.5f}, {640, 420}), ui::Palette::kPanel)
                          ->gameObject();
    ui::MakeText(world, "EndTitle", end->transform(), Placement::At({0.5f, 1}, {600, 70}, {0, -50}),
                 ui::Localized(texts, "gameOver"), 48);
    ui::MakeText(world, "EndCoinsCaption", end->transform(), Placement::At({0.5f, 0.5f}, {260, 50}, {-120, 70}),
                 ui::Localized(texts, "coins"), 34);
    game._textCoinAmount = ui::MakeText(world, "EndCoins", end->transform(), Placement::At({0.5f, 0.5f}, {200, 50}, {130, 70}), "", 40);
    ui::MakeText(world, "EndWinsCaption", end->transform(), Placement::At({0.5f, 0.5f}, {260, 50}, {-120, 15}),
                 ui::Localized(texts, "wins"), 34);
    game._textWinAmount = ui::MakeText(world, "EndWins", end->transform(), Placement::At({0.5f, 0.5f}, {200, 50}, {130, 15}), "", 40);
    auto* cont = ui::MakeButton(world, "EndContinue", end->transform(), Placement::At({0.5f, 0}, {260, 70}, {-150, 130}),
                                ui::Localized(texts, "continue"), 32);
    auto* home = ui::MakeButton(world, "EndHome", end->transform(), Placement::At({0.5f, 0}, {260, 70}, {150, 130}),
                                ui::Localized(texts, "home"), 32);
    auto* reward = ui::MakeButton(world, "EndReward", end->transform(), Placement::At({0.5f, 0}, {560, 70}, {0, 50}),
                                  ui::Localized(texts, "rewardX2"), 30, {0.45f, 0.85f, 0.4f, 1});
    OnClick(cont, &game, [](minigames::HSCore& g) { g.ContinueGame(); });
    OnClick(home, &game, [](minigames::HSCore& g) { g.GoHome(); });
    // The ad service is looked up at the click and not while building, so it may be added to the
    // scene later. If there is none, the click does nothing.
    OnClick(reward, &game, [](minigames::HSCore& g) {
        if (auto* ads = services::FindInScene<services::IRewardedAd>(g.world())) ads->MyRewardAdvShow("3");
    });
    end->SetActive(false);
    game._gameEndPanel = end;

    // The real player's out-of-zone panel.
    GameObject* outOfZone = ui::MakeImage(world, "OutOfZonePanel", hud, Placement::At({0.5f, 0.5f}, {560, 150}, {0, 160}),
                                          {0.6f, 0.1f, 0.1f, 0.85f})
                                ->gameObject();
    ui::MakeText(world, "OutOfZoneTitle", outOfZone->transform(), Placement::At({0.5f, 1}, {540, 60}, {0, -35}),
                 ui::Localized(texts, "outOfZone"), 40);
    rig.player->_timerText = ui::MakeText(world, "OutOfZoneTimer", outOfZone->transform(),
                                          Placement::At({0.5f, 0}, {540, 60}, {0, 40}), "", 34);
    outOfZone->SetActive(false);
    rig.player->_deathPanelTimer = outOfZone;

    // The disguise button (F does the same).
    auto* disguise = Button(world, "DisguiseButton", hud, kDisguiseButton, {240, 110}, ui::Localized(texts, "disguise"), 32);
    // The component is looked up on the player, so whatever adds it has to run before this
    // function. When it is absent, the button stays visible but does nothing.
    if (auto* morph = rig.player->GetComponent<minigames::MorphController>())
        OnClick(disguise, morph, [](minigames::MorphController& m) { m._ButtonSetMorph(); });
}

// The bonuses: the in-game buttons with their counts, the active icons and the shop page.
void BuildBonuses(engine::World& world, const HubSceneKit& kit, const foundation::TextCatalog& texts,
                  const prefabs::HubPlayerRig& rig) {
    using minigames::Bonus;
    using minigames::BonusType;
    // The position in this list is the bonus id: UseBonus and BuyBonus are called with it, and the
    // count texts are stored in the same order.
    const std::vector<Bonus> bonuses = {
        {"bonus_speed", BonusType::SpeedX2, 15, 150, texts.Get("speedX2")},
        {"bonus_jump", BonusType::DoubleJump, 15, 100, texts.Get("doubleJump")},
        {"bonus_dust", BonusType::ObviousDust, 10, 200, texts.Get("obviousDust")},
    };
    // These arrays and the two lists of button places run parallel to the bonus list, so a fourth
    // bonus needs an entry in each; the loops below count to bonuses.size() and would read past
    // the end of a shorter one.
    const char* useNames[] = {"BonusSpeedX2", "BonusDoubleJump", "BonusObviousDust"};
    const char* buyNames[] = {"BuySpeedX2", "BuyDoubleJump", "BuyObviousDust"};
    const char* keys[] = {"speedX2", "doubleJump", "obviousDust"};
    const Color colors[] = {{0.95f, 0.45f, 0.2f, 1}, {0.4f, 0.75f, 1, 1}, {0.8f, 0.5f, 1, 1}};

    GameObject* managerObject = world.CreateGameObject("BonusManager");
    auto* manager = managerObject->AddComponent<minigames::BonusManager>();
    manager->realPlayer = rig.player;
    manager->bonusList = bonuses;
    GameObject* storage = ui::MakeRect(world, "BonusStorage", kit.hud, Placement::At({0.5f, 0}, {400, 80}, {0, 150}))->gameObject();
    manager->_storage = storage->transform();
    // A prefab function with no captures, so it can be called at any time after this function has
    // returned. The view is made without a parent, and the dark fill is a child that covers the
    // whole icon.
    manager->bonusViewTemplate = [](engine::World& w) {
        engine::Image* icon = ui::MakeImage(w, "BonusView", nullptr, Placement::At({0, 0.5f}, {70, 70}, {40, 0}),
                                            {1, 1, 1, 0.9f});
        engine::Image* fill = ui::MakeImage(w, "Fill", icon->transform(), Placement::Fill(), {0, 0, 0, 0.55f});
        auto* view = icon->gameObject()->AddComponent<minigames::BonusView>();
        view->_iconImage = icon;
        view->_fillImage = fill;
        return icon->gameObject();
    };

    for (size_t i = 0; i < bonuses.size(); ++i) {
        auto* use = ui::MakeButton(world, useNames[i], kit.hud, OnScreen(kBonusButtons[i], {190, 90}),
                                   ui::Localized(texts, keys[i]), 24, colors[i]);
        manager->bonusAmountView.emplace_back(
            ui::MakeText(world, "Count", use->transform(), Placement::At({1, 1}, {60, 30}, {-20, -5}), "", 24));
        // The index is captured by value; a reference to the loop variable would dangle once the
        // loop has ended.
        OnClick(use, manager, [id = int(i)](minigames::BonusManager& m) { m.UseBonus(id); });
    }

    // The shop page leaves the stick free: the player closes it by stepping off the pad.
    engine::Image* page = ui::MakeImage(world, "BonusShopPage", kit.hud, OnScreen(kShopPageCentre, kShopPageSize),
                                        ui::Palette::kPanel);
    ui::MakeText(world, "ShopTitle", page->transform(), FromCentre({0, 85}, {900, 70}), ui::Localized(texts, "shopTitle"), 44);
    for (size_t i = 0; i < bonuses.size(); ++i) {
        // Turns the screen place into an offset from the page centre: {470, 480} less {640, 520}
        // is {-170, -40}. The name goes 50 higher, at y 10.
        const Vector2 at = kBuyButtons[i] - kShopPageCentre;
        ui::MakeText(world, "BonusName", page->transform(), FromCentre(at + Vector2{0, 50}, {300, 60}),
                     ui::Localized(texts, keys[i]), 30);
        // The price is written into the label once, from the same list the manager gets, so a
        // price changed later would not show here.
        auto* buy = ui::MakeButton(world, buyNames[i], page->transform(), FromCentre(at, {260, 90}),
                                   fmt::format("{} {}", ui::Localized(texts, "buy"), bonuses[i].price), 30, colors[i]);
        OnClick(buy, manager, [id = int(i)](minigames::BonusManager& m) { m.BuyBonus(id); });
    }
    page->gameObject()->SetActive(false);
    manager->_shopPage = page->gameObject();
}

}  // namespace

// The steps depend on each other: the lobby and map come before the registry and the game that
// take their renderers, the player has its hide-and-seek parts before the interface looks up the
// disguise component, and the start-up follows everything it points to.
void BuildHideSeekScene(engine::World& world) {
    // The save loader first, so the stored record is in place before anything reads it.
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    engine::Physics::SetGravity(world, {0, -kHubGravity, 0});
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hide_and_seek");
    const foundation::TextCatalog characterTexts = foundation::TextCatalog::LoadResource("texts/hub_character");

    StageSettings stageSettings;
    stageSettings.groundSize = kGroundSize;
    stageSettings.groundColor = kGroundColor;
    Stage stage = BuildStage(world, stageSettings);
    prefabs::NameHubLayers();
    // The walls and fences use this same layer, so they and the ground are treated alike by
    // whatever filters on it.
    stage.ground->layer = prefabs::kHubGroundLayer;
    stage.ground->AddComponent<engine::BoxCollider>();
    SceneKitSettings kitSettings;
    // The kit gets the same gravity that was set on the physics above; changing one alone would
    // make them disagree.
    kitSettings.worldGravity = kHubGravity;
    HubSceneKit kit = BuildHubSceneKit(world, kitSettings);
    auto* session = world.CreateGameObject("SessionData")->AddComponent<foundation::SessionData>();

    world.BeginBuild();
    Lobby lobby = BuildLobby(world, texts);
    MapParts map = BuildMap(world);
    world.EndBuild();

    // The real player: walking only (no umbrella here, so F is the disguise alone).
    prefabs::HubPlayerSettings playerSettings;
    playerSettings.position = kHideSeekSpawn;
    playerSettings.switches.onlyDefault = true;
    playerSettings.switches.pogoNotUse = true;
    playerSettings.switches.pogoNotDisplayAndUse = true;
    playerSettings.switches.bicycleNotUse = true;
    playerSettings.switches.umbrellaNotUse = true;
    prefabs::HubPlayerRig rig = prefabs::BuildHubRealPlayer(world, characterTexts, playerSettings);
    prefabs::AddHideAndSeekParts(world, *rig.player, rig.defaultView);
    prefabs::BuildHubCamera(world, rig);
    prefabs::BuildHubControls(world, kit.hud, rig, characterTexts);

    world.BeginBuild();
    GameObject* registryObject = world.CreateGameObject("PlayersManager");
    auto* registry = registryObject->AddComponent<hub::PlayersManager>();
    registry->spawnRenderer = lobby.spawnArea;
    registry->allPlayers.emplace_back(rig.player);
    auto* wallet = world.CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    auto* cards = world.CreateGameObject("CollectionsManager")->AddComponent<hub::CollectionsManager>();
    cards->SetCards(hub::CardList::LoadDefault());
    auto* game = world.CreateGameObject("HSCore")->AddComponent<minigames::HSCore>();
    game->_mapAreas = map.areas;
    BuildGameInterface(world, kit, texts, *game, *map.zone, rig, *wallet);
    BuildBonuses(world, kit, texts, rig);
    BuildGuardYard(world, rig.player);
    world.EndBuild();

    for (int i = 0; i < kBotCount; ++i) {
        // A grid of three columns and two rows round the spawn: x is -2, 0 or 2 and z is -1 or 1.
        // Bot 4 has 4 % 3 = 1 and 4 / 3 = 1, so it stands at {0, 1}. All six fit inside the 6 by 6
        // spawn patch; a seventh would open a row at z 3, on its edge.
        const Vector3 at = kHideSeekSpawn + Vector3{float(i % 3) * 2 - 2, 0, float(i / 3) * 2 - 1};
        registry->allPlayers.emplace_back(prefabs::BuildHideSeekBot(world, at, i));
    }

    // By this point the registry holds the player and the six bots, so the start-up is handed a
    // full list.
    auto* startUp = world.CreateGameObject("DataInitialization")->AddComponent<hub::DataInitialization>();
    startUp->settings = kit.settings;
    startUp->_valuySystem = wallet;
    startUp->_sessionData = session;
    startUp->_playersManager = registry;
}

}  // namespace scenes
