// How a mode asks for a rewarded advertisement without seeing the ad services: the reward id goes
// to the handler the program installs (RewardedAD's request, which stores the id and asks the ad
// service for its rewarded ad). The reward itself arrives later through the reward table.
#pragma once

#include <functional>
#include <string>

namespace foundation {

using RewardRequestHandler = std::function<void(const std::string& rewardId)>;

// Installed once by the program (and by tests); an empty handler removes it.
void SetRewardRequestHandler(RewardRequestHandler handler);
// Asks for a rewarded ad under `rewardId`; without a handler a warning says nothing was asked.
void RequestRewardedAd(const std::string& rewardId);

}  // namespace foundation
