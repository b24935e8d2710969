/*
 * Connects a panel of test buttons to the ad, consent, update and reporting services, and shows
 * their state as text. Start binds each button to a member action and starts a timer that
 * refreshes the text. The actions write a line to QALog first, then look up their service at the
 * moment of the press, so a missing service costs a log line or nothing at all.
 */
#include "services/tools/QAConsoleUI.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdMobConsent.h"
#include "services/ads/AdMobService.h"
#include "services/ads/AgeGatePopup.h"
#include "services/telemetry/AppUpdateService.h"
#include "services/telemetry/FirebaseInitializer.h"
#include "services/tools/QALog.h"

namespace services {
namespace {

// The first refresh comes after half a second and later ones a second apart: at about 0.5, 1.5 and
// 2.5 seconds.
constexpr float FIRST_STATE_SECONDS = 0.5f;
constexpr float STATE_SECONDS = 1;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Whether the ad network's consent allows ads to be requested now.
bool ConsentAllowsAds(engine::World& world) { return world.GetSystem<engine::AdNetwork>().consent().CanRequestAds(); }

}  // namespace

void QAConsoleUI::Start() {
    const engine::Ref<QAConsoleUI> self(this);
    // Skips a button that is not set, so a panel may leave some out. The listener holds a Ref to
    // the console and a pointer to the member function, and does nothing once the console is gone.
    auto bind = [&](const engine::Ref<engine::Button>& button, void (QAConsoleUI::*action)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (QAConsoleUI* console = self.Get()) (console->*action)();
            });
    };
    bind(btnShowBannerTop, &QAConsoleUI::ShowBannerTop);
    bind(btnHideBanner, &QAConsoleUI::HideBanner);
    bind(btnShowMREC, &QAConsoleUI::ShowMREC);
    bind(btnHideMREC, &QAConsoleUI::HideMREC);
    bind(btnShowInterstitial, &QAConsoleUI::TryShowInterstitial);
    bind(btnShowRewarded, &QAConsoleUI::TryShowRewarded);
    bind(btnResetSaves, &QAConsoleUI::ResetSaves);
    bind(btnResetConsent, &QAConsoleUI::ResetConsent);
    bind(btnCheckUpdate, &QAConsoleUI::CheckUpdate);
    bind(btnCopyLogs, &QAConsoleUI::CopyLogs);

    // These stay for the service's life and hold nothing of the console, so a console made again
    // in a later scene adds its own lines beside them.
    if (AdMobService* ads = AdMobService::Instance()) {
        ads->OnInterstitialClosed.Subscribe([] { QALog::Log("Interstitial closed"); });
        ads->OnRewardedClosed.Subscribe([] { QALog::Log("Rewarded closed"); });
        ads->OnUserEarnedReward.Subscribe([](RewardedShowId) { QALog::Log("User earned reward"); });
    }
    // Started last, after the buttons and the ad events are connected.
    StartCoroutine(StateTimer());
}

engine::Routine QAConsoleUI::StateTimer() {
    co_await engine::WaitForSeconds(FIRST_STATE_SECONDS);
    // The loop has no exit of its own; each turn rebuilds the whole text.
    while (true) {
        UpdateState();
        co_await engine::WaitForSeconds(STATE_SECONDS);
    }
}

void QAConsoleUI::ShowBannerTop() {
    QALog::Log("Show Banner (Top)");
    // Without an ad service the press is still logged, but nothing is shown.
    if (AdMobService* ads = AdMobService::Instance()) ads->ShowBanner(engine::AdPosition::Top);
}

void QAConsoleUI::HideBanner() {
    QALog::Log("Hide Banner");
    if (AdMobService* ads = AdMobService::Instance()) ads->HideBanner();
}

void QAConsoleUI::ShowMREC() {
    QALog::Log("Show MREC (BottomRight)");
    if (AdMobService* ads = AdMobService::Instance()) ads->ShowMREC(engine::AdPosition::BottomRight);
}

void QAConsoleUI::HideMREC() {
    QALog::Log("Hide MREC");
    if (AdMobService* ads = AdMobService::Instance()) ads->HideMREC();
}

void QAConsoleUI::TryShowInterstitial() {
    QALog::Log("Try Show Interstitial");
    AdMobService* ads = AdMobService::Instance();
    if (!ads) {
        QALog::Log("AdMobService == null");
        return;
    }
    // The check only explains in the log why no ad may appear. The request is made either way, so
    // the service's own handling of a refused show can be tried too.
    if (!ads->CanShowInterstitial()) QALog::Log("Interstitial not ready or cooldown");
    ads->ShowInterstitial();
}

void QAConsoleUI::TryShowRewarded() {
    QALog::Log("Try Show Rewarded");
    AdMobService* ads = AdMobService::Instance();
    if (!ads) {
        QALog::Log("AdMobService == null");
        return;
    }
    // As with the interstitial, a "not ready" answer is logged and the request still goes to the
    // service.
    if (!ads->CanShowRewarded()) QALog::Log("Rewarded not ready");
    ads->ShowRewarded();
}

void QAConsoleUI::ResetSaves() {
    QALog::Log("Reset stored preferences (age gate and others)");
    // GetService may give null, and then nothing is deleted. Otherwise the age-gate key is
    // removed, and the next refresh shows "(not selected)".
    if (auto* prefs = world().GetService<engine::PreferencesStore>()) {
        prefs->DeleteKey(AgeGatePopup::Key);
        prefs->Save();
    }
}

void QAConsoleUI::ResetConsent() {
    QALog::Log("Reset UMP consent and re-request");
    // The reset comes before the search for AdMobConsent, so without that component consent is
    // cleared but not gathered again.
    world().GetSystem<engine::AdNetwork>().consent().Reset();
    AdMobConsent* consent = world().FindObjectOfType<AdMobConsent>();
    if (!consent) {
        QALog::Log("AdMobConsent not found in scene");
        return;
    }
    // The callback captures nothing of the console, because the answer may come after it is gone.
    // It asks for the current world again and reports False if there is none.
    consent->GatherConsent([](std::optional<std::string> error) {
        // An error may be present yet empty, and only one with text is logged. The CanRequestAds
        // line follows in both cases.
        if (error && !error->empty()) QALog::Log("[UMP] " + *error);
        engine::World* world = engine::World::Current();
        QALog::Log(std::string("UMP CanRequestAds=") + TrueFalse(world && ConsentAllowsAds(*world)));
    });
}

void QAConsoleUI::CheckUpdate() {
    QALog::Log("CheckForUpdate()");
    // Searched for on each press instead of being kept, so the console holds no pointer to a
    // service that may be destroyed.
    AppUpdateService* updates = world().FindObjectOfType<AppUpdateService>();
    if (!updates) {
        QALog::Log("AppUpdateService not found");
        return;
    }
    updates->CheckForUpdate();
}

void QAConsoleUI::CopyLogs() {
    QALog::Log("Copy debug log");
    FirebaseInitializer* reporting = FirebaseInitializer::Instance().Get();
    if (!reporting) {
        QALog::Log("FirebaseInitializer not found");
        return;
    }
    // The result is not used here, since CopyLogsToClipboard writes success or failure to its own
    // debug log.
    reporting->CopyLogsToClipboard();
}

// Works with services missing: no ad service gives False for both ad lines, and no preferences
// store gives the same age text as a store without the key.
std::string QAConsoleUI::StateText() const {
    engine::World& w = world();
    AdMobService* ads = AdMobService::Instance();
    const auto* prefs = w.GetService<engine::PreferencesStore>();
    const std::string age = prefs && prefs->HasKey(AgeGatePopup::Key) ? prefs->GetString(AgeGatePopup::Key) : "(not selected)";
    return fmt::format("Consent CanRequestAds: {}\nInterstitial ready: {}\nRewarded ready: {}\nAge group: {}",
                       TrueFalse(ConsentAllowsAds(w)), TrueFalse(ads && ads->CanShowInterstitial()),
                       TrueFalse(ads && ads->CanShowRewarded()), age);
}

void QAConsoleUI::UpdateState() {
    // A panel without a text field skips the refresh, and StateText is not built.
    if (engine::Text* text = stateText.Get()) text->SetText(StateText());
}

}  // namespace services
