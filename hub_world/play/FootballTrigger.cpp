/*
 * Shows the kick button when the real player enters the trigger and hides it when he leaves. Both
 * handlers share one test, so a collider that could not show the button cannot hide it either.
 * Without a combat manager nothing happens.
 */
#include "hub_world/play/FootballTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "hub_character/weapons/Combat.h"

namespace hub {
namespace {

bool IsRealPlayer(engine::Collider& other) {
    if (!other.CompareTag("Player")) return false;
    const Player* player = other.gameObject()->GetComponent<Player>();
    return player && player->thisRealPlayer;
}

void ShowKickButton(bool state) {
    if (Combat* combat = Combat::manager.Get()) combat->SetStateFootballButton(state);
}

}  // namespace

void FootballTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsRealPlayer(other)) ShowKickButton(true);
}

void FootballTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsRealPlayer(other)) ShowKickButton(false);
}

}  // namespace hub
