// The weapons of a hub-era scene: its WeaponManager (the catalogue, which sets up the real
// player's Combat), the pick-up page of the weapons lying around, the quick-slot row of the owned
// weapons (bottom centre), the attack buttons' labels and reload fill, and weapon pickups.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace foundation {
class TextCatalog;
}

namespace hub {
class WeaponInWorld;
class WeaponManager;
}  // namespace hub

namespace scenes::prefabs {

struct HubControls;
struct HubPlayerRig;

struct HubWeapons {
    hub::WeaponManager* manager = nullptr;
    engine::GameObject* pickUpPage = nullptr;  // hidden until the player stands at a pickup
    engine::Transform* quickSlots = nullptr;
};

// Centre of the quick-slot row (canvas units from the bottom centre) and one slot's size.
inline constexpr engine::Vector2 kHubQuickSlots{0, 80};
inline constexpr float kHubQuickSlotSize = 110;
inline constexpr float kHubQuickSlotSpacing = 10;

// Builds the weapons under `hud` for the player of `rig`, whose attack buttons are in `controls`.
HubWeapons BuildHubWeapons(engine::World& world, engine::Transform* hud, const HubPlayerRig& rig,
                           const HubControls& controls, const foundation::TextCatalog& texts);

// One quick slot: the weapon's icon, with its level and damage for weapons that take upgrades.
engine::Prefab WeaponQuickSlotPrefab();

// Weapon `weaponId` of the catalogue floating over a walk-in trigger with its feet at `position`;
// null (with an error) when the catalogue has no such weapon.
hub::WeaponInWorld* BuildWeaponPickup(engine::World& world, engine::Vector3 position, int weaponId);

}  // namespace scenes::prefabs
