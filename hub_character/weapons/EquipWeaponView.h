// EquipWeaponView: one quick slot of the owned weapons: the weapon's icon and, for weapons that
// take upgrades, its level and damage. Its button equips the weapon (with saving).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/save/SaveRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hub {

class EquipWeaponView : public engine::Behaviour {
public:
    std::shared_ptr<YG::WeaponData> currentWeaponData;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _lvlView;
    engine::Ref<engine::Text> _damageView;

    void SetData(const std::shared_ptr<YG::WeaponData>& weaponData);
    // The slot's button: Combat::manager equips the record with saving.
    void EquipWeapon();
};

}  // namespace hub
