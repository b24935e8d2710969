/*
 * Builds the hub's portals, weapon stands, outfit offer and weapon shop page from the portal table
 * and the loaded stand and offer data. Each place is made of solid blocks, a trigger carrying the
 * behaviour components, and a floating world-space sign. A paid portal adds to the free one a
 * prompt to enter and a stand to buy it, linked so that the stand knows the prompt. The shop page
 * is one shared panel on the HUD whose two buttons call the ShopWeapon component.
 */
#include "scenes/HubWorldShops.h"

#include <string>

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/TextUtility.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponCatalog.h"
#include "hub_world/shops/BuyPortal.h"
#include "hub_world/shops/BuyWeaponTrigger.h"
#include "hub_world/shops/Portal.h"
#include "hub_world/shops/ShopData.h"
#include "hub_world/shops/ShopWeapon.h"
#include "hub_world/shops/SkinOfferTrigger.h"
#include "hub_world/shops/SoundPlay.h"
#include "hub_world/shops/TeleportInteraction.h"
#include "hub_world/shops/TeleportToScene.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ui::Placement;

const Vector3 kPortalSize{1, 4, 3.2f};      // the frame's opening: depth, height, width (along z)
const Vector3 kPortalTrigger{3, 3, 3};
// The trigger is 3 metres deep, so it reaches from 0.1 to 3.1 metres east of the frame's middle
// and starts just clear of the opening, whose face is at 0.05.
constexpr float kTriggerInFront = 1.6f;     // metres east of the frame
const Color kFrameColor{0.42f, 0.4f, 0.48f, 1};
const Color kStandColor{0.55f, 0.4f, 0.25f, 1};
const Color kOfferColor{0.75f, 0.45f, 0.85f, 1};
const Vector2 kShopPageSize{560, 420};
const Vector2 kShopPageOffset{0, 140};  // from the screen's centre
// A sign of 600 by 200 units is therefore 6 by 2 metres in the world.
constexpr float kSignScale = 0.01f;     // metres per canvas unit of the floating signs

// How a portal looks, matched to its entry in kHubPortals by sceneId. The nameKey is looked up in
// the text catalogue and the glow colours both the opening and the particles.
struct PortalLook {
    int sceneId;
    const char* nameKey;
    Color glow;
};
const PortalLook kLooks[] = {{3, "portalHideAndSeek", {0.3f, 0.8f, 0.45f, 1}}, {6, "portalKiller", {0.9f, 0.2f, 0.2f, 1}},
                             {15, "portalZumbrel", {0.95f, 0.75f, 0.2f, 1}},   {16, "portalDrevik", {0.3f, 0.6f, 0.95f, 1}},
                             {21, "portalSinging", {0.95f, 0.45f, 0.75f, 1}},  {22, "portalCompetition", {0.95f, 0.55f, 0.15f, 1}}};

// Finds the look by a linear search. An id without an entry gets the first look, so a portal added
// only to kHubPortals would appear with the hide-and-seek name and colour. The reference points
// into the static table and stays valid.
const PortalLook& LookOf(int sceneId) {
    for (const PortalLook& look : kLooks)
        if (look.sceneId == sceneId) return look;
    return kLooks[0];
}

// A sign floating at `at`, readable from the east (the plaza): a world canvas of `size` units.
engine::Transform* Sign(engine::World& world, const char* name, Vector3 at, Vector2 size, engine::Transform* parent = nullptr) {
    GameObject* sign = world.CreateGameObject(name, parent);
    sign->transform()->SetPosition(at);
    sign->transform()->SetEulerAngles({0, -90, 0});
    sign->transform()->SetLocalScale({kSignScale, kSignScale, kSignScale});
    sign->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    sign->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    return sign->transform();
}

// Adds a bold line centred on the sign and shifted by the offset, in canvas units. The box is 560
// by 90, so lines on one sign need offsets at least 90 apart: a portal's name at 45 and price at
// -50 leave 5 units between them.
engine::Text* SignText(engine::World& world, engine::Transform* sign, const char* name, std::string_view text, Vector2 offset,
                       float fontSize) {
    engine::Text* t = ui::MakeText(world, name, sign, Placement::At({0.5f, 0.5f}, {560, 90}, offset), text, fontSize);
    t->raycastTarget = false;
    t->bold = true;
    return t;
}

// A portal on the west edge: its frame, its glowing opening and, east of it, the trigger.
void BuildPortal(engine::World& world, const foundation::TextCatalog& texts, const HubPortalPlace& place,
                 engine::Collider* playerCollider) {
    const PortalLook& look = LookOf(place.sceneId);
    const Vector3 foot{kHubPortalsX, 0, place.z};
    const float halfWidth = kPortalSize.z * 0.5f;
    // The posts stand at 1.6 + 0.25 = 1.85 metres either side, so their inner faces meet the edges
    // of the 3.2 metre opening. The lintel is 4.2 metres long to reach their outer faces at 2.1,
    // and rests on top of them at a height of 4.
    for (float side : {-1.0f, 1.0f})
        SolidBlock(world, "PortalPost", foot + Vector3{0, kPortalSize.y * 0.5f, side * (halfWidth + 0.25f)},
                   {0.5f, kPortalSize.y, 0.5f}, kFrameColor, 0);
    SolidBlock(world, "PortalLintel", foot + Vector3{0, kPortalSize.y + 0.25f, 0}, {0.5f, 0.5f, kPortalSize.z + 1}, kFrameColor, 0);
    GameObject* opening = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "PortalOpening");
    opening->transform()->SetPosition(foot + Vector3{0, kPortalSize.y * 0.5f, 0});
    opening->transform()->SetLocalScale({0.1f, kPortalSize.y, kPortalSize.z});
    opening->GetComponent<engine::MeshRenderer>()->material().color = {look.glow.r, look.glow.g, look.glow.b, 0.55f};

    // The door is the trigger block, not the visible frame; all the portal's behaviour components
    // go on it.
    GameObject* door = TriggerBlock(world, fmt::format("Portal{}", place.sceneId),
                               foot + Vector3{kTriggerInFront, kPortalTrigger.y * 0.5f, 0}, kPortalTrigger);
    GameObject* glowObject = world.CreateGameObject("Glow", door->transform());
    // This is a world position, so the glow sits at the foot of the opening although its parent is
    // the trigger further east.
    glowObject->transform()->SetPosition(foot + Vector3{0.3f, 0.2f, 0});
    glowObject->transform()->SetEulerAngles({-90, 0, 0});
    auto* glow = glowObject->AddComponent<engine::ParticleSystem>();
    glow->playOnAwake = false;
    glow->startLifetime = {1, 1.6f};
    glow->startSpeed = {1, 2};
    glow->startSize = {0.12f, 0.25f};
    glow->startColor = look.glow;
    // With lifetimes of 1 to 1.6 seconds this keeps roughly 24 to 38 particles alive while the
    // glow plays.
    glow->rateOverTime = 24;
    door->AddComponent<hub::Portal>()->_particleSystem = glow;
    auto* teleport = door->AddComponent<hub::TeleportToScene>();
    teleport->goToSceneId = place.sceneId;

    engine::Transform* sign = Sign(world, "PortalSign", foot + Vector3{0.4f, kPortalSize.y + 1.2f, 0}, {600, 200});
    SignText(world, sign, "Name", ui::Localized(texts, look.nameKey), {0, 45}, 64);
    // A free portal ends here and keeps TeleportToScene's own loadOnEnter setting, with no prompt
    // and no price line.
    if (place.price <= 0) return;

    // A paid portal: the door opens through its prompt once the stand in front of it is bought.
    teleport->loadOnEnter = false;
    auto* enter = door->AddComponent<hub::TeleportInteraction>();
    enter->teleport = teleport;
    enter->title = texts.Get("portalEnter");
    enter->playerCollider = playerCollider;
    enter->offset = {0, 1.5f, 0};
    // The cast gives both branches of the choice one common type. Every paid portal other than
    // scene 3 takes the second branch; in the present table that is scene 6 alone.
    hub::BuyPortal* stand = place.sceneId == 3 ? static_cast<hub::BuyPortal*>(door->AddComponent<hub::BuyPortal_HideAndSeek>())
                                               : door->AddComponent<hub::BuyPortal_Killer>();
    stand->price = place.price;
    stand->title = texts.Get("portalBuy");
    stand->playerCollider = playerCollider;
    stand->offset = {0, 1.5f, 0};
    // The stand gets the prompt, not the teleport: the chain runs from stand to prompt to
    // TeleportToScene.
    stand->_teleportToScene = enter;
    stand->priceView = SignText(world, sign, "Price", "", {0, -50}, 56);
}

// The weapon shop page over the middle of the screen, hidden until a stand opens it.
hub::ShopWeapon* BuildWeaponShop(engine::World& world, const HubSceneKit& kit, const foundation::TextCatalog& texts) {
    // The page hangs under the HUD and not under the pages root, and has no Page component, so it
    // is shown and hidden through the ShopWeapon that holds it.
    engine::Image* page = ui::MakeImage(world, "WeaponShopPage", kit.hud, Placement::At({0.5f, 0.5f}, kShopPageSize, kShopPageOffset),
                                        ui::Palette::kPanel);
    ui::MakeText(world, "Title", page->transform(), Placement::At({0.5f, 1}, {kShopPageSize.x - 40, 60}, {0, -45}),
                 ui::Localized(texts, "weaponShopTitle"), 40)->bold = true;
    engine::Image* icon = ui::MakeImage(world, "WeaponIcon", page->transform(), Placement::At({0.5f, 0.5f}, {150, 150}, {0, 35}),
                                        Color::White());
    icon->preserveAspect = true;
    engine::Text* price = ui::MakeText(world, "Price", page->transform(), Placement::At({0.5f, 0.5f}, {300, 60}, {0, -70}), "", 40);
    // The two 240-wide buttons are centred 130 to the left and right, which leaves 20 units
    // between them and 30 to each edge of the page.
    engine::Button* buy = ui::MakeButton(world, "BuyWeaponButton", page->transform(), Placement::At({0.5f, 0}, {240, 80}, {-130, 60}),
                                         ui::Localized(texts, "weaponBuy"), 36);
    engine::Button* close = ui::MakeButton(world, "CloseWeaponShopButton", page->transform(),
                                           Placement::At({0.5f, 0}, {240, 80}, {130, 60}), ui::Localized(texts, "weaponClose"), 36,
                                           ui::Palette::kTrack);
    page->gameObject()->SetActive(false);

    world.BeginBuild();
    // The component lives on an object of its own, so it stays active while the page is hidden.
    auto* shop = world.CreateGameObject("ShopWeapon")->AddComponent<hub::ShopWeapon>();
    shop->_shopPage = page->gameObject();
    shop->priceText = price;
    shop->iconImage = icon;
    world.EndBuild();
    // The listeners hold a Ref and check it at each click, so a button that outlasts the shop does
    // nothing instead of calling a dead object.
    engine::Ref<hub::ShopWeapon> ref = shop;
    buy->onClick.AddListener([ref] {
        if (hub::ShopWeapon* s = ref.Get()) s->Buy();
    });
    close->onClick.AddListener([ref] {
        if (hub::ShopWeapon* s = ref.Get()) s->ClosePage();
    });
    return shop;
}

// Builds one stand, with the player's place west of the counter. An unknown weapon id is logged
// and the stand skipped before anything is created, so one bad entry leaves no half-built stand
// and the others still appear.
void BuildWeaponStand(engine::World& world, const hub::WeaponStand& stand) {
    const Weapon* weapon = hub::WeaponCatalog::Load()->Find(stand.weaponId);
    if (!weapon) {
        engine::Log::Error(fmt::format("[Weapons] No weapon {} for the stand at ({}, {}, {})", stand.weaponId, stand.position.x,
                                       stand.position.y, stand.position.z));
        return;
    }
    // The counter covers 0.8 to 1.6 metres east of the stand's position and the trigger reaches 1
    // metre each way, so a player standing against the counter is inside the trigger.
    SolidBlock(world, "WeaponCounter", stand.position + Vector3{1.2f, 0.5f, 0}, {0.8f, 1, 2.4f}, kStandColor, 0);
    GameObject* trigger = TriggerBlock(world, fmt::format("WeaponStand{}", stand.weaponId), stand.position + Vector3{0, 1, 0}, {2, 2, 2.4f});
    trigger->AddComponent<hub::BuyWeaponTrigger>()->weapon = weapon;
    trigger->AddComponent<hub::SoundPlay>();
    // A weapon without a prefab still gets its counter, trigger and price. The model is a child of
    // the trigger but is placed in world coordinates, 0.4 metres above the counter's top.
    if (weapon->weaponPrefab) {
        GameObject* model = world.Instantiate(weapon->weaponPrefab, trigger->transform());
        model->transform()->SetPosition(stand.position + Vector3{1.2f, 1.4f, 0});
        model->transform()->SetLocalEulerAngles({0, 0, 20});
    }
    engine::Transform* sign = Sign(world, "WeaponSign", stand.position + Vector3{1.2f, 2.7f, 0}, {600, 200});
    SignText(world, sign, "Price", hub::ShopWeapon::PriceText(*weapon), {0, 0}, 60);
}

// Builds the outfit offer under a single root, the trigger block. Booth and sign are its children,
// so switching off or removing the root takes the whole offer with it; a weapon stand's counter
// and sign are separate objects.
void BuildSkinOffer(engine::World& world, const foundation::TextCatalog& texts, const hub::SkinOffer& offer,
                    engine::Collider* playerCollider) {
    GameObject* root = TriggerBlock(world, "SkinOffer", offer.position + Vector3{0, 1, 0}, {2.4f, 2, 2.4f});
    SolidBlock(world, "SkinOfferBooth", offer.position + Vector3{1.3f, 0.6f, 0}, {0.8f, 1.2f, 2}, kOfferColor, 0, root->transform());
    engine::Transform* sign = Sign(world, "SkinOfferSign", offer.position + Vector3{1.3f, 2.9f, 0}, {600, 360}, root->transform());
    // On this sign of 360 units the icon covers -40 to 160 in height and the price line -155 to
    // -65, so the two do not touch.
    engine::Image* icon = ui::MakeImage(world, "Icon", sign, Placement::At({0.5f, 0.5f}, {200, 200}, {0, 60}), Color::White());
    icon->sprite = offer.icon;
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    SignText(world, sign, "Price", std::to_string(offer.price) + foundation::text::TextToSprite("\U0001F602"), {0, -110}, 60);

    auto* trigger = root->AddComponent<hub::SkinOfferTrigger>();
    trigger->clothes = offer.clothes;
    trigger->price = offer.price;
    trigger->_notification = offer.notice;
    trigger->icon = offer.icon;
    trigger->title = texts.Get("skinOffer");
    trigger->playerCollider = playerCollider;
    trigger->offset = {0, 1.5f, 0};
}

}  // namespace

void BuildHubShops(engine::World& world, const HubSceneKit& kit, engine::Collider* playerCollider) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_world");
    world.BeginBuild();
    for (const HubPortalPlace& place : kHubPortals) BuildPortal(world, texts, place, playerCollider);
    for (const hub::WeaponStand& stand : hub::LoadDefaultWeaponStands()) BuildWeaponStand(world, stand);
    // The offer is optional: when none is loaded, nothing is built for it.
    if (std::optional<hub::SkinOffer> offer = hub::LoadDefaultSkinOffer()) BuildSkinOffer(world, texts, *offer, playerCollider);
    world.EndBuild();
    // BuildWeaponShop opens its own BeginBuild and EndBuild pair, so it runs after the outer pair
    // is closed.
    BuildWeaponShop(world, kit, texts);
}

}  // namespace scenes
