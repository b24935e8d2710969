/*
 * Passes a stand's base and reward id to RewardedAD; the base goes first because the request
 * copies it.
 */
#include "services/rewards/RewardInteraction.h"

#include "services/rewards/RewardedAD.h"

namespace services {

void RewardInteraction::Start() {
    IBase_Zumbrel* base = base_zumbrel.Get();
    // An empty base handle also leaves the stand unusable.
    canInteraction = base && base != FindRealPlayerMainBase(world());
}

void RewardInteraction::Action(zumbrel::Player_Zumbrel* player) {
    Interaction_Zumbrel::Action(player);
    RewardedAD* rewarded = RewardedAD::Instance();
    if (!rewarded) return;
    rewarded->base_zumbrel = base_zumbrel;
    rewarded->MyRewardAdvShow(rewardId);
}

}  // namespace services
