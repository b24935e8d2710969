/*
 * Sells a set of outfits for diamonds and deactivates its own object once there is nothing left to
 * sell. Start and Action both ask AllOwned, the second time because outfits may have been gained
 * since the scene began.
 */
#include "hub_world/shops/SkinOfferTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/clothes/ClothManager.h"

namespace hub {

// Without a ClothManager ownership is unknown and counts as not owned, so Start keeps the offer
// and Action reports the error.
bool SkinOfferTrigger::AllOwned() const {
    const ClothManager* manager = ClothManager::instance.Get();
    if (!manager) return false;
    for (int id : clothes)
        if (!manager->HasCloth(id)) return false;
    return true;
}

void SkinOfferTrigger::Start() {
    if (AllOwned()) gameObject()->SetActive(false);
}

void SkinOfferTrigger::Action() {
    ClothManager* manager = ClothManager::instance.Get();
    if (!manager) {
        engine::Log::Error("[Clothes] No clothes in this scene: the outfit offer sells nothing", this);
        return;
    }
    if (AllOwned()) {
        engine::Log::Warning("[Clothes] Every outfit of the offer is owned already: nothing to sell", this);
        HideInteraction();
        gameObject()->SetActive(false);
        return;
    }
    if (!foundation::ValueSystem::SubstractionBalance(price, foundation::ValueType::Diamond)) return;
    // The price is for the whole set: ids already owned are passed to AddCloth too. The save comes
    // after the loop so that it covers every outfit.
    for (int id : clothes) manager->AddCloth(id, true);
    YG::YG2::SaveProgress();
    foundation::NotificationManager::SetNotification(foundation::UTF::ReadLanguageDirectory(_notification), icon,
                                                     foundation::MessageType::Default);
    HideInteraction();
    gameObject()->SetActive(false);
}

}  // namespace hub
