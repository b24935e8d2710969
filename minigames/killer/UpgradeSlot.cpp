/*
 * Ties one weapon record to a button. The selection itself lives in WeaponUpgrade, which the slot
 * asks for its mark and informs of a press.
 */
#include "minigames/killer/UpgradeSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "hub_character/weapons/Weapon.h"
#include "minigames/killer/WeaponUpgrade.h"

namespace minigames {

// The id must be the slot's index in WeaponUpgrade's list, since SelectWeapon passes it back.
void UpgradeSlot::SetData(const hub::WeaponDataPtr& data, int id) {
    weaponData = data;
    slotId = id;
    if (engine::Image* icon = _weaponIcon.Get(); icon && data && data->weapon) icon->sprite = data->weapon->icon;
}

void UpgradeSlot::UpdateSelectionState() {
    if (engine::GameObject* mark = _selectedObject.Get()) mark->SetActive(WeaponUpgrade::CheckSelected(*this));
}

void UpgradeSlot::SelectWeapon() { WeaponUpgrade::SelectSlot(slotId); }

}  // namespace minigames
