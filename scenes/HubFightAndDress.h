// What the hub character's test ground (build index 2) holds for fighting and dressing: the
// weapons (quick slots, attack labels, the pick-up page) with weapon 2 lying at (16, 0, 0); the
// clothes (the gender page, the outfit shop of cloth 2 at (-16, 0, 0), the wardrobe at (16, 0, 16));
// four wandering bots around (30, 0, 30) and the locomotion bot at (-30, 0, 30).
// Scripted runs rely on these places.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

struct HubCharacterActors;
struct HubSceneKit;

inline const engine::Vector3 kHubWeaponPickup{16, 0, 0};
inline constexpr int kHubPickupWeaponId = 2;
inline const engine::Vector3 kHubClothShop{-16, 0, 0};
inline constexpr int kHubShopClothId = 2;
inline const engine::Vector3 kHubWardrobe{16, 0, 16};
inline const engine::Vector3 kHubWanderCentre{30, 0, 30};  // four wandering bots in a 20 m square
inline const engine::Vector3 kHubLocomotionBot{-30, 0, 30};  // the bot of the NPCController

void BuildHubFightAndDress(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors);

}  // namespace scenes
