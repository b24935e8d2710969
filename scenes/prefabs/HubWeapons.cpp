/*
 * Builds the weapon interface of a scene and the pickups that stand in its world. BuildHubWeapons
 * lays out the quick-slot row and the pick-up page under the HUD, hands the row, the slot prefab
 * and the attack buttons to the player's Combat, and then creates the WeaponManager that ties that
 * Combat to the page. Clicks run the other way: a slot calls its own EquipWeaponView, and the
 * page's button calls the manager's PickUp. BuildWeaponPickup uses none of these objects; it needs
 * only the world and an id found in the catalogue.
 */
#include "scenes/prefabs/HubWeapons.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/controls/OnScreenButton.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/EquipWeaponView.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponCatalog.h"
#include "hub_character/weapons/WeaponInWorld.h"
#include "hub_character/weapons/WeaponManager.h"
#include "scenes/prefabs/HubControls.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ui::Placement;

const Vector2 kPageSize{560, 380};
const Vector2 kPageOffset{0, 140};  // from the screen's centre
const Color kSlotColor{0.13f, 0.15f, 0.22f, 0.85f};
constexpr float kPickupHeight = 1.1f;  // the weapon floats this far over the ground
constexpr float kPickupTilt = 30;      // degrees, leaning so it reads as lying there

// An attack button's image shows its reload as a radial fill.
engine::Image* FillImage(foundation::OnScreenButton* button) {
    // A missing button, or a button object without an Image, gives null, which is passed on to the
    // caller.
    auto* image = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (image) {
        // Only the shape of the fill is set here, a full circle starting at the top; the fill
        // amount is left to whoever shows the reload.
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Radial360;
        image->fillOrigin = engine::Image::kOrigin360Top;
    }
    return image;
}

}  // namespace

engine::Prefab WeaponQuickSlotPrefab() {
    // Nothing is built until the returned function is called with a world. Each call makes a new
    // slot without a parent, so the caller has to place it.
    return [](engine::World& world) {
        engine::Button* button = ui::MakeButton(world, "WeaponSlot", nullptr,
                                                Placement::At({0.5f, 0.5f}, {kHubQuickSlotSize, kHubQuickSlotSize}), "", 24,
                                                kSlotColor);
        engine::Transform* slot = button->transform();
        auto* view = slot->gameObject()->AddComponent<hub::EquipWeaponView>();
        engine::Image* icon = ui::MakeImage(world, "Icon", slot, Placement::Fill(10), Color::White());
        // The icon covers most of the button, so it must not take the pointer, or it would get the
        // clicks meant for the button. The two labels below are switched off for the same reason.
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        view->_icon = icon;
        engine::Text* level = ui::MakeText(world, "Level", slot, Placement::At({0, 1}, {40, 30}, {22, -18}), "", 24);
        engine::Text* damage = ui::MakeText(world, "Damage", slot, Placement::At({0.5f, 0}, {100, 30}, {0, 16}), "", 22);
        level->raycastTarget = damage->raycastTarget = false;
        view->_lvlView = level;
        view->_damageView = damage;
        // The click holds a Ref instead of the bare pointer, so a click after the view is gone
        // does nothing.
        button->onClick.AddListener([ref = engine::Ref<hub::EquipWeaponView>(view)] {
            if (hub::EquipWeaponView* v = ref.Get()) v->EquipWeapon();
        });
        return slot->gameObject();
    };
}

HubWeapons BuildHubWeapons(engine::World& world, engine::Transform* hud, const HubPlayerRig& rig,
                           const HubControls& controls, const foundation::TextCatalog& texts) {
    world.BeginBuild();
    HubWeapons w;
    hub::Combat* combat = rig.combat;

    // The quick-slot row and the attack buttons, before the catalogue sets the combat up.
    engine::RectTransform* row = ui::MakeRect(
        world, "QuickSlots", hud,
        Placement::At({0.5f, 0}, {6 * (kHubQuickSlotSize + kHubQuickSlotSpacing), kHubQuickSlotSize}, kHubQuickSlots));
    // The row is 6 * (110 + 10) = 720 units wide, room for six slots with their spacing. With size
    // control and expansion off, the slots keep their own 110 units and sit together in the middle
    // instead of being stretched over the row.
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kHubQuickSlotSpacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    w.quickSlots = row->transform();
    // A rig without Combat still gets its row, page and manager; the manager's combat is then
    // null.
    if (combat) {
        combat->_storage = row->transform();
        combat->_slotPrefab = WeaponQuickSlotPrefab();
        combat->_firstAttackButton = FillImage(controls.attack);
        combat->_secondAttackButton = FillImage(controls.attack2);
        combat->_firstAttackButton_text = controls.attackCaption;
        combat->_secondAttackButton_text = controls.attack2Caption;
    }

    // The pick-up page: over the middle of the screen while the player stands at a pickup.
    engine::Image* page = ui::MakeImage(world, "PickUpPage", hud, Placement::At({0.5f, 0.5f}, kPageSize, kPageOffset),
                                        ui::Palette::kPanel);
    ui::MakeText(world, "Title", page->transform(), Placement::At({0.5f, 1}, {kPageSize.x - 40, 60}, {0, -45}),
                 ui::Localized(texts, "pickUpTitle"), 40)->bold = true;
    engine::Image* icon = ui::MakeImage(world, "WeaponIcon", page->transform(),
                                        Placement::At({0.5f, 0.5f}, {150, 150}, {0, 10}), Color::White());
    icon->preserveAspect = true;
    engine::Button* pick = ui::MakeButton(world, "PickUpButton", page->transform(),
                                          Placement::At({0.5f, 0}, {260, 80}, {0, 60}), ui::Localized(texts, "pickUp"), 36);
    // Hidden only after its title, icon and button are in place.
    page->gameObject()->SetActive(false);
    w.pickUpPage = page->gameObject();

    GameObject* managerObject = world.CreateGameObject("WeaponManager");
    w.manager = managerObject->AddComponent<hub::WeaponManager>();
    w.manager->_combat = combat;
    w.manager->_pagePickUp = page->gameObject();
    w.manager->_weaponIcon = icon;
    // Held by Ref for the same reason as in the quick slots: the button may outlive the manager.
    pick->onClick.AddListener([manager = engine::Ref<hub::WeaponManager>(w.manager)] {
        if (hub::WeaponManager* m = manager.Get()) m->PickUp();
    });
    world.EndBuild();
    return w;
}

hub::WeaponInWorld* BuildWeaponPickup(engine::World& world, Vector3 position, int weaponId) {
    // The lookup comes before BeginBuild, so an unknown id returns without leaving a build open or
    // a half-made object behind.
    const Weapon* weapon = hub::WeaponCatalog::Load()->Find(weaponId);
    if (!weapon) {
        engine::Log::Error(fmt::format("[Weapons] No weapon {} for the pickup at ({}, {}, {})", weaponId, position.x,
                                       position.y, position.z));
        return nullptr;
    }
    world.BeginBuild();
    GameObject* go = world.CreateGameObject(fmt::format("WeaponPickup{}", weaponId));
    // The root is lifted by 1 and the box is 2 on each side, so the trigger reaches from the given
    // foot position up to 2 above it, and 1 to either side.
    go->transform()->SetPosition(position + Vector3{0, 1, 0});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    auto* pickup = go->AddComponent<hub::WeaponInWorld>();
    pickup->weapon = weapon;
    // A weapon without a model still gets its trigger and can be built as a pickup; there is just
    // nothing to see.
    if (weapon->weaponPrefab) {
        GameObject* model = world.Instantiate(weapon->weaponPrefab, go->transform());
        // The 1 takes back the lift of the root. The local height is 1.1 - 1 - 0.4 = -0.3, which
        // puts the model's origin 0.7 above the given position.
        model->transform()->SetLocalPosition({0, kPickupHeight - 1 - 0.4f, 0});
        model->transform()->SetLocalEulerAngles({0, 0, kPickupTilt});
    }
    world.EndBuild();
    return pickup;
}

}  // namespace scenes::prefabs
