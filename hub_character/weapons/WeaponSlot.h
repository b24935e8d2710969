// WeaponSlot: a numbered weapon view (the slot number and the weapon's dark icon). Kept for the
// pages that list weapons by number; nothing in the game fills one yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Weapon;

namespace hub {

class WeaponSlot : public engine::Behaviour {
public:
    int slotId = 0;
    const Weapon* weapon = nullptr;
    engine::Ref<engine::Text> _slotText;
    engine::Ref<engine::Image> _weaponImage;

    // Shows slot number slotId + 1 and the weapon's dark icon.
    void SetData(int slotId, const Weapon* weapon);
};

}  // namespace hub
