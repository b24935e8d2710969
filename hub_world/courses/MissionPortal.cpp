/*
 * Turns the real player's entry into an opened page or a scene load, and the exit into closed
 * pages. UpdateInfo handles the lock apart from this: Action does not read isUnlock.
 */
#include "hub_world/courses/MissionPortal.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"

namespace hub {

namespace {

// The Player is looked up through the parents, so the tagged collider may sit on a child object.
bool IsRealPlayer(engine::Collider& other) {
    if (!other.CompareTag("Player")) return false;
    const Player* player = other.gameObject()->GetComponentInParent<Player>(true);
    return player && player->thisRealPlayer;
}

}  // namespace

void MissionPortal::UpdateInfo() {
    // Unlocking goes one way here: once set, later calls return before reading the save.
    if (isUnlock) return;
    const YG::PlayerData& data = YG::YG2::saves.playerData;
    if (thisPogo && !data.pogoStickEquiped) return;
    if (thisBicycle && !data.bicycleEquiped) return;
    isUnlock = true;
    if (engine::GameObject* sign = _lockText.Get()) sign->SetActive(false);
}

void MissionPortal::Action() {
    // The first flag set wins, and goToSceneId counts only when none is.
    if (thisPogo) foundation::PageManager::OpenPageByName("PogoSelector");
    else if (thisBicycle) foundation::PageManager::OpenPageByName("BicycleSelector");
    else if (thisUmbrella) foundation::PageManager::OpenPageByName("UmbrellaSelector");
    else world().LoadScene(goToSceneId);
}

void MissionPortal::OnTriggerEnter(engine::Collider& other) {
    if (IsRealPlayer(other)) Action();
}

void MissionPortal::OnTriggerExit(engine::Collider& other) {
    if (IsRealPlayer(other)) foundation::PageManager::CloseAllPages();
}

}  // namespace hub
