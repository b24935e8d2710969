// A banner or medium-rectangle view of the ad network: made for a unit id, a size and a screen
// position; loads ads into itself, shows, hides and is destroyed. Made by
// AdNetwork::CreateBannerView; its events are raised at the start of a frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdNetworkTypes.h"

namespace engine {

class AdNetwork;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(AdNetwork& network, AdFormat format, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdFormat format() const noexcept { return format_; }  // Banner or Mrec
    const std::string& adUnitId() const noexcept { return adUnitId_; }
    AdSize size() const noexcept { return size_; }
    AdPosition position() const noexcept { return position_; }

    // Loads an ad into the view: OnBannerAdLoaded (with a paid event) or OnBannerAdLoadFailed
    // follows. An error comes back at once for a destroyed view.
    std::optional<AdError> LoadAd(const AdRequest& request);
    std::optional<AdError> Show();
    std::optional<AdError> Hide();
    std::optional<AdError> Destroy();
    // On screen: shown, not hidden, not destroyed, and an ad has loaded into it.
    bool visible() const noexcept { return shown_ && loaded_ && !destroyed_; }
    bool destroyed() const noexcept { return destroyed_; }
    std::optional<AdResponseInfo> GetResponseInfo() const;

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    Event<const AdValue&> OnAdPaid;

private:
    friend class AdNetwork;
    std::optional<AdError> Usable() const;

    AdNetwork* network_;  // cleared when the network goes away first
    AdFormat format_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool shown_ = false;
    bool loaded_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
