/*
 * Keeps a single handler for the whole program: installing another replaces it, and an empty one
 * turns requests into warnings.
 */
#include "foundation/targets/RewardRequests.h"

#include "engine/core/Log.h"

namespace foundation {
namespace {

RewardRequestHandler& Handler() {
    // Created at first use, so installing works even during static initialisation.
    static RewardRequestHandler handler;
    return handler;
}

}  // namespace

void SetRewardRequestHandler(RewardRequestHandler handler) { Handler() = std::move(handler); }

void RequestRewardedAd(const std::string& rewardId) {
    if (Handler())
        Handler()(rewardId);
    else
        engine::Log::Warning("No rewarded-ad service: nothing was asked for reward " + rewardId);
}

}  // namespace foundation
