// A loaded fullscreen ad of the ad network (an interstitial or a rewarded ad): whether it can be
// shown, show it once, destroy it, its response information and its events. Made by
// AdNetwork::LoadAd; every event is raised at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdNetworkTypes.h"

namespace engine {

class AdNetwork;

class FullscreenAd : public std::enable_shared_from_this<FullscreenAd> {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    FullscreenAd(AdNetwork& network, AdFormat format, std::string adUnitId);
    ~FullscreenAd();
    FullscreenAd(const FullscreenAd&) = delete;
    FullscreenAd& operator=(const FullscreenAd&) = delete;

    AdFormat format() const noexcept { return format_; }
    const std::string& adUnitId() const noexcept { return adUnitId_; }

    // Loaded, never shown and not destroyed.
    bool CanShowAd() const noexcept { return !shown_ && !destroyed_ && network_; }
    // Puts the ad on screen. A rewarded ad calls onUserEarnedReward when the user earned the
    // reward. An error comes back at once when the call itself fails (a destroyed ad, or the
    // configuration says so); a failure to show comes later as OnAdFullScreenContentFailed.
    std::optional<AdError> Show(RewardCallback onUserEarnedReward = {});
    // Takes the ad off the network: no event follows. Destroying twice is an error.
    std::optional<AdError> Destroy();
    bool destroyed() const noexcept { return destroyed_; }
    // Which adapter served the ad; none when asking fails (as the configuration says).
    std::optional<AdResponseInfo> GetResponseInfo() const;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
    Event<const AdValue&> OnAdPaid;
    Event<> OnAdClicked;  // rewarded ads

private:
    friend class AdNetwork;

    AdNetwork* network_;  // cleared when the network goes away first
    AdFormat format_;
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
    RewardCallback onReward_;
};

}  // namespace engine
