/*
 * Offers one outfit in the world: the real player walking in hands `cloth` to the shop, and
 * CheckOwned switches the object off once the save lists its id.
 */
#include "hub_character/clothes/BuyClothTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/pickups/HideTrigger.h"
#include "foundation/save/YG2.h"
#include "hub_character/clothes/ClothShop.h"

namespace hub {

void BuyClothTrigger::CheckOwned() {
    if (!cloth) return;
    const std::vector<int32_t>& owned = YG::YG2::saves.playerData.playerCloth.buyCloths;
    // ClothManager::UpdateTriggers activates the trigger before calling this, so an outfit not yet
    // owned simply leaves it as it is.
    if (std::find(owned.begin(), owned.end(), cloth->id) == owned.end()) return;
    engine::Log::Info("Число найдено в списке!", this);
    gameObject()->SetActive(false);
}

void BuyClothTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!cloth || !foundation::HideTrigger::IsRealPlayer(other)) return;
    if (ClothShop* shop = ClothShop::manager.Get()) shop->SetCloth(cloth);
    if (cloth->id == kTigerCloth) YG::YG2::MetricaSend("BuyTigerCloth");
}

}  // namespace hub
