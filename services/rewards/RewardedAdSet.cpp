/*
 * Forwards a button's reward id to RewardedAD, doing nothing until an instance is known.
 */
#include "services/rewards/RewardedAdSet.h"

#include "services/rewards/RewardedAD.h"

namespace services {

void RewardedAdSet::SetRewarded(const std::string& id) {
    if (RewardedAD* rewarded = RewardedAD::KnownInstance()) rewarded->MyRewardAdvShow(id);
}

}  // namespace services
