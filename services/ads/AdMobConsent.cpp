/*
 * Runs one consent gathering as a coroutine: update the consent information, show the form if it
 * is required, then report. The network's callbacks write into a small shared record, and the
 * coroutine polls that record once a frame until it is finished, ads become allowed or time runs
 * out. When ads may already be requested, no coroutine is started.
 */
#include "services/ads/AdMobConsent.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"

namespace services {

engine::AdConsent& AdMobConsent::Consent() const { return world().GetSystem<engine::AdNetwork>().consent(); }

bool AdMobConsent::CanRequestAds() const { return Consent().CanRequestAds(); }

bool AdMobConsent::IsFormShowing() const { return Consent().IsFormShowing(); }

void AdMobConsent::ResetConsent() { Consent().Reset(); }

void AdMobConsent::GatherConsent(Callback onComplete) {
    if (CanRequestAds()) {
        if (onComplete) onComplete(std::nullopt);
        return;
    }
    StartCoroutine(Run(std::move(onComplete)));
}

engine::Routine AdMobConsent::Run(Callback onComplete) {
    struct Gathering {
        std::string error;
        bool finished = false;
    };
    co_await engine::NextFrame();
    // Shared with the callbacks, because an answer may come after the time limit, when this
    // coroutine has already ended.
    auto gathering = std::make_shared<Gathering>();
    engine::AdConsent* consent = &Consent();

    consent->Update(engine::ConsentRequestParameters{}, [gathering, consent](std::optional<engine::AdError> error) {
        if (error) {
            gathering->error = error->message;
            gathering->finished = true;
            return;
        }
        // No form is needed, so the gathering ends without an error.
        if (consent->status() != engine::ConsentStatus::Required) {
            gathering->finished = true;
            return;
        }
        consent->LoadAndShowConsentFormIfRequired([gathering](std::optional<engine::AdError> formError) {
            if (formError) gathering->error = formError->message;
            gathering->finished = true;
        });
    });

    const double limit = std::max(double(timeoutSec), 0.1);
    const double start = Time().realtimeSinceStartup;
    // Permission alone ends the wait too, even before the callbacks have finished.
    while (!gathering->finished && !CanRequestAds() && Time().realtimeSinceStartup - start < limit)
        co_await engine::NextFrame();
    // A form still on screen does not hold the start-up any longer.
    if (!gathering->finished && !CanRequestAds()) gathering->error = "timeout";

    if (onComplete) onComplete(gathering->error.empty() ? std::nullopt : std::optional<std::string>(gathering->error));
}

}  // namespace services
