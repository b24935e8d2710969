/*
 * Builds the hub's sticker corner in one call: the page with its empty list, the StickerManager
 * with its catalogue, and a wall with a StickerPoint for each entry of kSpots. Each catalogue
 * sticker is painted in code and registered as a sprite under its stickerImg name, which is the
 * key that ties the data to the picture. The manager receives MakeEntry as its entry factory and
 * the list rectangle as its container, so the build itself puts no entries on the page. The player
 * must be built beforehand, because the manager takes its Player component and the spray can child
 * from it.
 */
#include "scenes/HubWorldStickers.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/IconPainter.h"
#include "hub_character/Player.h"
#include "hub_world/stickers/StickerManager.h"
#include "hub_world/stickers/StickerPoint.h"
#include "hub_world/stickers/StickerView.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// The foot of one sticker wall in the world and its turn about the vertical axis. The wall and its
// trigger point both use the two values, so they stay aligned.
struct Spot {
    Vector3 at;
    float yawDegrees;  // the wall faces +z turned by this
};
// The order counts: a spot's position here becomes its pointId and the number in its object's
// name, StickerSpot0 to StickerSpot3. A yaw of 180 turns the front from +z to -z, so the wall at z
// = 36 looks back to the middle.
const Spot kSpots[] = {{{-34, 0, 34}, 135}, {{-48, 0, -6}, 90}, {{24, 0, 36}, 180}, {{44, 0, -30}, -90}};
const Vector3 kWallSize{3, 2.4f, 0.3f};
const engine::Color kWallColor{0.72f, 0.66f, 0.58f, 1};
constexpr int kPictureSize = 64;
const Vector2 kEntrySize{200, 230};
// With steps of 220 x 250 and entries of 200 x 230, four columns and two rows take 860 x 480,
// which fits the 880 x 500 list. Change the steps, the entry size and the list together.
constexpr int kEntryColumns = 4;
constexpr float kEntryStepX = 220, kEntryStepY = 250;
const Vector2 kPagePanel{1000, 700};

// The sticker's picture: a disc in its colour with a lighter middle.
void PaintSticker(engine::World& world, const hub::Sticker& s) {
    // Moves each channel halfway to white: 0.2 becomes 0.6 and 1 stays 1, so the middle is never
    // darker than the disc.
    engine::Color light{0.5f + 0.5f * s.color.r, 0.5f + 0.5f * s.color.g, 0.5f + 0.5f * s.color.b, 1};
    std::vector<hub::ModelPart> parts = {{engine::PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1}, s.color},
                                         {engine::PrimitiveType::Cube, {0, 0, 0}, {0.45f, 0.45f, 1}, light}};
    hub::IconStyle style;
    style.size = kPictureSize;
    // The turn depends on the id, so neighbouring stickers differ in angle as well as colour; it
    // repeats after 18 ids, since 18 x 20 is 360.
    style.tiltDegrees = float(s.id) * 20;
    // The painted pixels and the sprite below must carry the same name, stickerImg, as the name is
    // the link between the two.
    engine::PaintedSprites::Paint(s.stickerImg, hub::PaintIcon(parts, style));
    engine::Sprite sprite;
    sprite.name = s.stickerImg;
    sprite.width = sprite.height = kPictureSize;
    // 64 / 1.6 gives 40 pixels per metre. As the picture size is in both the width and this ratio,
    // a larger kPictureSize sharpens the sticker and leaves its width on the wall as it is.
    sprite.pixelsPerUnit = kPictureSize / 1.6f;  // 1.6 m across on a wall
    world.GetSystem<engine::UiSystem>().sprites().Add(sprite);
}

// Makes one entry of the page and returns its view. The entry finds its own cell by counting the
// live children of the parent, so entries fill the grid in the order they are made. The icon
// starts blank and the price empty; this function creates the widgets and hands them to the view.
hub::StickerView* MakeEntry(engine::World& world, engine::Transform* parent) {
    // The list is rebuilt after a purchase while the old entries are still being destroyed: they
    // hold no place.
    int index = 0;
    for (engine::Transform* child : parent->children())
        if (!child->gameObject()->isDestroying()) ++index;
    // Columns are centred on x = 0 and rows start above y = 0. For index 5 the column is 1 and the
    // row is 1, so x is (1 - 1.5) * 220 = -110 and y is (0.5 - 1) * 250 = -125. The division must
    // stay an integer one, or entries in a row would step downwards.
    Vector2 at{(float(index % kEntryColumns) - 0.5f * float(kEntryColumns - 1)) * kEntryStepX,
               (0.5f - float(index / kEntryColumns)) * kEntryStepY};
    engine::Button* button = ui::MakeButton(world, "Sticker" + std::to_string(index + 1), parent, Placement::At({0.5f, 0.5f}, kEntrySize, at),
                                            "", 10, ui::Palette::kTrack);
    auto* view = button->gameObject()->AddComponent<hub::StickerView>();
    view->icon = ui::MakeImage(world, "Icon", button->transform(), Placement::At({0.5f, 1}, {150, 150}, {0, -90}), engine::Color::White());
    // The icon and the price lie over the button; with raycasts off they let the click through to
    // it.
    view->icon->raycastTarget = false;
    view->price = ui::MakeText(world, "Price", button->transform(), Placement::At({0.5f, 0}, {190, 50}, {0, 35}), "", 30);
    view->price->raycastTarget = false;
    // The listener holds a Ref and looks it up at the click, because an entry can be destroyed
    // when the list is rebuilt; a dead view makes the click do nothing.
    engine::Ref<hub::StickerView> self = view;
    button->onClick.AddListener([self] {
        if (hub::StickerView* v = self.Get()) v->Action();
    });
    return view;
}

}  // namespace

// The player is used without a null check and must already carry its parts. The returned manager
// sits on an object of the world, so the caller does not delete it.
hub::StickerManager* BuildHubStickers(engine::World& world, const HubSceneKit& kit, engine::GameObject* player,
                                      engine::Collider* playerCollider) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_world");
    ui::PageFrame frame = ui::MakePage(world, kit.pagesRoot, "StickersPage", hub::StickerManager::kPageName, kPagePanel,
                                       ui::Localized(texts, "stickersTitle"));
    engine::RectTransform* list = ui::MakeRect(world, "StickerList", frame.panel, Placement::At({0.5f, 0.5f}, {880, 500}, {0, -60}));
    engine::Ref<foundation::Page> page = frame.page;
    engine::Button* close = ui::MakeButton(world, "StickersClose", frame.panel, Placement::At({1, 1}, {90, 90}, {-60, -60}), "X", 44);
    close->onClick.AddListener([page] { foundation::Page::SafeClose(page); });
    // The page is put together active and then switched off, so the hub starts with it closed.
    frame.page->gameObject()->SetActive(false);

    world.BeginBuild();
    auto* manager = world.CreateGameObject("StickerManager")->AddComponent<hub::StickerManager>();
    manager->allSticker = hub::LoadDefaultStickers();
    // Paints the whole catalogue up front, so the sprites are registered before an entry or a wall
    // asks for them by name. The list has to be loaded first.
    for (const hub::Sticker& s : manager->allSticker) PaintSticker(world, s);
    manager->_stickerPrefab = MakeEntry;
    manager->_container = list->transform();
    manager->player = player->GetComponent<hub::Player>();
    auto* source = manager->gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    manager->audioSource = source;
    manager->_sprayClip = engine::ClipGenerator::NoiseBurst("sticker spray", 0.5f, 11, 0.3f);
    // A player without a child named SprayCan is accepted: the field is then left as it was.
    if (engine::Transform* can = player->transform()->Find("SprayCan")) manager->_sparyCannonObj = can->gameObject();

    int id = 0;
    for (const Spot& spot : kSpots) {
        engine::GameObject* wall = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "StickerWall");
        // A cube has its origin in the middle, so it is raised by half its height, 1.2 m, to stand
        // on the spot's ground level.
        wall->transform()->SetPosition(spot.at + Vector3{0, kWallSize.y * 0.5f, 0});
        wall->transform()->SetEulerAngles({0, spot.yawDegrees, 0});
        wall->transform()->SetLocalScale(kWallSize);
        wall->GetComponent<engine::MeshRenderer>()->material().color = kWallColor;
        wall->AddComponent<engine::BoxCollider>();

        engine::GameObject* point = world.CreateGameObject("StickerSpot" + std::to_string(id));
        point->transform()->SetPosition(spot.at);
        point->transform()->SetEulerAngles({0, spot.yawDegrees, 0});
        auto* area = point->AddComponent<engine::BoxCollider>();
        area->SetIsTrigger(true);
        area->SetSize({4, 3, 4});
        // In the point's own space the trigger runs from z = -0.2 to 3.8 and from y = 0 to 3. It
        // therefore covers the area in front of the wall and turns with the spot's yaw.
        area->SetCenter({0, 1.5f, 1.8f});
        auto* sticker = point->AddComponent<hub::StickerPoint>();
        sticker->pointId = id++;
        sticker->title = texts.Get("sticker");
        sticker->playerCollider = playerCollider;
        sticker->offset = {0, 2.8f, 0};
        // The picture on the wall's front, and the placeholder while the spot is empty.
        engine::GameObject* picture = world.CreateGameObject("Sticker", point->transform());
        // The wall's front is at z = 0.15, the placeholder at 0.16 and the picture at 0.17. The
        // small gaps keep the surfaces from flickering through each other and put the picture in
        // front.
        picture->transform()->SetLocalPosition({0, kWallSize.y * 0.5f, kWallSize.z * 0.5f + 0.02f});
        // The half turn makes the picture face away from the wall, as the placeholder does below.
        picture->transform()->SetLocalEulerAngles({0, 180, 0});
        sticker->sprite = picture->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* empty = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Quad, "EmptySpot");
        empty->transform()->SetParent(point->transform(), false);
        empty->transform()->SetLocalPosition({0, kWallSize.y * 0.5f, kWallSize.z * 0.5f + 0.01f});
        empty->transform()->SetLocalEulerAngles({0, 180, 0});
        empty->transform()->SetLocalScale({1.4f, 1.4f, 1});
        empty->GetComponent<engine::MeshRenderer>()->material().color = {1, 1, 1, 0.35f};
        sticker->_turnOffObject = empty;
    }
    world.EndBuild();
    return manager;
}

}  // namespace scenes
