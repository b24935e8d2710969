/*
 * Fills a quick slot from a saved weapon record and passes its button press back to Combat.
 * SetData keeps the record, so EquipWeapon hands over the very object the inventory holds, not a
 * copy.
 */
#include "hub_character/weapons/EquipWeaponView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/Weapon.h"

namespace hub {

void EquipWeaponView::SetData(const std::shared_ptr<YG::WeaponData>& weaponData) {
    currentWeaponData = weaponData;
    const Weapon* weapon = weaponData ? weaponData->weapon : nullptr;
    if (!weapon) return;
    if (engine::Image* icon = _icon.Get()) icon->sprite = weapon->iconNormal;
    engine::Text* level = _lvlView.Get();
    engine::Text* damage = _damageView.Get();
    if (!weapon->canUpgrade) {
        if (level) level->gameObject()->SetActive(false);
        if (damage) damage->gameObject()->SetActive(false);
    }
    if (level) level->SetText(fmt::format("{}", weaponData->currentLvl));
    // Only the first attack's damage is shown, scaled by the record's multiplier: a base of 10
    // with a multiplier of 1.5 reads 15.
    if (damage) damage->SetText(fmt::format("{}", weapon->firstAttack_damage * weaponData->damageMultiplier));
}

void EquipWeaponView::EquipWeapon() {
    if (Combat* combat = Combat::manager.Get()) combat->EquipWeapon(currentWeaponData, true);
}

}  // namespace hub
