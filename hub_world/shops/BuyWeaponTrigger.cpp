/*
 * Narrows trigger entries to the real player, by tag and then by the Player on the object or its
 * parents, so bots never open the shop page.
 */
#include "hub_world/shops/BuyWeaponTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "hub_world/shops/ShopWeapon.h"

namespace hub {

void BuyWeaponTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    const Player* player = other.gameObject()->GetComponentInParent<Player>(true);
    if (!player || !player->thisRealPlayer) return;
    if (ShopWeapon* shop = ShopWeapon::manager.Get()) shop->SetWeapon(weapon);
}

}  // namespace hub
