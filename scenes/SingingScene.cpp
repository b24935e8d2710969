/*
 * Builds the whole singing scene in one pass and links its components by hand. BuildSingingScene
 * loads the saved record, the catalogue and the music, then creates the interface, the player and
 * the world, with a helper for each kind of station. Stations that react to someone pair a trigger
 * collider with a TriggerValidator whose layer mask says who is heard: the player, the hammer or
 * the creatures. Each shop is split into an area in the world and a panel on the interface. The
 * order of the steps matters, since later ones take pointers, or look up object names, from
 * earlier ones.
 */
#include "scenes/SingingScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "engine/ui/Button.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/creature_kit/DataInitialization_Zumbrel.h"
#include "foundation/creature_kit/Settings_Zumbrel.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/SceneKit.h"
#include "scenes/SingingPrefabs.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/UiElements.h"
#include "singing_mode/displays/BillboardUIEvents.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/displays/ItemCanvasSystem.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/kit/SingingCatalog.h"
#include "singing_mode/kit/PresentsManager_SingsZumbrel.h"
#include "singing_mode/labels/WorldUIManager.h"
#include "singing_mode/kit/SingingLayers.h"
#include "singing_mode/kit/SingingMusic.h"
#include "singing_mode/kit/ValueSystem_SingsZumbrel.h"
#include "singing_mode/movement/CameraDragZone.h"
#include "singing_mode/movement/JoystickInput.h"
#include "singing_mode/movement/MovementHandler.h"
#include "singing_mode/movement/PlayerConveyor.h"
#include "singing_mode/music/SoundContainer.h"
#include "singing_mode/music/SoundEmitter.h"
#include "singing_mode/music/SoundManager.h"
#include "singing_mode/relay/TriggerValidator.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"
#include "singing_mode/shops/MissingItemShop.h"
#include "singing_mode/shops/MissingItemViewer.h"
#include "singing_mode/shops/SaleStoreSystem.h"
#include "singing_mode/shops/StoreTriggerEvent.h"
#include "singing_mode/spawning/AutoSpawnZone.h"
#include "singing_mode/spawning/ConveyorManager.h"
#include "singing_mode/spawning/UpgradableSpawner.h"
#include "singing_mode/spawning/ZumbrelSpawner.h"
#include "singing_mode/zones/DestroyZone.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using L = SingingSceneLayout;
using singing::SingingLayers;

// ---- values of the scene ---------------------------------------------------------------------------
constexpr float kGravity = 9.81f;
const Vector3 kPlayerSpawn{0, 0, 0};
// Reaches 45 m from the origin along x and z; the farthest music stage below ends at x = -31.
const Vector3 kGroundSize{90, 1, 90};
// The plot: ground where eggs and creatures may be put down, ahead of the player.
const Vector3 kPlotCentre{-3, 0, 9};
// Covers x from -8 to 2 and z from 3 to 15. The inventory slots look for this ground by its layer,
// kPlot.
const Vector3 kPlotSize{10, 0.04f, 12};
// The rival garden: creatures of the rival side scattered over this area.
const Vector3 kGardenCentre{22, 0, 0};
// Covers x from 17 to 27 and z from -9 to 9.
const Vector3 kGardenSize{10, 0.5f, 18};
// Walkway belts: where they lie, how long, and which way they push.
struct Walkway {
    Vector3 centre;
    float length;
    // At 0 the belt's forward is +z, at 180 it is -z.
    float yawDegrees;
};
// Two parallel belts running opposite ways from z = -9 to 5. They are 2.4 m wide with centres 4 m
// apart, which leaves 1.6 m between them.
const Walkway kWalkways[] = {{{-12, 0, -2}, 14, 0}, {{-16, 0, -2}, 14, 180}};
// Props the hammer can remove, and the price their buttons show.
struct Prop {
    // The point on the ground under the prop; BuildProp raises the body by half its height.
    Vector3 position;
    Vector3 size;
    int price;
    Color color;
};
const Prop kProps[] = {
    {{-7, 0, -7}, {1.6f, 1.2f, 1.6f}, 250, {0.55f, 0.45f, 0.35f, 1}},
    {{-2, 0, -10}, {2.2f, 0.9f, 1.4f}, 500, {0.5f, 0.52f, 0.56f, 1}},
    {{7, 0, -8}, {1.2f, 2.0f, 1.2f}, 1000, {0.4f, 0.6f, 0.35f, 1}},
};
// Music zones: the first straight behind the start, the second beyond the walkways.
struct MusicStage {
    Vector3 centre;
    // The y value is the height of the listening volume, not of the visible platform.
    Vector3 size;
};
// Matched by index with the zones of the music file: the first zone gets the first place.
const MusicStage kStages[] = {{{0, 0, -18}, {10, 4, 8}}, {{-26, 0, 12}, {10, 4, 10}}};
constexpr int kPresents = 7;
const Vector2 kPresentSize{120, 56};
// With buttons 56 high this leaves a gap of 8.
constexpr float kPresentStep = 64;  // pixels between present buttons, downwards from the top right
const Vector3 kMissedShopAt{3.5f, 0, 17};  // at the own belt's end
const Vector3 kSaleStoreAt{9, 0, -3};  // the sale booth, right of the start
const Vector3 kBillboardAt{4.5f, 0, 4};  // beside the own belt, ahead of the start
const Color kStageColor{0.62f, 0.5f, 0.78f, 1};
const Color kBeltColor{0.22f, 0.23f, 0.27f, 1};
const Color kRivalBeltColor{0.38f, 0.18f, 0.2f, 1};
const Color kPlotColor{0.55f, 0.42f, 0.28f, 1};
const Color kWalkwayColor{0.3f, 0.45f, 0.6f, 1};
const Color kGardenColor{0.42f, 0.3f, 0.32f, 1};
const Vector2 kReferenceResolution{1280, 720};

// Makes a visible box that blocks. The collider keeps its default size, and the object's scale
// stretches it together with the cube.
GameObject* Solid(World& world, const char* name, const Vector3& centre, const Vector3& size, const Color& color, int layer) {
    GameObject* go = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, name);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->GetComponent<engine::MeshRenderer>()->material().color = color;
    go->AddComponent<engine::BoxCollider>();
    go->layer = layer;
    return go;
}

// A belt of eggs along +z at `x`: spawner at its start, conveyor to its end.
singing::ConveyorManager* BuildEggBelt(World& world, const char* name, float x, const singing::BeltSettings& settings,
                                       bool rival) {
    // The belt is centred between its two ends and 0.1 m thick with its middle at 0.05, so its top
    // is at y = 0.1, the same height as the start and end points.
    float length = L::kBeltEndZ - L::kBeltStartZ;
    GameObject* belt = Solid(world, name, {x, 0.05f, (L::kBeltStartZ + L::kBeltEndZ) * 0.5f}, {1.4f, 0.1f, length},
                             rival ? kRivalBeltColor : kBeltColor, SingingLayers::kProp);
    GameObject* start = world.CreateGameObject(std::string(name) + " Start");
    start->transform()->SetPosition({x, 0.1f, L::kBeltStartZ});
    GameObject* end = world.CreateGameObject(std::string(name) + " End");
    end->transform()->SetPosition({x, 0.1f, L::kBeltEndZ});
    // Conveyor and spawner live on the belt and point at each other, so both must exist before the
    // links are closed. The conveyor is returned because the caller may still have a shop to
    // attach to it.
    auto* conveyor = belt->AddComponent<singing::ConveyorManager>();
    conveyor->moveTarget = end->transform();
    conveyor->speed = settings.speed;
    auto* spawner = belt->AddComponent<singing::IntervalSpawner>();
    spawner->config = settings.config;
    spawner->spawnPoint = start->transform();
    spawner->conveyorManager = conveyor;
    spawner->spawnRate = settings.spawnRate;
    // Marks what this spawner makes as belonging to the rival side.
    spawner->_nowEnemy = rival;
    conveyor->_spawner = spawner;
    return conveyor;
}

// A card of the missed-egg shop: the egg's colour, its seconds left, and the claim button.
singing::MissingItemData* MakeMissedCard(World& world, engine::Transform* parent) {
    engine::RectTransform* rect = ui::MakeRect(world, "Card", parent, ui::Placement::At({0.5f, 1}, {110, 130}));
    rect->gameObject()->AddComponent<engine::Image>()->color = {1, 1, 1, 0.1f};
    // The card component only gathers references to its parts. The shop gets this function as its
    // prefab and reaches the icon, timer and button through these fields.
    auto* card = rect->gameObject()->AddComponent<singing::MissingItemData>();
    card->IconBackground = ui::MakeImage(world, "Variant", rect->transform(), ui::Placement::At({0.5f, 1}, {70, 70}, {0, -45}), Color::White());
    card->IconImage = ui::MakeImage(world, "Icon", rect->transform(), ui::Placement::At({0.5f, 1}, {56, 56}, {0, -45}), Color::White());
    card->TimerText = ui::MakeText(world, "Timer", rect->transform(), ui::Placement::At({0.5f, 0}, {100, 30}, {0, 45}), "10s", 20);
    card->Button = ui::MakeButton(world, "Claim", rect->transform(), ui::Placement::At({0.5f, 0}, {96, 30}, {0, 16}), "Free", 18);
    return card;
}

// An icon of the missed-egg strip: the egg's colour over its variant's.
singing::ItemViewerData* MakeMissedIcon(World& world, engine::Transform* parent) {
    engine::RectTransform* rect = ui::MakeRect(world, "MissedIcon", parent, ui::Placement::At({0.5f, 0.5f}, {40, 40}));
    auto* icon = rect->gameObject()->AddComponent<singing::ItemViewerData>();
    icon->BackgroundImage = ui::MakeImage(world, "Variant", rect->transform(), ui::Placement::Fill(), Color::White());
    icon->Image = ui::MakeImage(world, "Icon", rect->transform(), ui::Placement::Fill(5), Color::White());
    // The icons are for display only, so they let touches through to whatever lies beneath the
    // strip.
    icon->BackgroundImage->raycastTarget = false;
    icon->Image->raycastTarget = false;
    return icon;
}

// Builds the shop's three parts: the area in the world, the panel that is opened, and the strip of
// waiting icons. The shop is returned so that the own belt can be linked to it; shop and viewer
// hold each other.
singing::MissingItemShop* BuildMissedEggShop(World& world, engine::Transform* hud) {
    GameObject* area = world.CreateGameObject("Missed Egg Shop Area");
    area->transform()->SetPosition(kMissedShopAt);
    area->layer = SingingLayers::kProp;
    auto* trigger = area->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({3, 2, 3});
    // Raised by half the 2 m height, so the area starts at the ground.
    trigger->SetCenter({0, 1, 0});
    area->AddComponent<singing::MissingShopTriggerEvent>();
    // Only the player's layer passes, so creatures and the hammer's volume do not set the shop
    // off.
    area->AddComponent<singing::TriggerValidator>()->validLayers = 1u << SingingLayers::kPlayer;
    // BuildSingingScene finds this object by its name to hang a signpost on it, so the name has to
    // stay the same in both places.
    GameObject* sign = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Missed Egg Shop");
    sign->transform()->SetPosition(kMissedShopAt + Vector3{1.8f, 0.8f, 0});
    sign->transform()->SetLocalScale({0.4f, 1.6f, 2.4f});
    sign->GetComponent<engine::MeshRenderer>()->material().color = {0.35f, 0.7f, 0.75f, 1};

    // The shop's object covers the interface, so its panel is placed against the screen.
    GameObject* shopObject = ui::MakeRect(world, "MissingItemShop", hud, ui::Placement::Fill())->gameObject();
    engine::Image* panel = ui::MakeImage(world, "MissedEggPanel", shopObject->transform(),
                                         ui::Placement::At({0.5f, 0.5f}, {600, 170}, {0, 160}), {0.13f, 0.15f, 0.22f, 0.92f});
    engine::RectTransform* cards = ui::MakeRect(world, "Cards", panel->transform(), ui::Placement::Fill(10));
    auto* layout = cards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 6;
    // Cards keep their own width of 110. Five of them with gaps of 6 take 574 of the panel's 600.
    layout->childControlWidth = false;
    auto* shop = shopObject->AddComponent<singing::MissingItemShop>();
    // A function that builds a card, not an object to be copied.
    shop->_missingItemPrefab = MakeMissedCard;
    shop->_parent = cards->transform();
    shop->_shopPanel = panel->gameObject();
    // Only the panel is hidden. The shop component sits on the parent, which stays active while
    // the shop is closed.
    panel->gameObject()->SetActive(false);

    // The strip under the top edge: an icon for every free egg waiting, panel open or not.
    engine::RectTransform* strip = ui::MakeRect(world, "MissedEggStrip", hud, ui::Placement::At({0.5f, 1}, {400, 44}, {0, -40}));
    auto* stripLayout = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    stripLayout->spacing = 4;
    // With control and expansion off, the icons stay 40 by 40 and gather in the middle. Nine of
    // them with gaps of 4 take 392 of the strip's 400.
    stripLayout->childControlWidth = false;
    stripLayout->childControlHeight = false;
    stripLayout->childForceExpandWidth = false;
    stripLayout->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* viewer = strip->gameObject()->AddComponent<singing::MissingItemViewer>();
    viewer->_prefab = MakeMissedIcon;
    viewer->_parent = strip->transform();
    viewer->_shop = shop;
    shop->_viewer = viewer;
    return shop;
}

// Lays a flat belt on the ground with a trigger over it. It has no solid collider, so the player
// walks on the ground itself while the trigger notices him.
void BuildWalkway(World& world, const Walkway& w) {
    GameObject* belt = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Walkway");
    belt->transform()->SetPosition(w.centre + Vector3{0, 0.02f, 0});
    // Turns the belt so that its own z axis points the way the walkway runs.
    belt->transform()->SetEulerAngles({0, w.yawDegrees, 0});
    belt->transform()->SetLocalScale({2.4f, 0.04f, w.length});
    belt->GetComponent<engine::MeshRenderer>()->material().color = kWalkwayColor;
    belt->layer = SingingLayers::kProp;
    auto* trigger = belt->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({1, 40, 1});  // up to 0.8 m above the belt, in its scaled space
    // Half the trigger's height in the belt's space: 20 times the 0.04 scale lifts the centre 0.8
    // m, so the volume rises from the belt instead of reaching below it.
    trigger->SetCenter({0, 20, 0});
    belt->AddComponent<singing::PlayerConveyor>();
    belt->AddComponent<singing::TriggerValidator>()->validLayers = 1u << SingingLayers::kPlayer;
}

// Builds a prop the hammer can remove. The root is left unscaled and only the child body carries
// the size, so the colliders and the button's offset on the root are given in metres.
void BuildProp(World& world, const Prop& p, engine::Transform* buttons) {
    GameObject* prop = world.CreateGameObject("Prop");
    prop->transform()->SetPosition(p.position);
    prop->layer = SingingLayers::kProp;
    GameObject* body = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Rock");
    body->transform()->SetParent(prop->transform(), false);
    body->transform()->SetLocalPosition({0, p.size.y * 0.5f, 0});
    body->transform()->SetLocalScale(p.size);
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::ShaderProperty::ColorId(), p.color);
    body->GetComponent<engine::MeshRenderer>()->SetPropertyBlock(block);
    // The first collider blocks the player; the second, a trigger, is what the hammer's volume
    // meets.
    auto* solid = prop->AddComponent<engine::BoxCollider>();
    solid->SetSize(p.size);
    solid->SetCenter({0, p.size.y * 0.5f, 0});
    auto* reach = prop->AddComponent<engine::BoxCollider>();
    reach->SetIsTrigger(true);
    // The trigger is 0.3 m larger on each side than the solid box: a side of 1.6 m becomes 2.2 m.
    // The hammer is therefore noticed before the prop's surface is reached.
    reach->SetSize(p.size + Vector3{0.6f, 0.6f, 0.6f});
    reach->SetCenter({0, p.size.y * 0.5f, 0});
    auto* zone = prop->AddComponent<singing::DestroyZone>();
    zone->_price = p.price;
    zone->_displayOffset = {0, p.size.y + 0.5f, 0};
    // Each prop has its own button, placed on the canvas for buttons that follow world objects.
    zone->_display = MakeActionButton(world, buttons);
    // Only the hammer's layer counts, so walking up to a prop brings nothing unless the hammer's
    // volume reaches it.
    prop->AddComponent<singing::TriggerValidator>()->validLayers = 1u << SingingLayers::kHammer;
}

// Declared ahead because BuildMusicStage calls it before its definition.
void Signpost(GameObject* target, std::string text, float height);

// Builds one stage: a thin platform, a tall trigger over it, an optional loop and a row of
// singers. The platform's scale is uneven, so every size and position below it has to be divided
// by that scale.
void BuildMusicStage(World& world, const MusicStage& stage, const singing::MusicZonePart& part, double bpm) {
    GameObject* zone = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, part.name.c_str());
    zone->transform()->SetPosition(stage.centre + Vector3{0, 0.03f, 0});
    zone->transform()->SetLocalScale({stage.size.x, 0.06f, stage.size.z});
    zone->GetComponent<engine::MeshRenderer>()->material().color = kStageColor;
    zone->layer = SingingLayers::kProp;
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    // Divided by the platform's 0.06 thickness to undo the scale: 4 / 0.06 is about 66.7 in local
    // units, which is 4 m in the world.
    trigger->SetSize({1, stage.size.y / 0.06f, 1});
    // Half of that height: 4 / 0.12 is about 33.3, or 2 m, so the trigger stands on the platform.
    trigger->SetCenter({0, stage.size.y / 0.12f, 0});
    auto* container = zone->AddComponent<singing::SoundContainer>();
    // The zone runs at the tempo of the music file, the same value the SoundManager receives,
    // while the cycle length is the zone's own.
    container->zoneBpm = bpm;
    container->cycleLengthBeats = part.cycleBeats;
    // Two bits in one mask: the player is heard, and so are creatures, which carry voices of their
    // own.
    zone->AddComponent<singing::TriggerValidator>()->validLayers = (1u << SingingLayers::kPlayer) | (1u << SingingLayers::kZumbrel);
    Signpost(zone, part.name, 2.5f);
    // A zone without a loop gets no loop object at all.
    if (part.loop) {
        GameObject* loop = world.CreateGameObject(part.name + " Loop", zone->transform());
        auto* e = loop->AddComponent<singing::SoundEmitter>();
        e->clip = part.loop;
        e->isLoop = true;
    }
    // Measured in parts of the platform's width. On a 10 m stage three singers stand at -3, 0 and
    // 3 m; a fourth would be at 0.6, beyond the edge at 0.5.
    float x = -0.3f;
    for (const singing::SingerPart& s : part.singers) {
        GameObject* singer = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cylinder, s.name.c_str());
        singer->transform()->SetParent(zone->transform(), false);
        // In the world this is 0.36 m above the platform's middle and, on the 8 m deep first
        // stage, 2.8 m towards +z.
        singer->transform()->SetLocalPosition({x, 6, 0.35f});
        // Makes up for the flat parent: on the first stage the scale comes to 0.5, 0.6 and 0.48 in
        // the world.
        singer->transform()->SetLocalScale({0.05f, 10, 0.06f});
        x += 0.3f;
        auto* e = singer->AddComponent<singing::SoundEmitter>();
        e->clip = s.clip;
        e->oneShotBeats = s.oneShotBeats;
        // Intervals are used only when the list has some, the same rule BuildCreature applies to a
        // creature's voice.
        e->useIntervals = !s.intervals.empty();
        e->intervals = s.intervals;
        e->intervalOffsetBeats = s.intervalOffsetBeats;
    }
}

// One row of the sale store's list: name, size, price and its sell button.
singing::SaleItemData* MakeSaleRow(World& world, engine::Transform* parent) {
    engine::RectTransform* rect = ui::MakeRect(world, "Row", parent, ui::Placement::At({0.5f, 1}, {400, 44}));
    rect->gameObject()->AddComponent<engine::Image>()->color = {1, 1, 1, 0.08f};
    // Collects the row's parts for the store, which receives this function as its prefab. Name,
    // size and price start empty.
    auto* row = rect->gameObject()->AddComponent<singing::SaleItemData>();
    row->IconImage = ui::MakeImage(world, "Icon", rect->transform(), ui::Placement::At({0, 0.5f}, {36, 36}, {24, 0}), Color::White());
    row->NameText = ui::MakeText(world, "Name", rect->transform(), ui::Placement::At({0, 0.5f}, {150, 40}, {120, 0}), "", 20);
    row->ItemSizeText = ui::MakeText(world, "Size", rect->transform(), ui::Placement::At({0.5f, 0.5f}, {90, 40}, {20, 0}), "", 18);
    row->PriceText = ui::MakeText(world, "Price", rect->transform(), ui::Placement::At({1, 0.5f}, {70, 40}, {-120, 0}), "", 20);
    row->SellButton = ui::MakeButton(world, "Sell", rect->transform(), ui::Placement::At({1, 0.5f}, {70, 36}, {-40, 0}), "Sell", 20);
    return row;
}

// Builds the booth, the area before it and the store's panel. As in the missed-egg shop, the store
// component sits on a parent that stays active, and only the panel is switched off.
void BuildSaleStore(World& world, engine::Transform* hud) {
    // The signpost is attached later by looking up this name, so it must match the one in
    // BuildSingingScene.
    GameObject* booth = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Sale Store");
    booth->transform()->SetPosition(kSaleStoreAt + Vector3{0, 0.6f, 0});
    booth->transform()->SetLocalScale({2, 1.2f, 1.2f});
    booth->GetComponent<engine::MeshRenderer>()->material().color = {0.85f, 0.65f, 0.25f, 1};
    GameObject* area = world.CreateGameObject("Sale Store Area");
    // The area lies on the -z side of the booth, from z = -6.25 to -3.75, while the booth's face
    // is at -3.6. The player is noticed as he stands in front of it.
    area->transform()->SetPosition(kSaleStoreAt + Vector3{0, 0, -2});
    area->layer = SingingLayers::kProp;
    auto* trigger = area->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({3, 2, 2.5f});
    trigger->SetCenter({0, 1, 0});
    area->AddComponent<singing::StoreTriggerEvent>();
    area->AddComponent<singing::TriggerValidator>()->validLayers = 1u << SingingLayers::kPlayer;

    GameObject* storeObject = ui::MakeRect(world, "SaleStoreSystem", hud, ui::Placement::Fill())->gameObject();
    engine::Image* panel = ui::MakeImage(world, "SaleStorePanel", storeObject->transform(),
                                         ui::Placement::At({0.5f, 0.5f}, {440, 380}, {-120, 40}), {0.13f, 0.15f, 0.22f, 0.92f});
    engine::RectTransform* list = ui::MakeRect(world, "Rows", panel->transform(), ui::Placement::At({0.5f, 1}, {400, 250}, {0, -20}));
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 4;
    // Rows keep their height of 44. Five rows with gaps of 4 take 236 of the list's 250.
    layout->childControlHeight = false;
    engine::Text* totalText = ui::MakeText(world, "Total", panel->transform(), ui::Placement::At({0, 0}, {200, 50}, {110, 40}), "0", 28);
    engine::Button* sellAll = ui::MakeButton(world, "SellAll", panel->transform(), ui::Placement::At({1, 0}, {150, 50}, {-90, 40}),
                                             "Sell all", 24);
    auto* store = storeObject->AddComponent<singing::SaleStoreSystem>();
    store->_storePanel = panel->gameObject();
    store->_itemParent = list->transform();
    store->_itemPrefab = MakeSaleRow;
    store->_allPriceText = totalText;
    store->_sellAllButton = sellAll;
    // Hidden once the parts are wired, so the scene starts with the store closed.
    panel->gameObject()->SetActive(false);
}

// A signpost label over `target`, shown while the player is near.
void Signpost(GameObject* target, std::string text, float height) {
    // The label is only described here, by text and offset. The WorldUIManager holds the player
    // and the function that makes the visible label.
    auto* label = target->AddComponent<singing::WorldObjectUI>();
    label->displayText = std::move(text);
    label->uiOffset = {0, height, 0};
}

// Makes the visible text of a signpost. The manager gets it as its prefab and reaches the text
// through the returned controller.
singing::UIDisplayController* MakeSignLabel(World& world, engine::Transform* parent) {
    GameObject* go = world.CreateGameObject("Sign Label", parent);
    auto* text = go->AddComponent<engine::TextMesh3D>();
    text->size = 0.45f;
    text->outlineWidth = 0.2f;
    text->faceCamera = false;
    auto* label = go->AddComponent<singing::UIDisplayController>();
    label->textField = text;
    return label;
}

// Creates the root of a screen canvas. A higher sorting order is drawn in front, which is how the
// action buttons, at 6, cover the interface, at 5.
engine::RectTransform* ScreenRoot(World& world, const char* name, int sortingOrder) {
    GameObject* root = world.CreateGameObject(name);
    auto* rect = root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
    // Width and height count equally. On a 1920 x 1080 screen both are 1.5 times the reference, so
    // the interface grows 1.5 times.
    scaler->matchWidthOrHeight = 0.5f;
    return rect;
}

}  // namespace

// Creates the scene's objects in order of need. Templates have their prefabs and voices before
// spawners and presents receive them, the interface exists before the shops hang panels on it, and
// the player exists before the camera, the item canvas and the labels are pointed at him.
void BuildSingingScene(World& world) {
    // The save loader first, so the stored record is in place; then the mode's own loader, which
    // readies the record's key/value store before any other singing code touches it.
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    SingingLayers::NameLayers();
    singing::SingingCatalog catalog = singing::SingingCatalog::Load();
    // Changes the templates in place, so the lists handed out further down carry the prefabs too.
    GivePrefabs(catalog.eggs, catalog.creatures);
    singing::SingingMusic music = singing::SingingMusic::Load(singing::SingingMusic::DefaultFile());
    for (const auto& c : catalog.creatures)
        if (auto it = music.creatures.find(c->data.Id); it != music.creatures.end()) {
            // Voices are matched by the creature's id; one without an entry in the music file
            // keeps what its template had. This has to happen before a creature is built, because
            // BuildCreature copies these fields.
            c->voice = it->second.clip;
            c->voiceBeats = it->second.oneShotBeats;
            c->voiceIntervals = it->second.intervals;
            c->voiceOffsetBeats = it->second.intervalOffsetBeats;
        }
    GameObject* loaderObject = world.CreateGameObject("LoadInitializer");
    auto* saves = loaderObject->AddComponent<singing::SaveLoadManager>();
    auto* loader = loaderObject->AddComponent<singing::LoadInitializer>();
    // The loader is given the save manager that sits beside it on the same object.
    loader->SaveLoadManager = saves;
    // The loader takes its own shared references, so the templates outlive the local catalogue.
    loader->eggPrefabs.assign(catalog.eggs.begin(), catalog.eggs.end());
    loader->zumbrelPrefabs.assign(catalog.creatures.begin(), catalog.creatures.end());

    StageSettings stageSettings;
    stageSettings.groundSize = kGroundSize;
    Stage stage = BuildStage(world, stageSettings);
    // BuildStage leaves the ground without a collider; without this one the player would have
    // nothing to stand on.
    stage.ground->AddComponent<engine::BoxCollider>();

    SceneKitSettings kitSettings;
    // Gives this scene's gravity to the kit, which is built with it.
    kitSettings.worldGravity = kGravity;
    CreatureSceneKit kit = BuildCreatureSceneKit(world, kitSettings);
    world.CreateGameObject("DataInitialization_Zumbrel")->AddComponent<foundation::DataInitialization_Zumbrel>()->_settings =
        kit.settings;
    engine::TextStyleSheet& styles = world.GetSystem<engine::UiSystem>().styleSheet();
    // Registers the catalogue's text styles by name, each with its opening and closing markup,
    // before this function builds its first text.
    for (const auto& s : catalog.styles) styles.Add(s.name, s.opening, s.closing);

    // The interface: stick (left), camera drag area (right), the bar over both, the wallet.
    engine::RectTransform* hud = ScreenRoot(world, "Singing Interface", 5);
    // Anchored to the left 40% of the screen at full height; the camera's drag area takes the
    // other 60%, so the two do not compete for a touch.
    engine::RectTransform* stickArea = ui::MakeRect(world, "JoystickArea", hud->transform(), {{0, 0}, {0.4f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Fully transparent, yet still an image that touches can land on. Without it the area would
    // have nothing to receive them.
    stickArea->gameObject()->AddComponent<engine::Image>()->color = Color::Clear();
    engine::Image* ring = ui::MakeImage(world, "Ring", stickArea->transform(), ui::Placement::At({0.5f, 0.5f}, {130, 130}), {0, 0, 0, 0.3f});
    // Ring and knob let touches through to the area, where JoystickInput sits.
    ring->raycastTarget = false;
    engine::Image* knob = ui::MakeImage(world, "Knob", ring->transform(), ui::Placement::At({0.5f, 0.5f}, {60, 60}), {1, 1, 1, 0.7f});
    knob->raycastTarget = false;
    auto* stick = stickArea->gameObject()->AddComponent<singing::JoystickInput>();
    stick->_joystickBackground = ring->GetComponent<engine::RectTransform>();
    stick->_joystickHandle = knob->GetComponent<engine::RectTransform>();
    engine::RectTransform* dragArea = ui::MakeRect(world, "CameraDragArea", hud->transform(), {{0.4f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    dragArea->gameObject()->AddComponent<engine::Image>()->color = Color::Clear();
    auto* drag = dragArea->gameObject()->AddComponent<singing::CameraDragZone>();

    // Created after the two touch areas, so it lies over them. Its width is one spacing for each
    // slot.
    engine::RectTransform* bar = ui::MakeRect(world, "InventoryBar", hud->transform(),
                                              ui::Placement::At({0.5f, 0}, {L::kSlotSpacing * L::kBarSlots, 90}, {0, L::kBarY - 45}));
    GameObject* stash = world.CreateGameObject("Inventory Stash");
    // Items placed at the inventory's spawn point are out of sight here, 50 m below the ground.
    stash->transform()->SetPosition({0, -50, 0});
    auto* inventory = bar->gameObject()->AddComponent<singing::InventorySystem>();
    inventory->inventoryPanel = bar->transform();
    inventory->spawnPoint = stash->transform();
    // The same slot count and spacing gave the bar its width, so all of them come from the
    // layout's constants.
    inventory->maxSlots = L::kBarSlots;
    inventory->slotSpacing = L::kSlotSpacing;
    inventory->slotPrefab = MakeInventorySlot;

    engine::RectTransform* walletPanel = ui::MakeRect(world, "Wallet", hud->transform(), ui::Placement::At({0, 1}, {300, 70}, {170, -55}));
    walletPanel->gameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0.35f};
    engine::Text* money = ui::MakeText(world, "Money", walletPanel->transform(), ui::Placement::Fill(8), "$0", 44,
                                       engine::TextAnchor::MiddleLeft);
    auto* wallet = walletPanel->gameObject()->AddComponent<singing::ValueSystem_SingsZumbrel>();
    wallet->_balanceView_money = money;
    // The message for too little money comes from the mode's text catalogue and not from the code.
    wallet->_noMoney = foundation::TextCatalog::LoadResource("texts/zumbrel_mode").Get("noMoney");

    // The buttons that follow world objects lie above the rest of the interface.
    engine::RectTransform* buttons = ScreenRoot(world, "Action Buttons", 6);

    // The player, his camera, the item texts.
    SingingPlayerRig player = BuildSingingPlayer(world, kPlayerSpawn);
    // Fills in the camera that BuildSingingPlayer leaves open.
    player.movement->_cameraTransform = stage.camera->transform();
    drag->_player = player.root->transform();
    drag->_camera = stage.camera->transform();
    // Called after both references are set, since it places the camera in relation to the player.
    // The view is then right from the start, before any drag.
    drag->UpdateCameraPosition();

    GameObject* texts = world.CreateGameObject("Item Texts");
    GameObject* canvasObject = world.CreateGameObject("ItemCanvasSystem");
    auto* canvas = canvasObject->AddComponent<singing::ItemCanvasSystem>();
    canvas->_textDisplayPrefab = MakeFloatingText;
    // Buying and equipping use the same kind of button. They go on the canvas for buttons, while
    // the floating texts go under a plain object in the world.
    canvas->_buyDisplayPrefab = MakeActionButton;
    canvas->_equipDisplayPrefab = MakeActionButton;
    canvas->_playerTransform = player.root->transform();
    canvas->_itemCanvas = texts->transform();
    canvas->_buyDisplayCanvas = buttons->transform();

    // The world: the plot, both belts, the rival garden, the walkways and the props.
    Solid(world, "Plot", kPlotCentre + Vector3{0, kPlotSize.y * 0.5f, 0}, kPlotSize, kPlotColor, SingingLayers::kPlot);
    // The returned conveyor is kept so that the missed-egg shop can be linked to it. The rival
    // belt gets no shop, and its conveyor is not kept.
    singing::ConveyorManager* ownBelt = BuildEggBelt(world, "Egg Belt", L::kOwnBeltX, catalog.ownBelt, false);
    ownBelt->_missingItemShop = BuildMissedEggShop(world, hud->transform());
    BuildEggBelt(world, "Rival Egg Belt", L::kRivalBeltX, catalog.rivalBelt, true);

    GameObject* garden = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Rival Garden");
    // Sinks the box until its top is 0.01 m above the ground, enough for its colour to show
    // instead of flickering against the ground at the same height.
    garden->transform()->SetPosition(kGardenCentre + Vector3{0, -kGardenSize.y * 0.5f + 0.01f, 0});
    garden->transform()->SetLocalScale(kGardenSize);
    garden->GetComponent<engine::MeshRenderer>()->material().color = kGardenColor;
    garden->layer = SingingLayers::kProp;
    // A trigger, so the garden does not block anyone who walks over it.
    garden->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* gardenSpawner = garden->AddComponent<singing::ZumbrelSpawner>();
    gardenSpawner->spawnerConfig = catalog.rivalGarden.config;
    gardenSpawner->baseSizeCurve = catalog.rivalGarden.sizeCurve;
    gardenSpawner->chanceMultiplier = catalog.rivalGarden.chanceMultiplier;
    // Creatures made here belong to the rival side, as on the rival belt.
    gardenSpawner->_nowEnemy = true;
    // Added after the spawner on the same object has its table, size curve and multiplier.
    garden->AddComponent<singing::AutoSpawnZone>()->itemsCount = catalog.rivalGarden.itemsCount;

    for (const Walkway& w : kWalkways) BuildWalkway(world, w);

    BuildSaleStore(world, hud->transform());

    // Signposts: the stages' and the shops' names appear within 5 m.
    auto* labels = world.CreateGameObject("WorldUIManager")->AddComponent<singing::WorldUIManager>();
    // Nearness is measured from the player, so he must have been built by now.
    labels->player = player.root->transform();
    labels->infoDisplayPrefab = MakeSignLabel;
    // Both lookups need the shops built above. If a name no longer matches, the shop works on but
    // shows no signpost.
    if (GameObject* booth = world.Find("Sale Store")) Signpost(booth, "Sale store", 1.2f);
    if (GameObject* missed = world.Find("Missed Egg Shop")) Signpost(missed, "Missed eggs", 1.4f);

    // The billboard by the belt: countdowns to the next legendary and mythical egg.
    GameObject* board = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Billboard");
    // Raised by half of the 3.2 m height, so the board stands on the ground.
    board->transform()->SetPosition(kBillboardAt + Vector3{0, 1.6f, 0});
    board->transform()->SetLocalScale({0.2f, 3.2f, 3.0f});
    board->GetComponent<engine::MeshRenderer>()->material().color = {0.2f, 0.22f, 0.3f, 1};
    GameObject* boardText = world.CreateGameObject("Billboard Label");
    // The board is 0.2 m thick, so its face is 0.1 m from the centre; the text sits 0.05 m in
    // front of it on the -x side.
    boardText->transform()->SetPosition(kBillboardAt + Vector3{-0.15f, 2.2f, 0});
    auto* boardLabel = boardText->AddComponent<engine::TextMesh3D>();
    boardLabel->size = 0.35f;
    boardLabel->outlineWidth = 0.2f;
    auto* billboard = boardText->AddComponent<singing::BillboardUIEvents>();
    billboard->targetText = boardLabel;
    boardLabel->SetEnabled(false);  // the item canvas shows its counters; the label only holds them
    billboard->displayOffset = {0, 1.4f, 0};

    // The music: the beat clock with its loop source, and the stages.
    GameObject* soundObject = world.CreateGameObject("SoundManager");
    auto* loopSource = soundObject->AddComponent<engine::AudioSource>();
    // Stays silent at the start; the SoundManager holds the source and decides when it plays.
    loopSource->playOnAwake = false;
    auto* sound = soundObject->AddComponent<singing::SoundManager>();
    sound->loopSource = loopSource;
    sound->bpm = music.bpm;
    // Stops at the shorter of the two lists: zones beyond the places in kStages are not built, and
    // places without a zone stay empty.
    for (size_t i = 0; i < music.zones.size() && i < std::size(kStages); ++i) BuildMusicStage(world, kStages[i], music.zones[i], music.bpm);

    // The free-egg presents, a column at the top right: the first one open, each gives one egg.
    auto* presents = world.CreateGameObject("PresentsManager_SingsZumbrel")->AddComponent<singing::PresentsManager_SingsZumbrel>();
    for (int k = 0; k < kPresents; ++k) {
        // Names and captions count from 1 while the view's id counts from 0. The column goes from
        // y = -140 for the first button to -524 for the seventh.
        engine::Button* button = ui::MakeButton(world, "Present" + std::to_string(k + 1), hud->transform(),
                                                ui::Placement::At({1, 1}, kPresentSize, {-20, -140 - kPresentStep * float(k)}),
                                                "Egg " + std::to_string(k + 1), 24);
        engine::Image* lock = ui::MakeImage(world, "Lock", button->transform(), ui::Placement::Fill(), {0, 0, 0, 0.55f});
        // The dark cover lets touches through, so a press on a locked present still reaches its
        // button.
        lock->raycastTarget = false;
        auto* view = button->gameObject()->AddComponent<foundation::PresentsView_Drevik>();
        view->id = k;
        // Runs from "singsZumbrel_egg1" for id 0 to "singsZumbrel_egg7" for id 6.
        view->rewardId = "singsZumbrel_egg" + std::to_string(k + 1);
        view->_button = button;
        view->_lockedOverlay = lock->gameObject();
        // The unlocked flag and the cover have to agree: only the first present starts open and
        // without its cover.
        view->isUnlock = k == 0;
        lock->gameObject()->SetActive(k != 0);
        presents->allPresents.emplace_back(view);
        // Present k gives the catalogue's egg k. With a shorter catalogue the remaining entries
        // are not assigned.
        if (size_t(k) < catalog.eggs.size()) presents->eggs[size_t(k)] = catalog.eggs[size_t(k)];
    }
    // Each prop hangs its button on the canvas made earlier for action buttons.
    for (const Prop& p : kProps) BuildProp(world, p, buttons->transform());
}

}  // namespace scenes
