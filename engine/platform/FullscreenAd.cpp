/*
 * Passes an ad's calls on to its network while that still exists, and answers for itself once the
 * network pointer is null.
 */
#include "engine/platform/FullscreenAd.h"

#include "engine/platform/AdNetwork.h"

namespace engine {

FullscreenAd::FullscreenAd(AdNetwork& network, AdFormat format, std::string adUnitId)
    : network_(&network), format_(format), adUnitId_(std::move(adUnitId)) {}

FullscreenAd::~FullscreenAd() {
    if (network_) network_->Forget(this);
}

// The reward callback is stored before the network starts the show. shared_from_this needs the ad
// to be owned by a shared_ptr already.
std::optional<AdError> FullscreenAd::Show(RewardCallback onUserEarnedReward) {
    if (!network_) return AdError{11, "The ad network is gone."};
    onReward_ = std::move(onUserEarnedReward);
    return network_->BeginShow(shared_from_this());
}

std::optional<AdError> FullscreenAd::Destroy() {
    if (destroyed_) return AdError{5, "The ad was already destroyed."};
    destroyed_ = true;
    return std::nullopt;
}

std::optional<AdResponseInfo> FullscreenAd::GetResponseInfo() const {
    return network_ ? network_->ResponseInfo() : std::nullopt;
}

}  // namespace engine
