// AdMobService: the game's one persistent advertising service. It sits in the boot scene with its
// consent component, gathers consent, starts the ad network, keeps at most one loaded interstitial
// and one loaded rewarded ad, shows them on request and loads the next after each show, and hands
// the boot scene over to build index 1. Every wait is real time, so it keeps working while the
// game is paused by a time scale of 0.
//
// Ads are only requested while the consent component allows it. A lifecycle guard keeps every ad
// operation away from the moments when the app is paused, unfocused or just resumed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/AdNetworkTypes.h"
#include "services/ads/AdTypes.h"

namespace engine {
class AdNetwork;
class BannerView;
class FullscreenAd;
class GameObject;
class World;
}  // namespace engine

namespace services {

class AdMobConsent;

// The number ShowRewarded gives each rewarded ad it put on screen (0: refused). The reward of that
// ad comes with the same number.
using RewardedShowId = uint64_t;

class AdMobService final : public engine::Behaviour {
public:
    // ---- configuration (set on the boot scene's object; defaults as a fresh component has) -------
    AdUnitSet androidIds;                        // the unit ids the service uses
    AdUnitSet iosIds;                            // another platform's ids; never read
    float interstitialCooldown = 45;             // s from an interstitial's close to the next show
    float initSafetyDelay = 0.25f;               // s between the steps of the start-up
    float bannerSceneDelay = 1.25f;              // s after a scene load before views are removed
    int maxRetryExponent = 6;                    // cap of the back-off exponent of failed loads
    float lifecycleUnsafeWindow = 1.5f;          // s after a pause or focus loss that count as busy
    float fullscreenCooldownAfterResume = 2.5f;  // s after a resume or focus gain without fullscreen ads
    float bannerCooldownAfterResume = 3;         // the same for banners
    float destroyDelayAfterPause = 2;            // s a postponed banner destroy waits

    // Read and reset by the hub's arrival handler; the service never changes it.
    ExitMiniGameType exitMiniGameType = ExitMiniGameType::None;

    // ---- events (raised at the start of a frame, on the main thread) ------------------------------
    engine::Event<> OnInterstitialShow;    // an interstitial opened on screen
    engine::Event<> OnInterstitialClosed;  // the user closed an interstitial
    engine::Event<> OnRewardedShow;        // a rewarded ad opened on screen
    engine::Event<> OnRewardedClick;       // the user tapped a rewarded ad
    engine::Event<> OnRewardedClosed;      // a rewarded ad was closed (with or without a reward)
    // The user earned the reward of the rewarded ad with this show number; once per reward the
    // network reports.
    engine::Event<RewardedShowId> OnUserEarnedReward;
    engine::Event<const PaidInfo&> OnAdPaid;  // the network reported revenue for any ad

    // The live service, or none.
    static AdMobService* Instance();
    const AdUnitSet& IDs() const noexcept { return androidIds; }

    // ---- start-up and lifecycle -----------------------------------------------------------------
    // Starts the start-up sequence unless it is running, ads are initialised or the service is
    // being destroyed.
    void BeginInitialize();
    // The device has a graphics device.
    bool IsGraphicsReady() const;
    // Busy from any pause or focus loss until 2 s after the last resume or focus gain, and for
    // lifecycleUnsafeWindow after each pause or focus loss.
    bool IsLifecycleBusy() const;
    // Not destroyed, not paused, focused, graphics device present.
    bool IsSdkInteractionAllowed() const;
    // IsSdkInteractionAllowed, not busy, and fullscreenCooldownAfterResume since the last resume.
    bool CanTouchFullscreenAds() const;
    // The same with bannerCooldownAfterResume.
    bool CanTouchBannerAds() const;
    // A fresh default request for every load.
    engine::AdRequest NewRequest() const { return {}; }
    // Calls `action` after the back-off delay of `retry` failed loads, unless the service is
    // destroyed by then. Nothing for an empty action.
    void Schedule(std::function<void()> action, int retry);
    // The back-off delay in seconds: 2 to the power min(retry, maxExponent), at most 64.
    static double RetryDelaySeconds(int retry, int maxExponent);
    // Revenue forwarding of a paid event: raises OnAdPaid with the adapter's name ("admob" without
    // response information), the revenue in currency units and the currency ("USD" when empty).
    // Then hands the record to the attribution (an error there is logged and dropped).
    void OnPaid(const std::string& format, const std::string& adUnitId,
                const std::optional<engine::AdResponseInfo>& responseInfo, const engine::AdValue& value);
    static PaidInfo MakePaidInfo(const std::string& format, const std::string& adUnitId,
                                 const std::optional<engine::AdResponseInfo>& responseInfo, const engine::AdValue& value);
    // The attribution half of OnPaid, also used by a view's paid event after the service is gone.
    static void ForwardRevenue(const PaidInfo& info);

    // ---- fullscreen ads ---------------------------------------------------------------------------
    // Loads one ad of the format, unless ads are not initialised, a load of the format is under way,
    // its unit id is blank or consent does not allow requests. A failed load is retried with the
    // back-off.
    void SafeLoadInterstitial();
    void SafeLoadRewarded();
    // Ads initialised, CanTouchFullscreenAds, no fullscreen ad on screen or on its way there, one
    // loaded that the network can show, and (interstitials) the cooldown since the last close over.
    bool CanShowInterstitial() const;
    bool CanShowRewarded() const;
    // Shows the loaded interstitial when allowed (one attempt per second) and sends "FullscreenAD".
    void ShowInterstitial();
    void TryShowInterstitialAd() { ShowInterstitial(); }
    // Shows the loaded rewarded ad when allowed and returns its show number; 0 (with a log line)
    // when it cannot be shown now. The reward comes later through OnUserEarnedReward.
    RewardedShowId ShowRewarded();
    void DestroyInterstitialInternal();
    void DestroyRewardedInternal();

    // ---- banner and medium rectangle ------------------------------------------------------------
    // Creates (once; a view keeps its first position), loads and shows the view, or queues the
    // show for bannerCooldownAfterResume while the lifecycle is unsafe. Nothing before ads are
    // initialised, for a blank unit id, or while a show of the same view runs.
    void ShowBanner(engine::AdPosition position);
    void ShowMREC(engine::AdPosition position);
    // Hides the view; it stays, and the next show loads it again.
    void HideBanner();
    void HideMREC();
    // Removes the view over three frames (detached at once), or, while the lifecycle is unsafe,
    // tries once more after destroyDelayAfterPause.
    void DestroyBanner();
    void DestroyMREC();
    // Replace any queued show (destroy) of the view by one after `delaySeconds`; the queued one
    // is dropped when the lifecycle is still unsafe by then.
    void QueueBannerShow(engine::AdPosition position, float delaySeconds);
    void QueueMrecShow(engine::AdPosition position, float delaySeconds);
    void QueueBannerDestroy(float delaySeconds);
    void QueueMrecDestroy(float delaySeconds);
    // The anchored adaptive banner size for the screen's safe-area width.
    static engine::AdSize GetAdaptiveSize();
    // Its width in density-independent pixels: the width divided by dpi/160 (by 1 for a density
    // of 0 or less), rounded half to even; 200 for 200 or less, for an infinite or NaN result.
    static int AdaptiveWidthDp(float safeAreaWidthPixels, float dpi);
    // Every scene load: both views are removed bannerSceneDelay after the last one.
    void OnSceneLoaded(int buildIndex);

    // ---- state, for tools and tests -------------------------------------------------------------
    bool isInitializing() const noexcept { return isInitializing_; }
    bool adsInitialized() const noexcept { return adsInitialized_; }
    bool isShowingFullscreenAd() const noexcept { return isShowingFullscreenAd_; }
    bool isDestroyed() const noexcept { return isDestroyed_; }
    bool lifecycleBusy() const noexcept { return lifecycleBusy_; }
    int retryInterstitial() const noexcept { return interstitial_.retry; }
    int retryRewarded() const noexcept { return rewarded_.retry; }
    bool isLoadingInterstitial() const noexcept { return interstitial_.loading; }
    bool isLoadingRewarded() const noexcept { return rewarded_.loading; }
    bool hasInterstitial() const noexcept { return interstitial_.ad != nullptr; }
    bool hasRewarded() const noexcept { return rewarded_.ad != nullptr; }
    double nextInterstitialTime() const noexcept { return nextInterstitialTime_; }
    const engine::BannerView* bannerView() const noexcept { return banner_.view.get(); }
    const engine::BannerView* mrecView() const noexcept { return mrec_.view.get(); }
    bool isBannerOperationInProgress() const noexcept { return banner_.operationInProgress; }
    bool isMrecOperationInProgress() const noexcept { return mrec_.operationInProgress; }

    // ---- engine callbacks -------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    // One fullscreen format: its loaded ad, consecutive failed loads and whether a load runs.
    struct FullscreenSlot {
        engine::AdFormat format;
        const char* label;  // "Interstitial" or "Rewarded", for the log lines
        std::shared_ptr<engine::FullscreenAd> ad;
        int retry = 0;
        bool loading = false;
    };

    // One view ad: its live view, whether a show sequence runs, and its routines (a new one of a
    // kind stops the running one).
    struct ViewSlot {
        engine::AdFormat format;
        const char* label;        // "Banner" or "MREC", for the log lines
        const char* createdLine;  // "[AdMob] BannerView created" or "[AdMob] MREC created"
        std::shared_ptr<engine::BannerView> view;
        bool operationInProgress = false;
        engine::RoutineHandle destroyRoutine;
        engine::RoutineHandle queuedShow;
        engine::RoutineHandle queuedDestroy;
    };

    double Now() const;
    engine::AdNetwork& Network() const;
    FullscreenSlot& Slot(engine::AdFormat format) { return format == engine::AdFormat::Rewarded ? rewarded_ : interstitial_; }
    const std::string& UnitId(const FullscreenSlot& slot) const;
    bool CanShow(const FullscreenSlot& slot) const;
    void Load(FullscreenSlot& slot);
    void OnLoaded(engine::AdFormat format, std::shared_ptr<engine::FullscreenAd> ad, std::optional<engine::AdError> error);
    void Subscribe(FullscreenSlot& slot, const std::shared_ptr<engine::FullscreenAd>& ad);
    void OnAdOpened(engine::AdFormat format);
    void OnAdGone(engine::AdFormat format, engine::FullscreenAd* ad, const engine::AdError* showError);
    void DestroyAd(FullscreenSlot& slot);
    void DeliverReward(RewardedShowId show);
    void MarkLifecycleLoss(double& lossTime, const char* line);
    void MarkLifecycleReturn(const char* line);
    void HandOverBootScene();

    ViewSlot& View(engine::AdFormat format) { return format == engine::AdFormat::Mrec ? mrec_ : banner_; }
    const std::string& UnitId(const ViewSlot& slot) const;
    void ShowView(ViewSlot& slot, engine::AdPosition position);
    void HideView(ViewSlot& slot);
    void DestroyView(ViewSlot& slot);
    void QueueViewShow(ViewSlot& slot, engine::AdPosition position, float delaySeconds);
    void QueueViewDestroy(ViewSlot& slot, float delaySeconds);
    bool ViewDestroyUnsafe() const;
    void RegisterViewEvents(const ViewSlot& slot, const std::shared_ptr<engine::BannerView>& view);
    void DestroyViewsAtShutdown();
    engine::Routine ShowSequence(engine::AdFormat format, engine::AdPosition position);
    engine::Routine DestroySequence(engine::AdFormat format);
    engine::Routine QueuedShow(engine::AdFormat format, engine::AdPosition position, float delaySeconds);
    engine::Routine QueuedDestroy(engine::AdFormat format, float delaySeconds);
    engine::Routine SceneLoadHandling();

    engine::Routine InitializeSequence();
    engine::Routine InvokeDelayed(std::function<void()> action, double delaySeconds);
    engine::Routine ClearBusyAfterResume();
    engine::Routine DeliverRewardWhenGraphicsReturn(RewardedShowId show);

    engine::Ref<AdMobConsent> consentController_;
    FullscreenSlot interstitial_{engine::AdFormat::Interstitial, "Interstitial", nullptr, 0, false};
    FullscreenSlot rewarded_{engine::AdFormat::Rewarded, "Rewarded", nullptr, 0, false};
    double nextInterstitialTime_ = 0;
    double lastInterstitialAttemptTime_ = -999;
    double lastPauseTime_ = -999;
    double lastFocusLostTime_ = -999;
    double lastResumeTime_ = 0;
    bool isInitializing_ = false;
    bool adsInitialized_ = false;
    bool appHasFocus_ = true;
    bool appPaused_ = false;
    bool isDestroyed_ = false;
    bool isDuplicate_ = false;
    bool isShowingFullscreenAd_ = false;
    // A show was asked of the network and its opened (or failed) answer has not come yet.
    bool fullscreenShowPending_ = false;
    bool lifecycleBusy_ = false;
    RewardedShowId lastRewardedShow_ = 0;
    ViewSlot banner_{engine::AdFormat::Banner, "Banner", "[AdMob] BannerView created", nullptr, false, {}, {}, {}};
    ViewSlot mrec_{engine::AdFormat::Mrec, "MREC", "[AdMob] MREC created", nullptr, false, {}, {}, {}};
    engine::RoutineHandle sceneLoadRoutine_;
    engine::EventConnection sceneLoadedConnection_ = 0;
    engine::RoutineHandle initRoutine_;
    engine::RoutineHandle busyRoutine_;
};

// The boot scene's ad object: "AdMobService" with the consent component and the service, using
// `unitIds`.
engine::GameObject* BuildAdServiceObject(engine::World& world, const AdUnitSet& unitIds);

}  // namespace services
