/*
 * Shows one weapon on the shop page and sells it. SetWeapon stores the selection that Buy charges
 * for, and ClosePage clears it, so a Buy after closing takes no money.
 */
#include "hub_world/shops/ShopWeapon.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/Weapon.h"

namespace hub {

// A coin weapon priced 300 gives the coin sprite followed by a space and 300.
std::string ShopWeapon::PriceText(const Weapon& weapon) {
    const char* sprite = nullptr;
    if (weapon.valueType == foundation::ValueType::Diamond) sprite = "\U0001F602";
    else if (weapon.valueType == foundation::ValueType::Coin) sprite = "\U0001F601";
    if (!sprite) return {};
    return foundation::text::TextToSprite(sprite) + " " + std::to_string(weapon.price);
}

void ShopWeapon::SetWeapon(const Weapon* weapon) {
    // A null weapon leaves the page and the current selection as they are.
    if (!weapon) return;
    currentWeapon = weapon;
    engine::Log::Info("Вы купили оружие: " + std::to_string(weapon->id), this);
    if (engine::Text* text = priceText.Get()) {
        const std::string price = PriceText(*weapon);
        if (!price.empty()) text->SetText(price);
    }
    if (engine::Image* image = iconImage.Get()) image->sprite = weapon->icon;
    if (engine::GameObject* page = _shopPage.Get()) page->SetActive(true);
}

// The order is fixed: find Combat, charge, add the weapon, close. A refused payment returns before
// ClosePage, which keeps the page and the selection; with nothing selected, Buy just closes the
// page.
void ShopWeapon::Buy() {
    if (const Weapon* weapon = currentWeapon) {
        Combat* combat = Combat::manager.Get();
        if (!combat) {
            // Nothing could receive the weapon: the player keeps the money.
            engine::Log::Error("[Weapons] No player combat in this scene: weapon " + std::to_string(weapon->id) +
                               " is not sold", this);
            return;
        }
        if (!foundation::ValueSystem::SubstractionBalance(weapon->price, weapon->valueType)) return;
        combat->AddWeapon(MakeWeaponData(weapon->id, weapon), true);
    }
    ClosePage();
}

void ShopWeapon::ClosePage() {
    if (engine::GameObject* page = _shopPage.Get()) page->SetActive(false);
    currentWeapon = nullptr;
}

}  // namespace hub
