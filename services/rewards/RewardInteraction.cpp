#include "services/rewards/RewardInteraction.h"

#include "engine/core/Log.h"
#include "services/rewards/RewardedAD.h"

namespace services {

void RewardInteraction::Start() {
    IBase_Zumbrel* base = base_zumbrel.Get();
    canInteraction = base && base != FindRealPlayerMainBase(world());
}

void RewardInteraction::Action(const engine::Component& player) {
    engine::Log::Info("Base Action called with player: " + player.name(), this);
    if (turnOffAfterUse) canInteraction = false;
    RewardedAD* rewarded = RewardedAD::Instance();
    if (!rewarded) return;
    rewarded->base_zumbrel = base_zumbrel;
    rewarded->MyRewardAdvShow(rewardId);
}

}  // namespace services
