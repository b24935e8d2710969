/*
 * Forwards the real player's trigger contacts to the WeaponManager: entering offers this weapon
 * through OpenPage_PickUp, leaving calls ClosePage. Other colliders are ignored, and without a
 * manager nothing happens.
 */
#include "hub_character/weapons/WeaponInWorld.h"

#include "foundation/pickups/HideTrigger.h"
#include "hub_character/weapons/WeaponManager.h"

namespace hub {

void WeaponInWorld::OnTriggerEnter(engine::Collider& other) {
    if (!foundation::HideTrigger::IsRealPlayer(other)) return;
    if (WeaponManager* manager = WeaponManager::instance.Get()) manager->OpenPage_PickUp(this);
}

void WeaponInWorld::OnTriggerExit(engine::Collider& other) {
    if (!foundation::HideTrigger::IsRealPlayer(other)) return;
    if (WeaponManager* manager = WeaponManager::instance.Get()) manager->ClosePage();
}

}  // namespace hub
