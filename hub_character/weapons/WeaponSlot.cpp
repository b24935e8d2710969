/*
 * Shows one weapon in a numbered view, skipping whichever widget reference is empty.
 */
#include "hub_character/weapons/WeaponSlot.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub_character/weapons/Weapon.h"

namespace hub {

void WeaponSlot::SetData(int id, const Weapon* shown) {
    slotId = id;
    // Only the pointer is kept, so the weapon must outlive its use here.
    weapon = shown;
    if (engine::Text* text = _slotText.Get()) text->SetText(fmt::format("{}", id + 1));
    if (engine::Image* image = _weaponImage.Get(); image && shown) image->sprite = shown->iconDark;
}

}  // namespace hub
