// What the hub character's test ground (build index 2) holds for fighting and dressing: the
// weapons (quick slots, attack labels, the pick-up page) with weapon 2 lying at (16, 0, 0); the
// clothes (the gender page, the outfit shop of cloth 2 at (-16, 0, 0), the wardrobe at (16, 0, 16));
// the fire patch, a 3 m square of lava around (0, 0, 16) that sets whoever stands in it on fire;
// four wandering bots around (30, 0, 30) and the locomotion bot at (-30, 0, 30).
// Scripted runs rely on these places.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace hub {
class NPC;
}

namespace scenes {

struct HubCharacterActors;
struct HubSceneKit;

inline const engine::Vector3 kHubWeaponPickup{16, 0, 0};
inline constexpr int kHubPickupWeaponId = 2;
inline const engine::Vector3 kHubClothShop{-16, 0, 0};
inline constexpr int kHubShopClothId = 2;
inline const engine::Vector3 kHubWardrobe{16, 0, 16};
inline const engine::Vector3 kHubFirePatch{0, 0, 16};
inline constexpr float kHubFirePatchSize = 3;  // metres, a square
inline const engine::Vector3 kHubWanderCentre{30, 0, 30};  // four wandering bots in a 20 m square
inline const engine::Vector3 kHubLocomotionBot{-30, 0, 30};  // the bot of the NPCController

void BuildHubFightAndDress(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors);

// `count` more wanderers on a grid over the wanderers' square of a built build index 2 (the
// benchmarks crowd it); they walk it as the four do.
std::vector<hub::NPC*> AddHubWanderers(engine::World& world, int count);

}  // namespace scenes
