/*
 * Holds the state of one banner view and hands loading and response information to the ad network.
 * Loading, showing, hiding and destroying first ask Usable(), so a refused call changes nothing.
 * Showing and loading are separate flags and may come in either order.
 */
#include "engine/platform/BannerView.h"

#include "engine/platform/AdNetwork.h"

namespace engine {

BannerView::BannerView(AdNetwork& network, AdFormat format, std::string adUnitId, AdSize size, AdPosition position)
    : network_(&network), format_(format), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
    if (network_) network_->Forget(this);
}

std::optional<AdError> BannerView::Usable() const {
    if (destroyed_) return AdError{5, "The view was destroyed."};
    if (!network_) return AdError{11, "The ad network is gone."};
    return std::nullopt;
}

std::optional<AdError> BannerView::LoadAd(const AdRequest&) {
    if (auto error = Usable()) return error;
    // shared_from_this needs the view to be owned by a shared_ptr.
    network_->LoadIntoView(shared_from_this());
    return std::nullopt;
}

std::optional<AdError> BannerView::Show() {
    if (auto error = Usable()) return error;
    shown_ = true;
    return std::nullopt;
}

std::optional<AdError> BannerView::Hide() {
    if (auto error = Usable()) return error;
    shown_ = false;
    return std::nullopt;
}

std::optional<AdError> BannerView::Destroy() {
    if (auto error = Usable()) return error;
    // The other flags stay as they are; visible() turns false through this one, and a second
    // Destroy returns code 5.
    destroyed_ = true;
    return std::nullopt;
}

std::optional<AdResponseInfo> BannerView::GetResponseInfo() const {
    return network_ ? network_->ResponseInfo() : std::nullopt;
}

}  // namespace engine
