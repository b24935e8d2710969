/*
 * Gates a portal by the equipped weapon's level. CheckWeaponLvl compares that level with the
 * portal's range and switches the effects to match; the trigger leads to Action, which runs the
 * same check before it loads the scene.
 */
#include "minigames/killer/TeleportToKillerLocation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_character/weapons/Combat.h"
#include "minigames/killer/KillerCore.h"

namespace minigames {

int TeleportToKillerLocation::EquippedWeaponLevel() {
    if (hub::Combat* combat = hub::Combat::manager.Get())
        if (combat->currentWeapon) return combat->currentWeapon->currentLvl;
    // No combat in the scene: the record holds the equipped weapon.
    const auto& equipped = YG::YG2::saves.weaponInventory.currentWeaponData;
    // A null record and one flagged isNull both count as no weapon.
    return equipped && !equipped->isNull ? equipped->currentLvl : 1;
}

bool TeleportToKillerLocation::CheckWeaponLvl() {
    const bool open = Opens(EquippedWeaponLevel());
    for (const auto& vfx : _portalVFX)
        if (engine::GameObject* go = vfx.Get()) go->SetActive(open);
    return open;
}

void TeleportToKillerLocation::Action() {
    if (!CheckWeaponLvl()) return;
    // Set before the scene loads, because the spawner there reads it from its start on.
    KillerCore::HardLvl = hardLvl;
    if (hardLvl >= 1 && hardLvl <= 4) YG::YG2::MetricaSend("TeleportKiller_HardLvl" + std::to_string(hardLvl));
    world().LoadScene(goToSceneId);
}

void TeleportToKillerLocation::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    // The tag alone does not decide: the Player found on the collider or above it must also be the
    // real one.
    auto* player = other.gameObject()->GetComponentInParent<hub::Player>();
    if (player && player->thisRealPlayer) Action();
}

}  // namespace minigames
