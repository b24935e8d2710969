// The hub's doors and shops. West (x = -60), facing the plaza: the paid stands of hide-and-seek
// (build index 3) and the killer (6) with their doors, bought once with diamonds, then the free
// portals to the Zumbrel mode (15), the tower climb (16), the singing mode (21) and the steal
// competition (22). East, south of the football pitch: the weapon stands of data/hub/weapon_stands.json with the weapon shop
// page (`BuyWeaponButton`, `CloseWeaponShopButton`) and the outfit offer of data/hub/skin_offer.json.
#pragma once

#include "engine/core/Math.h"
#include "scenes/HubWorldLayout.h"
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
inline const float kHubPortalsX = kHubWestRow.x;
inline constexpr HubPortalPlace kHubPortals[] = {{3, -25, 20}, {6, -15, 30}, {15, -5, 0},
                                                 {16, 5, 0},   {21, 15, 0},  {22, 25, 0}};

void BuildHubShops(engine::World& world, const HubSceneKit& kit, engine::Collider* playerCollider);

}  // namespace scenes
