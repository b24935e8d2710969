/*
 * Runs the game's interstitial and rewarded ads, one slot per format, from start-up to shutdown.
 * Start-up gathers consent, starts the network and requests the first ads; after that each slot
 * goes round a loop of load, show, destroy and load again, with growing delays after failed loads.
 * Pause, focus and graphics state, together with cooldowns, decide when an ad may be shown. The
 * network answers through callbacks that find the service through a reference, so a late answer
 * meets either the living service or nothing. Results go out as events, and payments also to
 * revenue logging.
 */
#include "services/ads/AdMobService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "foundation/kit/SceneIndex.h"
#include "services/ads/AdAnalytics.h"
#include "services/ads/AdMobConsent.h"
#include "services/telemetry/AppsFlyerAdAndIAPCallbacks.h"

namespace services {
namespace {

using engine::Log;

// The kept service. Awake claims it, and OnDestroy clears it only while it still points to the
// object being destroyed.
engine::Ref<AdMobService> g_instance;

// Each start-up step waits at most this long for the consent or the network to answer.
constexpr double STARTUP_STEP_LIMIT_SECONDS = 10;
// The lifecycle stays busy this long after the last resume or focus gain.
constexpr double BUSY_AFTER_RESUME_SECONDS = 2;
// A closed or failed fullscreen ad is followed by the next load after this long.
constexpr double RELOAD_AFTER_SHOW_SECONDS = 0.75;
// Interstitial show attempts are at least this far apart.
constexpr double INTERSTITIAL_ATTEMPT_SPACING_SECONDS = 1;
// A reward earned without a graphics device waits at most this long for it to return.
constexpr double REWARD_GRAPHICS_WAIT_SECONDS = 5;
// Upper bound of a retry wait whatever maxRetryExponent says; 64 s is reached at exponent 6.
constexpr double MAX_RETRY_DELAY_SECONDS = 64;

}  // namespace

AdMobService* AdMobService::Instance() { return g_instance.Get(); }

// Real time, so cooldowns and limits keep running while the game's own time is slowed or stopped.
double AdMobService::Now() const { return Time().realtimeSinceStartup; }

engine::AdNetwork& AdMobService::Network() const { return world().GetSystem<engine::AdNetwork>(); }

const std::string& AdMobService::UnitId(const FullscreenSlot& slot) const {
    return slot.format == engine::AdFormat::Rewarded ? androidIds.rewarded : androidIds.interstitial;
}

// ---- creation and shutdown ---------------------------------------------------------------------

void AdMobService::Awake() {
    // The mark is needed beyond this call: Start, OnDestroy and the pause and focus handlers
    // return on it, so a second copy neither starts the network nor clears the kept instance.
    isDuplicate_ = !engine::ClaimPersistentInstance(g_instance, this);
    if (isDuplicate_) return;
    consentController_ = GetComponent<AdMobConsent>();
    // Holds a reference instead of `this`, so a scene load reported after the service is gone
    // finds null.
    sceneLoadedConnection_ = world().sceneLoaded().Subscribe([self = engine::Ref<AdMobService>(this)](int index) {
        if (AdMobService* service = self.Get()) service->OnSceneLoaded(index);
    });
    // The creation counts as a resume: no fullscreen ad for the first seconds.
    lastResumeTime_ = Now();
}

void AdMobService::Start() {
    if (isDuplicate_) return;
    // Touches are always multi-touch here; the network is asked for main-thread events.
    Network().SetRaiseAdEventsOnMainThread(true);
    BeginInitialize();
}

// The destroyed mark is set first: whatever still arrives during the teardown checks it and stops.
// The coroutines end before the ads are destroyed, so no delayed load can fill a slot again.
void AdMobService::OnDestroy() {
    if (isDuplicate_) return;
    isDestroyed_ = true;
    world().sceneLoaded().Unsubscribe(sceneLoadedConnection_);
    StopAllCoroutines();
    DestroyAd(interstitial_);
    DestroyAd(rewarded_);
    DestroyViewsAtShutdown();
    if (g_instance.Get() == this) g_instance.Reset();
}

// ---- start-up ----------------------------------------------------------------------------------

void AdMobService::BeginInitialize() {
    // One start-up at a time, and none after a success. An attempt that ended without ads leaves
    // both marks clear, so another call starts over.
    if (isInitializing_ || adsInitialized_ || isDestroyed_ || isDuplicate_) return;
    StopCoroutine(initRoutine_);
    initRoutine_ = StartCoroutine(InitializeSequence());
}

// The order matters: consent comes before the network is started, and the network before the first
// loads. Each early exit clears isInitializing_ and skips both the loads and HandOverBootScene.
engine::Routine AdMobService::InitializeSequence() {
    isInitializing_ = true;
    co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(initSafetyDelay);

    AdMobConsent* consent = consentController_.Get();
    if (!consent) {
        Log::Error("[AdMob] Consent controller is missing.", this);
        isInitializing_ = false;
        co_return;
    }

    struct Answer {
        std::string error;
        bool finished = false;
    };
    // Shared with the callback, which may answer after the limit below, when this routine has
    // moved on.
    auto consentAnswer = std::make_shared<Answer>();
    consent->GatherConsent([consentAnswer](std::optional<std::string> error) {
        consentAnswer->error = error.value_or("");
        consentAnswer->finished = true;
    });
    // The callback may already have run inside GatherConsent, when ads were allowed from the
    // start; the loop then ends without waiting a frame. Otherwise the gathering's own limit, 5 s
    // by default, normally ends it before these 10 s.
    double since = Now();
    while (!consentAnswer->finished && Now() - since < STARTUP_STEP_LIMIT_SECONDS) co_await engine::NextFrame();
    // An error does not end the start-up. Whether ads may be requested is asked separately below,
    // and that answer counts.
    if (!consentAnswer->error.empty()) Log::Warning("[AdMob][UMP] " + consentAnswer->error, this);

    // A form still on screen waits for the player's answer, however long it takes: the game goes on
    // behind it, and the answer decides whether this run shows ads.
    while ((consent = consentController_.Get()) && consent->IsFormShowing()) co_await engine::NextFrame();

    // Without consent the network is not started and nothing is requested.
    consent = consentController_.Get();
    if (!consent || !consent->CanRequestAds()) {
        Log::Warning("[AdMob][UMP] Consent does not allow ad requests. Ads disabled for now.", this);
        isInitializing_ = false;
        co_return;
    }

    auto started = std::make_shared<bool>(false);
    // Two ways to answer: an error returned at once ends the start-up, while success is reported
    // later through the callback. The flag is shared because that report may come after the wait
    // is over.
    if (std::optional<engine::AdError> error = Network().Initialize([started] { *started = true; })) {
        Log::Error("[AdMob] Initialize failed: " + error->ToString(), this);
        isInitializing_ = false;
        co_return;
    }
    // Restarts the clock, so the network gets its own 10 s whatever the consent step used.
    since = Now();
    while (!*started && Now() - since < STARTUP_STEP_LIMIT_SECONDS) co_await engine::NextFrame();

    // A completion that comes after the limit changes nothing: this run stays without ads.
    isInitializing_ = false;
    // Opens the gate for the rest of the class: Load and CanShow refuse while this is false.
    adsInitialized_ = *started;
    if (!adsInitialized_) {
        Log::Warning("[AdMob] Initialize timeout. Ads disabled for now.", this);
        co_return;
    }
    Log::Info("[AdMob] Initialized", this);
    co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(initSafetyDelay);

    // Both requests go out without waiting for each other; the answers arrive in OnLoaded.
    SafeLoadInterstitial();
    SafeLoadRewarded();
    co_await engine::WaitForSecondsRealtime(initSafetyDelay);
    HandOverBootScene();
}

// The boot scene's own loader normally has moved on to build index 1 long before; loading it again
// from a later scene would restart that scene, so it is loaded only while the boot scene is still
// active and no other load is on its way.
void AdMobService::HandOverBootScene() {
    if (isDestroyed_) return;
    if (world().activeSceneIndex() != scenes::ToInt(scenes::SceneIndex::Boot) || world().sceneLoadPending()) {
        Log::Info("[AdMob] The boot scene was already left; build index 1 is not loaded again.", this);
        return;
    }
    world().LoadScene(scenes::ToInt(scenes::SceneIndex::Start));
}

// ---- lifecycle guard ---------------------------------------------------------------------------

void AdMobService::OnApplicationPause(bool paused) {
    if (isDuplicate_) return;
    appPaused_ = paused;
    if (paused)
        MarkLifecycleLoss(lastPauseTime_, "[AdMob] App paused - ad operations suspended.");
    else
        MarkLifecycleReturn("[AdMob] App resumed.");
}

void AdMobService::OnApplicationFocus(bool focused) {
    if (isDuplicate_) return;
    appHasFocus_ = focused;
    if (!focused)
        MarkLifecycleLoss(lastFocusLostTime_, "[AdMob] App lost focus.");
    else
        MarkLifecycleReturn("[AdMob] App regained focus.");
}

// The reference picks which moment is stamped, the last pause or the last focus loss.
// IsLifecycleBusy measures its window from both.
void AdMobService::MarkLifecycleLoss(double& lossTime, const char* line) {
    lifecycleBusy_ = true;
    lossTime = Now();
    Log::Info(line, this);
}

// A resume or focus gain: the busy mark clears 2 s after the last one.
void AdMobService::MarkLifecycleReturn(const char* line) {
    lastResumeTime_ = Now();
    // A return often brings a resume and a focus gain close together. The earlier timer is
    // dropped, so returns at 10.0 and 10.5 clear the mark at 12.5 and not at 12.0.
    StopCoroutine(busyRoutine_);
    busyRoutine_ = StartCoroutine(ClearBusyAfterResume());
    Log::Info(line, this);
}

engine::Routine AdMobService::ClearBusyAfterResume() {
    co_await engine::WaitForSecondsRealtime(BUSY_AFTER_RESUME_SECONDS);
    lifecycleBusy_ = false;
}

bool AdMobService::IsGraphicsReady() const { return Network().graphicsDevicePresent(); }

// Busy while the mark is set, and also for lifecycleUnsafeWindow seconds after the last pause or
// focus loss, even if the mark has been cleared by then.
bool AdMobService::IsLifecycleBusy() const {
    const double now = Now();
    return lifecycleBusy_ || now - lastPauseTime_ < lifecycleUnsafeWindow || now - lastFocusLostTime_ < lifecycleUnsafeWindow;
}

bool AdMobService::IsSdkInteractionAllowed() const {
    return !isDestroyed_ && !appPaused_ && appHasFocus_ && IsGraphicsReady();
}

// The cooldown counts from the last resume. With 5 s, for instance, a resume at 100 blocks shows
// until 105; a cooldown under 2 s would add nothing, since the busy mark lasts that long. After
// creation no busy mark is set, so there the cooldown works alone.
bool AdMobService::CanTouchFullscreenAds() const {
    return IsSdkInteractionAllowed() && !IsLifecycleBusy() && Now() - lastResumeTime_ >= fullscreenCooldownAfterResume;
}

bool AdMobService::CanTouchBannerAds() const {
    return IsSdkInteractionAllowed() && !IsLifecycleBusy() && Now() - lastResumeTime_ >= bannerCooldownAfterResume;
}

// ---- retries and revenue -----------------------------------------------------------------------

double AdMobService::RetryDelaySeconds(int retry, int maxExponent) {
    // Doubles with each failure: retry 1 waits 2 s, retry 3 waits 8 s. With maxExponent 4, retry 9
    // still waits 16 s. A negative maxExponent counts as 0 and gives 1 s.
    const int exponent = std::clamp(retry, 0, std::max(0, maxExponent));
    return std::min(std::ldexp(1.0, exponent), MAX_RETRY_DELAY_SECONDS);
}

// The wait is a coroutine of this component, so OnDestroy cancels it. That is why the scheduled
// actions may capture `this`.
void AdMobService::Schedule(std::function<void()> action, int retry) {
    if (!action || isDestroyed_) return;
    StartCoroutine(InvokeDelayed(std::move(action), RetryDelaySeconds(retry, maxRetryExponent)));
}

engine::Routine AdMobService::InvokeDelayed(std::function<void()> action, double delaySeconds) {
    co_await engine::WaitForSecondsRealtime(delaySeconds);
    if (!isDestroyed_ && action) action();
}

// Fills the gaps in what the network reports: "admob" when no mediation adapter is named, "USD"
// when the currency is empty.
PaidInfo AdMobService::MakePaidInfo(const std::string& format, const std::string& adUnitId,
                                    const std::optional<engine::AdResponseInfo>& responseInfo, const engine::AdValue& value) {
    PaidInfo info;
    info.Format = format;
    info.AdUnitId = adUnitId;
    info.Network = responseInfo && !responseInfo->mediationAdapterClassName.empty()
                       ? responseInfo->mediationAdapterClassName
                       : "admob";
    info.Currency = value.currencyCode.empty() ? "USD" : value.currencyCode;
    // Micros are millionths of the currency unit: 12500 becomes 0.0125.
    info.Revenue = double(value.valueMicros) / 1'000'000.0;
    return info;
}

void AdMobService::OnPaid(const std::string& format, const std::string& adUnitId,
                          const std::optional<engine::AdResponseInfo>& responseInfo, const engine::AdValue& value) {
    const PaidInfo info = MakePaidInfo(format, adUnitId, responseInfo, value);
    // Subscribers hear of the payment before it is logged.
    if (!OnAdPaid.Empty()) OnAdPaid.Invoke(info);
    ForwardRevenue(info);
}

// An exception from the logging is caught here, so that it does not climb back into the ad's
// payment callback.
void AdMobService::ForwardRevenue(const PaidInfo& info) {
    try {
        AppsFlyerAdAndIAPCallbacks::LogAdRevenue(info.Network, info.AdUnitId, info.Format, info.Currency, info.Revenue);
    } catch (const std::exception& e) {
        Log::Error(std::string("[AdMob] Revenue logging failed: ") + e.what());
    }
}

// ---- loads -------------------------------------------------------------------------------------

void AdMobService::SafeLoadInterstitial() { Load(interstitial_); }
void AdMobService::SafeLoadRewarded() { Load(rewarded_); }

// Requests one ad for the slot, unless one is already on its way, the network is not started or
// the unit id is blank. Consent is asked again at each load, because it can be reset while the
// game runs. A refused load schedules no retry; the slot waits for the next call.
void AdMobService::Load(FullscreenSlot& slot) {
    if (!adsInitialized_ || isDestroyed_ || slot.loading || IsBlankAdUnitId(UnitId(slot))) return;
    AdMobConsent* consent = consentController_.Get();
    if (!consent || !consent->CanRequestAds()) {
        Log::Info(std::string("[AdMob] ") + slot.label + " not requested: consent does not allow ad requests.", this);
        return;
    }
    // Set before the request: OnLoaded clears it, and if the answer came within the call, setting
    // it afterwards would block the slot for good.
    slot.loading = true;
    engine::Ref<AdMobService> self(this);
    const engine::AdFormat format = slot.format;
    Network().LoadAd(format, UnitId(slot), NewRequest(),
                     [self, format](std::shared_ptr<engine::FullscreenAd> ad, std::optional<engine::AdError> error) {
                         // An ad that arrives after the service is gone has no owner left, so it
                         // is destroyed on the spot.
                         if (AdMobService* service = self.Get()) {
                             service->OnLoaded(format, std::move(ad), std::move(error));
                         } else if (ad) {
                             (void)ad->Destroy();
                         }
                     });
}

void AdMobService::OnLoaded(engine::AdFormat format, std::shared_ptr<engine::FullscreenAd> ad,
                            std::optional<engine::AdError> error) {
    FullscreenSlot& slot = Slot(format);
    slot.loading = false;
    if (isDestroyed_) {
        if (ad) (void)ad->Destroy();
        return;
    }
    if (ad && !error) {
        // The old ad goes before the new one takes its place, so a slot holds one ad at most. The
        // retry count starts again from zero.
        DestroyAd(slot);
        slot.ad = ad;
        slot.retry = 0;
        Subscribe(slot, ad);
        Log::Info(std::string("[AdMob] ") + slot.label + " loaded", this);
        return;
    }
    Log::Warning(std::string("[AdMob] ") + slot.label + " failed to load: " + (error ? error->ToString() : ""), this);
    // Counted before scheduling, so the first failure waits 2 s, the second 4 s and so on up to
    // the cap. Load checks its conditions afresh when the wait is over.
    ++slot.retry;
    Schedule([this, format] { Load(Slot(format)); }, slot.retry);
}

// The slot is emptied before Destroy is called, so an event raised during the destruction no
// longer finds this ad in it. A failed destroy is logged and the ad dropped all the same.
void AdMobService::DestroyAd(FullscreenSlot& slot) {
    if (!slot.ad) return;
    std::shared_ptr<engine::FullscreenAd> ad = std::move(slot.ad);
    slot.ad = nullptr;
    if (std::optional<engine::AdError> error = ad->Destroy())
        Log::Error(std::string("[AdMob] ") + slot.label + " destroy failed: " + error->ToString(), this);
}

void AdMobService::DestroyInterstitialInternal() { DestroyAd(interstitial_); }
void AdMobService::DestroyRewardedInternal() { DestroyAd(rewarded_); }

// ---- events of a loaded ad ---------------------------------------------------------------------

// Every callback is bound to its own ad: one that was replaced never clears the newer one.
void AdMobService::Subscribe(FullscreenSlot& slot, const std::shared_ptr<engine::FullscreenAd>& ad) {
    engine::Ref<AdMobService> self(this);
    const engine::AdFormat format = slot.format;
    // A plain pointer, because a shared one inside a callback stored on the ad would make the ad
    // keep itself alive. OnAdGone compares it with the slot's ad to see which one the event is
    // about.
    engine::FullscreenAd* key = ad.get();
    ad->OnAdFullScreenContentOpened.Subscribe([self, format] {
        if (AdMobService* s = self.Get()) s->OnAdOpened(format);
    });
    ad->OnAdFullScreenContentClosed.Subscribe([self, format, key] {
        if (AdMobService* s = self.Get()) s->OnAdGone(format, key, nullptr);
    });
    ad->OnAdFullScreenContentFailed.Subscribe([self, format, key](const engine::AdError& error) {
        if (AdMobService* s = self.Get()) s->OnAdGone(format, key, &error);
    });
    // Weak for the same reason: the payment callback needs the ad's response info but must not
    // hold the ad. A payment whose ad is already gone is dropped.
    std::weak_ptr<engine::FullscreenAd> weak = ad;
    ad->OnAdPaid.Subscribe([self, format, weak](const engine::AdValue& value) {
        AdMobService* s = self.Get();
        std::shared_ptr<engine::FullscreenAd> paidAd = weak.lock();
        if (!s || s->isDestroyed_ || !paidAd) return;
        const bool rewarded = format == engine::AdFormat::Rewarded;
        s->OnPaid(rewarded ? "rewarded" : "interstitial", rewarded ? s->androidIds.rewarded : s->androidIds.interstitial,
                  paidAd->GetResponseInfo(), value);
    });
    if (format == engine::AdFormat::Rewarded)
        ad->OnAdClicked.Subscribe([self] {
            if (AdMobService* s = self.Get()) s->OnRewardedClick.Invoke();
        });
}

void AdMobService::OnAdOpened(engine::AdFormat format) {
    // The pending mark covers the time between a successful Show and this event. From here the
    // showing mark takes over and blocks further shows until OnAdGone.
    fullscreenShowPending_ = false;
    isShowingFullscreenAd_ = true;
    if (format == engine::AdFormat::Rewarded)
        OnRewardedShow.Invoke();
    else
        OnInterstitialShow.Invoke();
}

// Closed (showError null) or failed to show: the ad is forgotten and destroyed, and the next one
// loads a little later. Only a closed interstitial starts the cooldown and raises its event.
void AdMobService::OnAdGone(engine::AdFormat format, engine::FullscreenAd* ad, const engine::AdError* showError) {
    FullscreenSlot& slot = Slot(format);
    const bool rewarded = format == engine::AdFormat::Rewarded;
    if (showError)
        Log::Error(std::string("[AdMob] ") + slot.label + " show failed: " + showError->ToString(), this);
    else
        Log::Info(std::string("[AdMob] ") + slot.label + " closed", this);
    // Both marks are cleared, since a failure can come before the ad has opened as well as after.
    fullscreenShowPending_ = false;
    isShowingFullscreenAd_ = false;
    if (!showError && !rewarded) nextInterstitialTime_ = Now() + interstitialCooldown;

    // The ad that raised the event goes; the kept one is forgotten only when it is that ad.
    std::shared_ptr<engine::FullscreenAd> keepAlive;
    // Takes over the slot's share until the end of the function: `ad` is used again just below,
    // and the slot may have held the last share. If a newer ad is in the slot, it stays untouched.
    if (slot.ad.get() == ad) keepAlive = std::exchange(slot.ad, nullptr);
    if (std::optional<engine::AdError> error = ad->Destroy())
        Log::Error(std::string("[AdMob] ") + slot.label + " destroy failed: " + error->ToString(), this);

    // Handlers run after the slot was emptied, so one that asks at once whether this format can be
    // shown again gets no, unless a newer ad is already there.
    if (!showError) {
        if (rewarded)
            OnRewardedClosed.Invoke();
        else
            OnInterstitialClosed.Invoke();
    }
    StartCoroutine(InvokeDelayed([this, format] { Load(Slot(format)); }, RELOAD_AFTER_SHOW_SECONDS));
}

// ---- shows -------------------------------------------------------------------------------------

bool AdMobService::CanShow(const FullscreenSlot& slot) const {
    // The showing and pending marks are shared by both formats, so an interstitial on screen also
    // blocks a rewarded ad and the other way round. The slot is tested for null before its ad is
    // asked.
    return adsInitialized_ && CanTouchFullscreenAds() && !isShowingFullscreenAd_ && !fullscreenShowPending_ && slot.ad &&
           slot.ad->CanShowAd();
}

// Interstitials also wait out the cooldown set when the last one closed; rewarded ads have no such
// wait.
bool AdMobService::CanShowInterstitial() const { return CanShow(interstitial_) && Now() >= nextInterstitialTime_; }

bool AdMobService::CanShowRewarded() const { return CanShow(rewarded_); }

void AdMobService::ShowInterstitial() {
    if (!CanShowInterstitial()) {
        Log::Info("[AdMob] Interstitial cannot be shown now.", this);
        return;
    }
    if (Now() - lastInterstitialAttemptTime_ < INTERSTITIAL_ATTEMPT_SPACING_SECONDS) {
        Log::Info("[AdMob] Interstitial blocked by anti-double-tap cooldown.", this);
        return;
    }
    // Stamped before the show, so a failed attempt counts towards the spacing as well.
    lastInterstitialAttemptTime_ = Now();
    // An error returned here means the show did not start: the ad is replaced at once, and neither
    // the pending mark nor the cooldown is set.
    if (std::optional<engine::AdError> error = interstitial_.ad->Show()) {
        Log::Error("[AdMob] Interstitial show failed: " + error->ToString(), this);
        DestroyInterstitialInternal();
        SafeLoadInterstitial();
        return;
    }
    fullscreenShowPending_ = true;
    // Sent only after the show went through, so nothing on the analytics side can touch the ad.
    SendAdAnalytics("FullscreenAD");
}

// Returns the id of this show, or 0 when none was started. The same id comes back with
// OnUserEarnedReward, so the caller can match a reward to its request.
RewardedShowId AdMobService::ShowRewarded() {
    if (!CanShowRewarded()) {
        Log::Info("[AdMob] Rewarded cannot be shown now.", this);
        return 0;
    }
    // The number is used up even if the show fails: after show 4, a failing call takes 5 but
    // returns 0, and the next gets 6. The callback keeps its own id, so a late reward still names
    // the right show.
    const RewardedShowId show = ++lastRewardedShow_;
    engine::Ref<AdMobService> self(this);
    std::optional<engine::AdError> error = rewarded_.ad->Show([self, show](const engine::AdReward&) {
        if (AdMobService* s = self.Get()) s->DeliverReward(show);
    });
    if (error) {
        Log::Error("[AdMob] Rewarded show failed: " + error->ToString(), this);
        DestroyRewardedInternal();
        SafeLoadRewarded();
        return 0;
    }
    fullscreenShowPending_ = true;
    return show;
}

// Raises the reward at once when the graphics device is there; otherwise a coroutine waits for it.
void AdMobService::DeliverReward(RewardedShowId show) {
    if (isDestroyed_) return;
    if (IsGraphicsReady()) {
        OnUserEarnedReward.Invoke(show);
        return;
    }
    StartCoroutine(DeliverRewardWhenGraphicsReturn(show));
}

engine::Routine AdMobService::DeliverRewardWhenGraphicsReturn(RewardedShowId show) {
    const double since = Now();
    // Ends when the device is back or after 5 s. The reward is raised in both cases, so a device
    // that stays away delays it but does not lose it; only the destruction of the service drops
    // it.
    while (!IsGraphicsReady() && Now() - since < REWARD_GRAPHICS_WAIT_SECONDS) {
        co_await engine::NextFrame();
        if (isDestroyed_) co_return;
    }
    if (!isDestroyed_) OnUserEarnedReward.Invoke(show);
}

// ---- the boot scene's object -------------------------------------------------------------------

engine::GameObject* BuildAdServiceObject(engine::World& world, const AdUnitSet& unitIds) {
    // The builder runs within this call, which returns the finished object, so capturing the ids
    // by reference is enough.
    return world.Instantiate([&unitIds](engine::World& w) {
        engine::GameObject* go = w.CreateGameObject("AdMobService");
        // Added before the service, whose Awake looks for it on the same object. Without it the
        // start-up ends with an error and no ads are requested.
        go->AddComponent<AdMobConsent>();
        go->AddComponent<AdMobService>()->androidIds = unitIds;
        return go;
    });
}

}  // namespace services
