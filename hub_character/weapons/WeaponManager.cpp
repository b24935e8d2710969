/*
 * Loads the weapon catalogue, starts Combat and runs the pick-up page. Awake does the set-up, and
 * isInitialized stays false if it fails, which makes OpenPage_PickUp and PickUp refuse to work.
 * OpenPage_PickUp records the offered weapon in currentWeapon, PickUp turns that offer into an
 * inventory record, and ClosePage clears it. Set-up and PickUp log exceptions instead of letting
 * them out.
 */
#include "hub_character/weapons/WeaponManager.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponCatalog.h"
#include "hub_character/weapons/WeaponInWorld.h"

namespace hub {

using engine::Log;

void WeaponManager::Awake() {
    instance = this;
    InitializationWeapons();
}

void WeaponManager::OnDestroy() {
    // Clears the shared reference only while it still points here, so a manager that has since
    // registered itself is not wiped out by the old one's end.
    if (instance.Get() == this) instance = nullptr;
}

void WeaponManager::InitializationWeapons() {
    try {
        // An assigned Combat wins, then one on this object, then one among its children.
        if (!_combat) _combat = GetComponent<Combat>();
        if (!_combat) _combat = gameObject()->GetComponentInChildren<Combat>(true);
        if (!_combat) {
            Log::Error(fmt::format("Combat component not found on WeaponManager: {}", gameObject()->name), this);
            return;
        }
        std::shared_ptr<const WeaponCatalog> catalogue =
            WeaponCatalog::Load(folder.empty() ? WeaponCatalog::DefaultFolder() : folder);
        // The list is indexed by weapon id, so entries can be null where an id is missing.
        allWeapons = catalogue->weapons;
        if (!allWeapons.empty())
            Log::Info(fmt::format("Успешная инициализация всех оружий. Загружено: {0} оружий", allWeapons.size()), this);
        else
            Log::Warning("No weapons found in Resources/GameData/Weapons folder!", this);
        // Combat starts only once the catalogue is in place, and the flag is set last, so an
        // exception from either step leaves the manager uninitialized.
        _combat->Init();
        isInitialized = true;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Error in InitializationWeapons: {}", e.what()), this);
    }
}

void WeaponManager::OpenPage_PickUp(WeaponInWorld* weaponInWorld) {
    if (!isInitialized) {
        Log::Warning("WeaponManager not initialized!", this);
        return;
    }
    if (!weaponInWorld) {
        Log::Error("WeaponInWorld is null in OpenPage_PickUp!", this);
        return;
    }
    if (!weaponInWorld->weapon) {
        Log::Error("WeaponInWorld.weapon is null!", this);
        return;
    }
    engine::GameObject* page = _pagePickUp.Get();
    if (!page) {
        Log::Error("_pagePickUp is not assigned!", this);
        return;
    }
    // From here on the page is open: a missing image or sprite name is only logged, and the weapon
    // can still be picked up without its icon.
    page->SetActive(true);
    currentWeapon = weaponInWorld;
    engine::Image* icon = _weaponIcon.Get();
    if (!icon)
        Log::Error("_weaponIcon is not assigned!", this);
    else if (weaponInWorld->weapon->iconNormal.empty())
        Log::Warning("Weapon iconNormal is null!", this);
    else
        icon->sprite = weaponInWorld->weapon->iconNormal;
}

void WeaponManager::PickUp() {
    try {
        if (!isInitialized) {
            Log::Warning("WeaponManager not initialized!", this);
            return;
        }
        WeaponInWorld* pickup = currentWeapon.Get();
        if (!pickup) {
            Log::Error("CurrentWeapon is null in PickUp!", this);
            return;
        }
        if (!pickup->weapon) {
            Log::Error("CurrentWeapon.weapon is null!", this);
            return;
        }
        Combat* combat = _combat.Get();
        if (!combat) {
            Log::Error("Combat component is null in PickUp!", this);
            return;
        }
        // The record is built from the pickup's weapon before its object is destroyed, and it is
        // added with saving.
        combat->AddWeapon(MakeWeaponData(pickup->weapon->id, pickup->weapon), true);
        // An object already on its way out is not destroyed a second time; the page closes in both
        // cases.
        if (pickup->gameObject()->isDestroying())
            Log::Warning("The picked-up weapon's object is gone already", this);
        else
            world().Destroy(pickup->gameObject());
        // Closing also drops the offer, so a second press finds currentWeapon null and adds
        // nothing.
        ClosePage();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Error in PickUp: {}", e.what()), this);
    }
}

// Has no set-up check and can be repeated, since hiding the page and clearing the offer again
// changes nothing.
void WeaponManager::ClosePage() {
    if (engine::GameObject* page = _pagePickUp.Get()) page->SetActive(false);
    currentWeapon = nullptr;
}

std::string WeaponManager::GetDebugInfo() const {
    const WeaponInWorld* offered = currentWeapon.Get();
    return fmt::format("WeaponManager Debug Info:\nInitialized: {}\nCombat assigned: {}\nWeapons loaded: {}\nCurrent Weapon: {}",
                       isInitialized, bool(_combat), allWeapons.size(),
                       offered ? offered->gameObject()->name : std::string("None"));
}

}  // namespace hub
