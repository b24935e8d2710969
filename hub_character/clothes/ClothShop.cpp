/*
 * Handles one purchase at a time. SetCloth remembers the outfit, fills in price and icon and shows
 * the page. Buy charges the wallet, records the outfit and closes the page, which also forgets the
 * outfit.
 */
#include "hub_character/clothes/ClothShop.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "foundation/save/YG2.h"
#include "hub_character/clothes/ClothManager.h"

namespace hub {

void ClothShop::OnDestroy() {
    if (manager.Get() == this) manager = nullptr;
}

void ClothShop::SetCloth(std::shared_ptr<const Cloth> cloth) {
    currentCloth = std::move(cloth);
    if (!currentCloth) return;
    const char* sprite = currentCloth->valueType == foundation::ValueType::Diamond ? "😂" : "😁";
    if (engine::Text* price = _priceText.Get())
        price->SetText(fmt::format("{} {}", foundation::text::TextToSprite(sprite), currentCloth->price));
    if (engine::Image* icon = _iconImage.Get()) icon->sprite = currentCloth->icon;
    if (engine::GameObject* page = _shopPage.Get()) page->SetActive(true);
}

void ClothShop::Buy() {
    // The local copy keeps the outfit alive through the purchase, whatever happens to
    // currentCloth.
    if (const std::shared_ptr<const Cloth> cloth = currentCloth) {
        // Charging comes first: a refusal returns before the save is touched and keeps
        // currentCloth for another try.
        if (!foundation::ValueSystem::SubstractionBalance(cloth->price, cloth->valueType)) return;
        // Set here too, so the worn id is recorded even when no ClothManager exists to dress the
        // player.
        YG::YG2::saves.playerData.playerCloth.cloth = cloth->id;
        if (ClothManager* clothes = ClothManager::instance.Get()) clothes->AddCloth(cloth->id, true);
        foundation::SessionData::Save(false);
    }
    ClosePage();
}

void ClothShop::ClosePage() {
    if (engine::GameObject* page = _shopPage.Get()) page->SetActive(false);
    currentCloth = nullptr;
}

}  // namespace hub
