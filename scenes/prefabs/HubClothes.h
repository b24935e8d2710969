// The clothes of the hub-era scenes as prefabs: every character's dresser (ClothPlayer: each
// outfit of the catalogue laid on each of its bodies, the bodies with and without sneakers, the
// faces and hairs of both genders), the icons painted from a dressed figure, and the scene's
// clothes: the ClothManager, the pages "ChooseGender" and "ClothInventory" with the wardrobe
// camera, the outfit shop page, the shop triggers and the wardrobe zone.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class TextCatalog;
}

namespace hub {
class BuyClothTrigger;
class ChooseGender;
class ClothManager;
class ClothPlayer;
class ClothShop;
class Player;
}  // namespace hub

namespace scenes {
struct SceneKitParts;
}

namespace scenes::prefabs {

struct HubPlayerRig;

// Gives `player` (a real player or a bot) its dresser over every figure under it (its bodies, in
// the order they were built) and paints the outfit icons once per run from its first body.
hub::ClothPlayer* AddClothPlayer(hub::Player* player);

struct HubClothes {
    hub::ClothManager* manager = nullptr;
    hub::ClothShop* shop = nullptr;
    engine::GameObject* shopPage = nullptr;
    engine::GameObject* genderPage = nullptr;
    hub::ChooseGender* chooseGender = nullptr;
    engine::GameObject* inventoryPage = nullptr;
    engine::GameObject* wardrobeCamera = nullptr;
};

// The scene's clothes for the real player of `rig`; the pages go under `kit.pagesRoot`, the shop
// page under `kit.hud`. `followCamera` is the camera the wardrobe camera takes over from.
HubClothes BuildHubClothes(engine::World& world, const SceneKitParts& kit, const HubPlayerRig& rig,
                           engine::GameObject* followCamera, const foundation::TextCatalog& texts);

// A shop of outfit `clothId` (a 2 m walk-in trigger with a stand and the outfit's colours) with its
// floor at `position`.
hub::BuyClothTrigger* BuildClothShopTrigger(engine::World& world, engine::Vector3 position, int clothId);
// The wardrobe: a 3 m booth zone at `position`; its camera looks at the player from `position`
// plus `cameraOffset`.
void BuildWardrobe(engine::World& world, engine::Vector3 position, const HubClothes& clothes, const HubPlayerRig& rig);

}  // namespace scenes::prefabs
