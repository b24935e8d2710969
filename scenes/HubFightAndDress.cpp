#include "scenes/HubFightAndDress.h"

#include "foundation/texts/TextCatalog.h"
#include "scenes/HubCharacterScene.h"
#include "scenes/prefabs/HubWeapons.h"
#include "scenes/prefabs/SceneKitPrefabs.h"

namespace scenes {

void BuildHubFightAndDress(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_character");
    prefabs::BuildHubWeapons(world, kit.hud, actors.player, actors.controls, texts);
    prefabs::BuildWeaponPickup(world, kHubWeaponPickup, kHubPickupWeaponId);
}

}  // namespace scenes
