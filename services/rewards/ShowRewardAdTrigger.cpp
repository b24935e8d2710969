/*
 * Turns a collider's entry into a reward request when its tag and its Player mark the real player.
 */
#include "services/rewards/ShowRewardAdTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "services/rewards/RewardedAD.h"

namespace services {

void ShowRewardAdTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // The collider may sit on a child object, so the Player is looked up through its parents.
    const hub::Player* player = other.gameObject()->GetComponentInParent<hub::Player>(true);
    if (!player || !player->thisRealPlayer) return;
    if (RewardedAD* rewarded = RewardedAD::KnownInstance()) rewarded->MyRewardAdvShow(id);
}

}  // namespace services
