// UpgradeSlot: one weapon button of the upgrade screen: the weapon's icon and the selection mark.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_character/weapons/Combat.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace minigames {

class UpgradeSlot : public engine::Behaviour {
public:
    int slotId = 0;
    hub::WeaponDataPtr weaponData;
    engine::Ref<engine::Image> _weaponIcon;
    engine::Ref<engine::GameObject> _selectedObject;

    void SetData(const hub::WeaponDataPtr& data, int id);
    void UpdateSelectionState();
    // The button.
    void SelectWeapon();
};

}  // namespace minigames
