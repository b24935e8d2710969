#include "scenes/HubFightAndDress.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/ValueSystem.h"
#include "scenes/HubCharacterScene.h"
#include "scenes/prefabs/HubClothes.h"
#include "scenes/prefabs/HubWeapons.h"
#include "scenes/prefabs/SceneKitPrefabs.h"

namespace scenes {

void BuildHubFightAndDress(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    prefabs::BuildHubWeapons(world, kit.hud, actors.player, actors.controls, texts);
    prefabs::BuildWeaponPickup(world, kHubWeaponPickup, kHubPickupWeaponId);

    // The wallet the shops pay from, while the test ground has no wallet panel of its own.
    if (!world.FindObjectOfType<foundation::ValueSystem>())
        world.CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    const prefabs::HubClothes clothes =
        prefabs::BuildHubClothes(world, kit, actors.player, world.Find("FollowCamera"), texts);
    prefabs::BuildClothShopTrigger(world, kHubClothShop, kHubShopClothId);
    prefabs::BuildWardrobe(world, kHubWardrobe, clothes, actors.player);
}

}  // namespace scenes
