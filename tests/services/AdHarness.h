// A world with the ad object in a small boot scene (build index 0), a start scene (1) that counts
// its builds and an empty other scene (2), the local ad network configured for the test, and the
// analytics events recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "services/ads/AdMobService.h"
#include "tests/support/TestWorld.h"

namespace ads_testing {

struct HarnessOptions {
    bool consentComponent = true;  // the ad object carries its consent component
    bool bootLoader = false;       // the boot scene also loads build index 1 after 0.5 s of game time
};

// Stored consent, quick start-up, loads that answer on the next frame, 1 s ads.
engine::AdNetworkConfig QuickConfig();

class AdHarness {
public:
    explicit AdHarness(const engine::AdNetworkConfig& config, HarnessOptions options = {});
    ~AdHarness();
    AdHarness(const AdHarness&) = delete;
    AdHarness& operator=(const AdHarness&) = delete;

    engine::World& world() { return tw_.world(); }
    engine::AdNetwork& net() { return tw_->GetSystem<engine::AdNetwork>(); }
    testing_support::LogSink& log() { return tw_.log(); }
    services::AdMobService* ads() { return services::AdMobService::Instance(); }
    double now() { return tw_->time().realtimeSinceStartup; }

    void Step(float seconds) { tw_.Step(seconds); }
    void Frames(int frames) { tw_.Frames(frames); }
    // Steps until both fullscreen formats can be shown; false after `limitSeconds`.
    bool RunUntilShowable(float limitSeconds = 10);
    // Steps frame by frame until `done` holds; false after `limitSeconds`.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds);

    // More content of the start scene (build index 1), built after the count.
    std::function<void(engine::World&)> startScene;
    int startSceneBuilds = 0;
    std::vector<std::string> analytics;

private:
    testing_support::TestWorld tw_;
};

}  // namespace ads_testing
