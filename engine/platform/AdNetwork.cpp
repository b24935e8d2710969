/*
 * Plays the part of an ad network on the world's real-time clock: calls read the configuration,
 * settle the outcome and queue it with Post, and OnFrameBegin runs what has fallen due. That one
 * queue carries start-up, load, banner, consent and show events, and the countdown of the ad on
 * screen is checked after it. A fullscreen ad is made when its load is answered, becomes showing_
 * in BeginShow and leaves in Close, by itself or by the button. ads_ and views_ hold plain
 * pointers without owning them, so an ad or view must be taken out with Forget before it dies.
 */
#include "engine/platform/AdNetwork.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

// The consent component only stores the reference while members are being built; ApplyConfig waits
// for the body because it may reach the world through this object.
AdNetwork::AdNetwork(World& world) : WorldSystem(world), consent_(*this) { consent_.ApplyConfig(config_); }

AdNetwork::~AdNetwork() {
    // Callers share ownership of ads and views, so these can outlive the network; a null network_
    // marks that it is gone.
    for (FullscreenAd* ad : ads_) ad->network_ = nullptr;
    for (BannerView* view : views_) view->network_ = nullptr;
}

double AdNetwork::Now() const { return world().time().realtimeSinceStartup; }

void AdNetwork::SetConfig(const AdNetworkConfig& config) {
    config_ = config;
    consent_.ApplyConfig(config_);
}

void AdNetwork::Post(double delaySeconds, std::function<void()> action) {
    posted_.push_back({Now() + std::max(0.0, delaySeconds), nextOrder_++, std::move(action)});
}

void AdNetwork::OnFrameBegin() {
    const double now = Now();
    // Answers due by now, in the order they fell due; answers posted while these run wait for the
    // next frame even when they are due at once. Most frames nothing is due, and nothing moves.
    if (std::any_of(posted_.begin(), posted_.end(), [now](const Posted& p) { return p.due <= now; })) {
        std::vector<Posted> due, later;
        // Due actions are moved out before any runs, because an action may call Post, and growing
        // posted_ during a walk over it would invalidate the iteration.
        for (Posted& p : posted_) (p.due <= now ? due : later).push_back(std::move(p));
        posted_.swap(later);
        // std::sort is not stable, so the order number settles equal due times: the closed event
        // stays ahead of the reward that Close posts after it.
        std::sort(due.begin(), due.end(),
                  [](const Posted& a, const Posted& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
        for (Posted& p : due) p.action();
    }

    // An ad shown at 10.0 with adSeconds 5 ends on the first frame at 15.0 or later.
    // countdownDone_ keeps this to once while the ad stays up waiting for Close.
    if (showing_ && !countdownDone_ && now - showStart_ >= config_.adSeconds) EndCountdown();
}

// ---- start-up --------------------------------------------------------------------------------

std::optional<AdError> AdNetwork::Initialize(std::function<void()> onComplete) {
    ++initializeCalls_;
    if (config_.startup == AdNetworkConfig::Answer::Fail) return AdError{10, "The ad network could not start."};
    if (config_.startup == AdNetworkConfig::Answer::Never) return std::nullopt;
    Post(config_.startupSeconds, [this, onComplete] {
        initialized_ = true;
        if (onComplete) onComplete();
    });
    return std::nullopt;
}

// ---- loads -----------------------------------------------------------------------------------

void AdNetwork::LoadAd(AdFormat format, std::string adUnitId, const AdRequest&, LoadCallback onLoaded) {
    ++loadRequests_[size_t(format)];
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded) {
        Post(0, [onLoaded] {
            if (onLoaded) onLoaded(nullptr, AdError{8, "Banner formats load into a banner view."});
        });
        return;
    }
    const AdNetworkConfig::LoadBehaviour behaviour = config_.load(format);
    if (behaviour.answer == AdNetworkConfig::Answer::Never) return;
    Post(behaviour.seconds, [this, format, unit = std::move(adUnitId), behaviour, onLoaded] {
        if (!onLoaded) return;
        if (behaviour.answer == AdNetworkConfig::Answer::Fail) {
            onLoaded(nullptr, behaviour.error);
            return;
        }
        // The ad exists only from the answer on, and the callback receives the owning pointer; if
        // it does not keep it, the ad is gone at once.
        auto ad = std::make_shared<FullscreenAd>(*this, format, unit);
        ads_.push_back(ad.get());
        onLoaded(std::move(ad), std::nullopt);
    });
}

std::shared_ptr<BannerView> AdNetwork::CreateBannerView(std::string adUnitId, AdFormat format, AdSize size,
                                                        AdPosition position) {
    // A format other than Mrec becomes Banner, fullscreen formats included.
    auto view = std::make_shared<BannerView>(*this, format == AdFormat::Mrec ? AdFormat::Mrec : AdFormat::Banner,
                                             std::move(adUnitId), size, position);
    views_.push_back(view.get());
    return view;
}

void AdNetwork::LoadIntoView(const std::shared_ptr<BannerView>& view) {
    ++loadRequests_[size_t(view->format())];
    const AdNetworkConfig::LoadBehaviour behaviour = config_.load(view->format());
    if (behaviour.answer == AdNetworkConfig::Answer::Never) return;
    const AdValue value{config_.paidValueMicros, config_.paidCurrencyCode};
    // The captured pointer keeps the view alive until the answer, so a view destroyed meanwhile is
    // recognised by its flag. The paid value is the one configured at the time of the request.
    Post(behaviour.seconds, [view, behaviour, value] {
        if (view->destroyed()) return;
        if (behaviour.answer == AdNetworkConfig::Answer::Fail) {
            view->OnBannerAdLoadFailed.Invoke(behaviour.error);
            return;
        }
        view->loaded_ = true;
        view->OnBannerAdLoaded.Invoke();
        view->OnAdPaid.Invoke(value);
    });
}

AdSize AdNetwork::AnchoredAdaptiveBannerSize(int widthDp) {
    const int width = std::max(1, widthDp);
    // Width 399 gives height 50, 400 gives 60 and 720 gives 90; 0 or less counts as width 1.
    return {width, width < 400 ? 50 : width < 720 ? 60 : 90};
}

std::optional<AdResponseInfo> AdNetwork::ResponseInfo() const {
    if (config_.responseInfoFails) return std::nullopt;
    return AdResponseInfo{config_.adapterClassName};
}

void AdNetwork::Forget(FullscreenAd* ad) { std::erase(ads_, ad); }
void AdNetwork::Forget(BannerView* view) { std::erase(views_, view); }

// ---- the ad on screen ----------------------------------------------------------------------------

std::optional<AdError> AdNetwork::BeginShow(const std::shared_ptr<FullscreenAd>& ad) {
    // This refusal and the next are returned directly and leave shown_ untouched. Later failures
    // return no error and arrive as a failed event instead.
    if (ad->destroyed_) return AdError{5, "The ad was destroyed."};
    if (config_.show == AdNetworkConfig::ShowOutcome::CallFails) return config_.showError;

    std::optional<AdError> failure;
    if (config_.show == AdNetworkConfig::ShowOutcome::FailsToShow) failure = config_.showError;
    else if (ad->shown_) failure = AdError{6, "The ad has already been shown."};
    else if (showing_) failure = AdError{7, "Another ad is on screen."};
    // Set after the check above and also for a failed attempt, so an ad gets one try: refused
    // because another is on screen, it gets error 6 the next time.
    ad->shown_ = true;
    if (failure) {
        Post(0, [ad, error = *failure] {
            if (!ad->destroyed_) ad->OnAdFullScreenContentFailed.Invoke(error);
        });
        return std::nullopt;
    }

    // Sharing ownership here keeps the ad alive on screen even if the game lets go of it.
    showing_ = ad;
    showStart_ = Now();
    countdownDone_ = false;
    ++shows_[size_t(ad->format_)];
    Post(0, [ad] {
        if (!ad->destroyed_) ad->OnAdFullScreenContentOpened.Invoke();
    });
    PostPaid(ad);
    return std::nullopt;
}

void AdNetwork::PostPaid(const std::shared_ptr<FullscreenAd>& ad) {
    Post(0, [ad, value = AdValue{config_.paidValueMicros, config_.paidCurrencyCode}] {
        if (!ad->destroyed_) ad->OnAdPaid.Invoke(value);
    });
}

AdFormat AdNetwork::showingFormat() const noexcept {
    return showing_ ? showing_->format_ : AdFormat::Interstitial;
}

double AdNetwork::SecondsLeft() const {
    if (!showing_ || countdownDone_) return 0;
    return std::max(0.0, config_.adSeconds - (Now() - showStart_));
}

void AdNetwork::EndCountdown() {
    countdownDone_ = true;
    std::shared_ptr<FullscreenAd> ad = showing_;
    if (ad->format_ == AdFormat::Rewarded && config_.rewardBeforeClose && ad->onReward_) ad->onReward_(AdReward{});
    // The reward callback runs inside this call and may itself close the ad or show another; the
    // local copy keeps the ad alive, and the comparison avoids closing a different one.
    if (config_.closesByItself && showing_ == ad) Close();
}

void AdNetwork::Close() {
    if (!showing_) return;
    std::shared_ptr<FullscreenAd> ad = std::move(showing_);
    showing_ = nullptr;
    // Must be read before countdownDone_ is cleared below. A rewarded ad closed after 3 of 5
    // seconds has it false and earns nothing.
    const bool earnedAfterClose = countdownDone_ && ad->format_ == AdFormat::Rewarded && !config_.rewardBeforeClose;
    countdownDone_ = false;
    Post(0, [ad] {
        if (!ad->destroyed_) ad->OnAdFullScreenContentClosed.Invoke();
    });
    if (earnedAfterClose)
        Post(0, [ad] {
            // Unlike the events, the reward does not depend on destroyed_, so an ad destroyed in
            // its closed handler still pays out while onReward_ is set.
            if (ad->onReward_) ad->onReward_(AdReward{});
        });
}

void AdNetwork::ClickShowingAd() {
    if (!showing_) return;
    Post(0, [ad = showing_] {
        if (!ad->destroyed_) ad->OnAdClicked.Invoke();
    });
}

}  // namespace engine
