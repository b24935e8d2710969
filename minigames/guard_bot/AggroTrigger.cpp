/*
 * Passes the real player's entry into and exit from the trigger volume to the guard, and ignores
 * other colliders. It keeps no state of its own: the guard decides what a change means.
 */
#include "minigames/guard_bot/AggroTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "minigames/guard_bot/ZumbrelGuardBot.h"

namespace minigames {

// The tag is compared first, so the parent search runs only for tagged colliders. Searching the
// parents lets the collider sit on a child of the player object.
bool AggroTrigger::IsPlayer(const engine::Collider& other) const {
    if (!other.CompareTag(playerTag)) return false;
    const hub::Player* p = other.gameObject()->GetComponentInParent<hub::Player>();
    return p && p->thisRealPlayer;
}

// Sets the guard's aggro directly, with no collider and no player check.
void AggroTrigger::SetAggroManual(bool aggro) {
    if (ZumbrelGuardBot* guard = guardBot.Get()) guard->SetAggro(aggro);
}

void AggroTrigger::OnTriggerEnter(engine::Collider& other) {
    if (ZumbrelGuardBot* guard = guardBot.Get(); guard && IsPlayer(other)) guard->PlayerEntered();
}

void AggroTrigger::OnTriggerExit(engine::Collider& other) {
    if (ZumbrelGuardBot* guard = guardBot.Get(); guard && IsPlayer(other)) guard->PlayerLeft();
}

}  // namespace minigames
