// The ad service's view ads: the banner, sized to the safe area's width, and the medium rectangle.
// Every operation respects the lifecycle guard: what may not happen now is queued once or dropped.
// After every scene load both views are removed; the service never places one by itself.
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/BannerView.h"
#include "engine/camera/Screen.h"
#include "services/ads/AdMobConsent.h"
#include "services/ads/AdMobService.h"

namespace services {
namespace {

using engine::Log;

// A show sequence waits this long after its first frame before it touches the network.
constexpr double SHOW_SEQUENCE_DELAY_SECONDS = 0.15;
constexpr int MIN_ADAPTIVE_WIDTH_DP = 200;
constexpr float BASE_DPI = 160;

// Clears a running flag at every way out of a routine, a stopped one included.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

}  // namespace

const std::string& AdMobService::UnitId(const ViewSlot& slot) const {
    return slot.format == engine::AdFormat::Mrec ? androidIds.mrec : androidIds.banner;
}

void AdMobService::ShowBanner(engine::AdPosition position) { ShowView(banner_, position); }
void AdMobService::ShowMREC(engine::AdPosition position) { ShowView(mrec_, position); }
void AdMobService::HideBanner() { HideView(banner_); }
void AdMobService::HideMREC() { HideView(mrec_); }
void AdMobService::DestroyBanner() { DestroyView(banner_); }
void AdMobService::DestroyMREC() { DestroyView(mrec_); }
void AdMobService::QueueBannerShow(engine::AdPosition position, float delaySeconds) {
    QueueViewShow(banner_, position, delaySeconds);
}
void AdMobService::QueueMrecShow(engine::AdPosition position, float delaySeconds) {
    QueueViewShow(mrec_, position, delaySeconds);
}
void AdMobService::QueueBannerDestroy(float delaySeconds) { QueueViewDestroy(banner_, delaySeconds); }
void AdMobService::QueueMrecDestroy(float delaySeconds) { QueueViewDestroy(mrec_, delaySeconds); }

// ---- sizes -------------------------------------------------------------------------------------

int AdMobService::AdaptiveWidthDp(float safeAreaWidthPixels, float dpi) {
    // A NaN density makes the width NaN too, which gives the floor like an infinite one.
    const double scale = dpi > 0 || std::isnan(dpi) ? double(dpi) / BASE_DPI : 1.0;
    const double width = double(safeAreaWidthPixels) / scale;
    if (!std::isfinite(width)) return MIN_ADAPTIVE_WIDTH_DP;
    // The default rounding mode: an exact half goes to the even neighbour (300.5 gives 300).
    const double rounded = std::nearbyint(width);
    if (rounded <= MIN_ADAPTIVE_WIDTH_DP || rounded > 1e6) return MIN_ADAPTIVE_WIDTH_DP;
    return int(rounded);
}

engine::AdSize AdMobService::GetAdaptiveSize() {
    float width = 1280, dpi = 0;
    if (engine::World* world = engine::World::Current()) {
        const engine::Screen& screen = world->GetSystem<engine::Screen>();
        width = screen.SafeAreaWidth();
        dpi = screen.dpi;
    }
    return engine::AdNetwork::AnchoredAdaptiveBannerSize(AdaptiveWidthDp(width, dpi));
}

// ---- show and hide -----------------------------------------------------------------------------

void AdMobService::ShowView(ViewSlot& slot, engine::AdPosition position) {
    if (!adsInitialized_ || isDestroyed_ || isDuplicate_ || IsBlankAdUnitId(UnitId(slot))) return;
    if (CanTouchBannerAds()) {
        if (!slot.operationInProgress) StartCoroutine(ShowSequence(slot.format, position));
        return;
    }
    QueueViewShow(slot, position, bannerCooldownAfterResume);
    Log::Info(std::string("[AdMob] ") + slot.label + " show delayed due to lifecycle unsafe window.", this);
}

void AdMobService::QueueViewShow(ViewSlot& slot, engine::AdPosition position, float delaySeconds) {
    if (isDestroyed_) return;
    StopCoroutine(slot.queuedShow);
    slot.queuedShow = StartCoroutine(QueuedShow(slot.format, position, delaySeconds));
}

engine::Routine AdMobService::QueuedShow(engine::AdFormat format, engine::AdPosition position, float delaySeconds) {
    co_await engine::WaitForSecondsRealtime(delaySeconds);
    // Still unsafe: the queued show is dropped.
    if (!isDestroyed_ && CanTouchBannerAds()) ShowView(View(format), position);
}

engine::Routine AdMobService::ShowSequence(engine::AdFormat format, engine::AdPosition position) {
    ViewSlot& slot = View(format);
    slot.operationInProgress = true;
    ClearOnExit clear{slot.operationInProgress};
    co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(SHOW_SEQUENCE_DELAY_SECONDS);
    if (isDestroyed_ || !CanTouchBannerAds()) co_return;

    AdMobConsent* consent = consentController_.Get();
    if (!consent || !consent->CanRequestAds()) {
        Log::Info(std::string("[AdMob] ") + slot.label + " not requested: consent does not allow ad requests.", this);
        co_return;
    }
    if (!slot.view) {
        // A view is made once and reused as it was made, position included.
        const engine::AdSize size = format == engine::AdFormat::Mrec ? engine::AdNetwork::MediumRectangleSize() : GetAdaptiveSize();
        slot.view = Network().CreateBannerView(UnitId(slot), format, size, position);
        if (!slot.view) {
            Log::Error(std::string("[AdMob] ") + slot.label + " view could not be created.", this);
            co_return;
        }
        RegisterViewEvents(slot, slot.view);
        Log::Info(slot.createdLine, this);
    }
    if (std::optional<engine::AdError> error = slot.view->LoadAd(NewRequest())) {
        Log::Error(std::string("[AdMob] ") + slot.label + " load call failed: " + error->ToString(), this);
        co_return;
    }
    co_await engine::NextFrame();
    // A destroy that came meanwhile has taken the view away: nothing is shown.
    if (slot.view && CanTouchBannerAds())
        if (std::optional<engine::AdError> error = slot.view->Show())
            Log::Error(std::string("[AdMob] ") + slot.label + " show failed: " + error->ToString(), this);
}

void AdMobService::HideView(ViewSlot& slot) {
    if (isDestroyed_ || !slot.view) return;
    if (std::optional<engine::AdError> error = slot.view->Hide())
        Log::Error(std::string("[AdMob] ") + slot.label + " hide failed: " + error->ToString(), this);
}

void AdMobService::RegisterViewEvents(const ViewSlot& slot, const std::shared_ptr<engine::BannerView>& view) {
    const engine::Ref<AdMobService> self(this);
    const std::string label = slot.label;
    view->OnBannerAdLoaded.Subscribe([label] { Log::Info("[AdMob] " + label + " loaded"); });
    view->OnBannerAdLoadFailed.Subscribe(
        [label](const engine::AdError& error) { Log::Error("[AdMob] " + label + " load failed: " + error.ToString()); });
    // Unlike the fullscreen ads, a view's revenue is reported even while the service is being
    // torn down, and after it is gone.
    const std::weak_ptr<engine::BannerView> weakView = view;
    const std::string format = engine::AdFormatName(slot.format);
    const std::string unitId = UnitId(slot);
    view->OnAdPaid.Subscribe([self, weakView, format, unitId](const engine::AdValue& value) {
        try {
            std::optional<engine::AdResponseInfo> info;
            if (std::shared_ptr<engine::BannerView> v = weakView.lock()) info = v->GetResponseInfo();
            if (AdMobService* service = self.Get())
                service->OnPaid(format, unitId, info, value);
            else
                ForwardRevenue(MakePaidInfo(format, unitId, info, value));
        } catch (const std::exception& e) {
            Log::Error(std::string("[AdMob] ") + format + " paid report failed: " + e.what());
        }
    });
}

// ---- destroy -----------------------------------------------------------------------------------

bool AdMobService::ViewDestroyUnsafe() const { return IsLifecycleBusy() || appPaused_ || !appHasFocus_; }

void AdMobService::DestroyView(ViewSlot& slot) {
    if (isDestroyed_ || isDuplicate_) return;
    if (ViewDestroyUnsafe()) {
        QueueViewDestroy(slot, destroyDelayAfterPause);
        Log::Info(std::string("[AdMob] ") + slot.label + " destroy delayed due to lifecycle.", this);
        return;
    }
    StopCoroutine(slot.destroyRoutine);
    slot.destroyRoutine = StartCoroutine(DestroySequence(slot.format));
}

void AdMobService::QueueViewDestroy(ViewSlot& slot, float delaySeconds) {
    if (isDestroyed_) return;
    StopCoroutine(slot.queuedDestroy);
    slot.queuedDestroy = StartCoroutine(QueuedDestroy(slot.format, delaySeconds));
}

engine::Routine AdMobService::QueuedDestroy(engine::AdFormat format, float delaySeconds) {
    co_await engine::WaitForSecondsRealtime(delaySeconds);
    // Tried once more, not again: still unsafe, the destroy is dropped.
    if (!isDestroyed_ && !ViewDestroyUnsafe()) DestroyView(View(format));
}

engine::Routine AdMobService::DestroySequence(engine::AdFormat format) {
    ViewSlot& slot = View(format);
    if (slot.operationInProgress) co_await engine::NextFrame();
    if (!slot.view) co_return;
    // Detached at once: the next show makes a new view.
    std::shared_ptr<engine::BannerView> detached = std::move(slot.view);
    slot.view = nullptr;
    co_await engine::NextFrame();
    (void)detached->Hide();
    co_await engine::NextFrame();
    if (std::optional<engine::AdError> error = detached->Destroy())
        Log::Error(std::string("[AdMob] ") + slot.label + " destroy failed: " + error->ToString(), this);
}

void AdMobService::DestroyViewsAtShutdown() {
    for (ViewSlot* slot : {&banner_, &mrec_}) {
        if (slot->view) (void)slot->view->Destroy();
        slot->view = nullptr;
    }
}

// ---- scene loads -------------------------------------------------------------------------------

void AdMobService::OnSceneLoaded(int) {
    if (isDestroyed_ || isDuplicate_) return;
    StopCoroutine(sceneLoadRoutine_);
    sceneLoadRoutine_ = StartCoroutine(SceneLoadHandling());
}

engine::Routine AdMobService::SceneLoadHandling() {
    co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(bannerSceneDelay);
    if (isDestroyed_) co_return;
    DestroyBanner();
    DestroyMREC();
}

}  // namespace services
