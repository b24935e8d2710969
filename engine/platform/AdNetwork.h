// The ad network of the phone, answered locally: start-up with a completion callback, the consent
// component, per-format loads of fullscreen ads, banner views, and the ad on screen. No network
// traffic happens; every answer follows the configuration (AdNetworkConfig) after its delay in
// real time and is delivered at the start of a frame, on the main thread, like the network's own
// main-thread event delivery.
//
// A shown fullscreen ad is an overlay that counts down adSeconds; a rewarded ad earns its reward
// when the countdown ends. Headless it closes by itself; the desktop front end draws it (seconds
// left, a close button) and calls Close().
//
// It is a facility of the world: World::GetSystem<AdNetwork>() makes it with the default
// configuration (everything fills).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/platform/AdConsent.h"
#include "engine/platform/AdNetworkConfig.h"
#include "engine/platform/AdNetworkTypes.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/FullscreenAd.h"

namespace engine {

class AdNetwork final : public WorldSystem {
public:
    // Answers are delivered right after input has applied.
    static constexpr int ORDER = -900'000;

    using LoadCallback = std::function<void(std::shared_ptr<FullscreenAd>, std::optional<AdError>)>;

    explicit AdNetwork(World& world);
    ~AdNetwork() override;
    int Order() const override { return ORDER; }
    void OnFrameBegin() override;

    // ---- behaviour ---------------------------------------------------------------------------
    AdNetworkConfig& config() noexcept { return config_; }
    const AdNetworkConfig& config() const noexcept { return config_; }
    // Replaces the configuration and sets the consent component to its start state.
    void SetConfig(const AdNetworkConfig& config);

    // ---- start-up ------------------------------------------------------------------------------
    // Starts the network; onComplete follows after startupSeconds (never with Answer::Never). With
    // Answer::Fail the call returns an error and nothing follows.
    std::optional<AdError> Initialize(std::function<void()> onComplete);
    bool initialized() const noexcept { return initialized_; }
    int initializeCalls() const noexcept { return initializeCalls_; }
    // The game asks for its ad events on the main thread; this network delivers every answer at the
    // start of a frame either way, so the setting is only recorded.
    void SetRaiseAdEventsOnMainThread(bool value) { raiseAdEventsOnMainThread_ = value; }
    bool raiseAdEventsOnMainThread() const noexcept { return raiseAdEventsOnMainThread_; }

    AdConsent& consent() noexcept { return consent_; }

    // ---- fullscreen ads ----------------------------------------------------------------------------
    // Loads an interstitial or a rewarded ad for the unit id; onLoaded gets the ad (and no error)
    // or an error (and no ad) after the format's load time, or never. A banner format gets an
    // error on the next frame.
    void LoadAd(AdFormat format, std::string adUnitId, const AdRequest& request, LoadCallback onLoaded);
    // Loads asked for so far, per format (fullscreen loads and banner-view loads).
    int loadRequests(AdFormat format) const noexcept { return loadRequests_[size_t(format)]; }

    // ---- banner views --------------------------------------------------------------------------------
    std::shared_ptr<BannerView> CreateBannerView(std::string adUnitId, AdFormat format, AdSize size,
                                                 AdPosition position);
    // The anchored adaptive banner size at a width in density-independent pixels (at least 1).
    static AdSize AnchoredAdaptiveBannerSize(int widthDp);
    static AdSize MediumRectangleSize() { return {300, 250}; }

    // The live banner and medium-rectangle views (the desktop draws the visible ones).
    const std::vector<BannerView*>& views() const noexcept { return views_; }

    // ---- device --------------------------------------------------------------------------------------
    bool graphicsDevicePresent() const noexcept { return config_.graphicsDevicePresent; }
    void SetGraphicsDevicePresent(bool present) { config_.graphicsDevicePresent = present; }

    // ---- the fullscreen ad on screen (for the overlay) ------------------------------------------------
    bool IsAdShowing() const noexcept { return showing_ != nullptr; }
    // The format of the ad on screen (Interstitial when none).
    AdFormat showingFormat() const noexcept;
    // Seconds of the countdown left (0 when none is showing or it has ended).
    double SecondsLeft() const;
    // The countdown has ended (a rewarded ad on screen has earned its reward).
    bool countdownDone() const noexcept { return countdownDone_; }
    // The close button: the ad goes away; a rewarded ad closed before its countdown ended earns
    // nothing. Nothing when no ad is showing.
    void Close();
    // A tap on the ad on screen.
    void ClickShowingAd();
    // Fullscreen ads put on screen so far, per format.
    int shows(AdFormat format) const noexcept { return shows_[size_t(format)]; }

    // ---- engine internals (used by the ads, views and the consent component) ---------------------
    // Runs `action` at the start of the first frame at least `delaySeconds` of real time from now
    // (a delay of 0: the next frame). Actions posted while answers are delivered wait for the next
    // frame.
    void Post(double delaySeconds, std::function<void()> action);
    std::optional<AdError> BeginShow(const std::shared_ptr<FullscreenAd>& ad);
    std::optional<AdResponseInfo> ResponseInfo() const;
    void LoadIntoView(const std::shared_ptr<BannerView>& view);
    void Forget(FullscreenAd* ad);
    void Forget(BannerView* view);

private:
    struct Posted {
        double due;
        uint64_t order;
        std::function<void()> action;
    };

    double Now() const;
    void EndCountdown();
    void PostPaid(const std::shared_ptr<FullscreenAd>& ad);

    AdNetworkConfig config_;
    AdConsent consent_;
    std::vector<Posted> posted_;
    uint64_t nextOrder_ = 0;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    bool raiseAdEventsOnMainThread_ = false;
    std::array<int, AD_FORMAT_COUNT> loadRequests_{};
    std::array<int, AD_FORMAT_COUNT> shows_{};
    std::vector<FullscreenAd*> ads_;     // live ads, told when the network goes
    std::vector<BannerView*> views_;     // live views, likewise

    std::shared_ptr<FullscreenAd> showing_;
    double showStart_ = 0;
    bool countdownDone_ = false;
};

}  // namespace engine
