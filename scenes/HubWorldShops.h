// The hub's doors and shops. West (x = -60), facing the plaza: the paid stands of hide-and-seek
// (build index 3) and the killer (6) with their doors, bought once with diamonds, then the free
// portals to the Zumbrel mode (15), the tower climb (16), the singing mode (21) and the steal
// competition (22). East: the weapon stands of data/hub/weapon_stands.json with the weapon shop
// page (`BuyWeaponButton`, `CloseWeaponShopButton`) and the outfit offer of data/hub/skin_offer.json.
#pragma once

#include "engine/core/Math.h"
#include "scenes/prefabs/SceneKitPrefabs.h"

namespace engine {
class Collider;
}

namespace scenes {

struct HubPortalPlace {
    int sceneId;
    float z;     // along the west edge
    int price;   // diamonds; 0: a free portal
};
inline constexpr float kHubPortalsX = -60;
inline constexpr HubPortalPlace kHubPortals[] = {{3, -30, 20}, {6, -22, 30}, {15, -12, 0},
                                                 {16, -4, 0},  {21, 4, 0},   {22, 12, 0}};

void BuildHubShops(engine::World& world, const HubSceneKit& kit, engine::Collider* playerCollider);

}  // namespace scenes
