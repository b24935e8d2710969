/*
 * Builds the small world in which the ad service is tested: a fast network configuration, three
 * scenes and a recorder for analytics events. The constructor installs the recorder and the
 * network settings first and opens scene 0 last, because that scene's builder creates the service
 * that uses them. The waiting helpers then drive the world frame by frame until a condition holds
 * or the time is up.
 */
#include "tests/services/AdHarness.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "services/ads/AdAnalytics.h"
#include "services/ads/AdMobConsent.h"

namespace ads_testing {
namespace {

// Stands in for the boot scene's own loader: build index 1 after 0.5 s of game time.
class BootLoader final : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(LoadNext()); }
    engine::Routine LoadNext() {
        co_await engine::WaitForSeconds(0.5);
        world().LoadScene(1);
    }
};

const services::AdUnitSet UNIT_IDS{"test-interstitial", "test-rewarded", "test-banner", "test-mrec"};

}  // namespace

engine::AdNetworkConfig QuickConfig() {
    engine::AdNetworkConfig config;
    config.consentStored = true;
    config.startupSeconds = 0.1;
    // The error comes into play only when a test switches an answer to Fail; it then appears in
    // the log as "No fill. (code 3)".
    config.SetAllLoads({engine::AdNetworkConfig::Answer::Succeed, 0, engine::AdError{3, "No fill."}});
    config.adSeconds = 1;
    return config;
}

AdHarness::AdHarness(const engine::AdNetworkConfig& config, HarnessOptions options) {
    services::SetAdAnalyticsSender([this](std::string_view name) { analytics.emplace_back(name); });
    net().SetConfig(config);
    // The options are captured by value because a test may load scene 0 again long after the
    // constructor has returned.
    tw_->RegisterScene(0, "Boot", [options](engine::World& w) {
        if (options.consentComponent)
            services::BuildAdServiceObject(w, UNIT_IDS);
        else
            w.CreateGameObject("AdMobService")->AddComponent<services::AdMobService>()->androidIds = UNIT_IDS;
        if (options.bootLoader) w.CreateGameObject("InitScene")->AddComponent<BootLoader>();
    });
    tw_->RegisterScene(1, "Start", [this](engine::World& w) {
        ++startSceneBuilds;
        if (startScene) startScene(w);
    });
    tw_->RegisterScene(2, "Other", [](engine::World&) {});
    tw_->OpenScene(0);
}

// The sender holds a pointer to this harness, so it has to be replaced before the event list goes
// away.
AdHarness::~AdHarness() { services::SetAdAnalyticsSender({}); }

// The condition is tested before the clock, so one that already holds returns without a step, and
// the last frame still gets its check.
bool AdHarness::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    const double end = now() + limitSeconds;
    while (!done()) {
        if (now() >= end) return false;
        Frames(1);
    }
    return true;
}

bool AdHarness::RunUntilShowable(float limitSeconds) {
    // The null check covers the time when no service instance exists.
    return RunUntil([this] { return ads() && ads()->CanShowRewarded() && ads()->CanShowInterstitial(); }, limitSeconds);
}

}  // namespace ads_testing
