/*
 * Answers consent questions from the network's configuration by moving status_ and canRequestAds_
 * through a small state machine. ApplyConfig sets the start state, Update may move it to Required
 * or NotRequired, and a shown form ends in Obtained through AnswerForm. Callbacks go out through
 * AdNetwork::Post, so none runs inside the call that asked for it. Posted actions carry a copy of
 * a counter and compare it on arrival, which drops answers meant for a state that is gone.
 */
#include "engine/platform/AdConsent.h"

#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/PreferencesStore.h"

namespace engine {

namespace {
constexpr const char* kGranted = "granted";
constexpr const char* kRefused = "refused";
}  // namespace

PreferencesStore* AdConsent::AnswerStore() const {
    return network_.config().rememberConsent ? network_.world().GetService<PreferencesStore>() : nullptr;
}

void AdConsent::ApplyConfig(const AdNetworkConfig& config) {
    // Raised here as well as in Reset: an update still on its way from the former configuration
    // returns without calling its callback.
    ++generation_;
    ++formSerial_;
    formShowing_ = false;
    formCallback_ = nullptr;
    status_ = config.consentStored ? ConsentStatus::Obtained : ConsentStatus::Unknown;
    canRequestAds_ = config.consentStored;
    // An answer the player gave in an earlier run stands; the form is not asked again.
    if (const PreferencesStore* store = config.rememberConsent ? network_.world().GetService<PreferencesStore>() : nullptr) {
        const std::string answer = store->GetString(kStoredAnswerKey);
        if (answer == kGranted || answer == kRefused) {
            status_ = ConsentStatus::Obtained;
            // A stored refusal also gives Obtained, so that status alone does not permit ads. Text
            // other than the two known words leaves the configured start state.
            canRequestAds_ = answer == kGranted;
        }
    }
}

void AdConsent::Update(const ConsentRequestParameters&, ConsentCallback onUpdated) {
    const AdNetworkConfig& c = network_.config();
    if (c.consentUpdate == AdNetworkConfig::Answer::Never) return;
    const bool fails = c.consentUpdate == AdNetworkConfig::Answer::Fail;
    network_.Post(c.consentUpdateSeconds, [this, gen = generation_, onUpdated, fails, error = c.consentUpdateError,
                                           required = c.consentRequired] {
        if (gen != generation_) return;
        if (fails) {
            if (onUpdated) onUpdated(error);
            return;
        }
        // A stored answer stays; otherwise the update tells whether the form is needed.
        if (status_ != ConsentStatus::Obtained) {
            status_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
            canRequestAds_ = !required;
        }
        if (onUpdated) onUpdated(std::nullopt);
    });
}

void AdConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    const AdNetworkConfig& c = network_.config();
    if (status_ != ConsentStatus::Required) {
        network_.Post(0, [onDismissed] {
            if (onDismissed) onDismissed(std::nullopt);
        });
        return;
    }
    if (formShowing_ || c.consentForm == AdNetworkConfig::FormAnswer::Fail) {
        // The form on screen keeps its own callback; the second caller gets error 9. With Fail the
        // status stays Required, so the form can be asked for again.
        AdError error = formShowing_ ? AdError{9, "The consent form is already on screen."} : c.consentFormError;
        network_.Post(formShowing_ ? 0 : c.consentFormSeconds, [onDismissed, error] {
            if (onDismissed) onDismissed(error);
        });
        return;
    }
    formShowing_ = true;
    formCallback_ = std::move(onDismissed);
    const uint64_t serial = ++formSerial_;
    if (c.consentForm == AdNetworkConfig::FormAnswer::Never) return;
    const bool grant = c.consentForm == AdNetworkConfig::FormAnswer::Grant;
    network_.Post(c.consentFormSeconds, [this, serial, grant] {
        // A form with serial 4 that is answered by hand raises the serial to 5, so its timed
        // answer does nothing, even if form 6 is up by then.
        if (serial == formSerial_) AnswerForm(grant);
    });
}

void AdConsent::AnswerForm(bool granted) {
    if (!formShowing_) return;
    status_ = ConsentStatus::Obtained;
    canRequestAds_ = granted;
    if (PreferencesStore* store = AnswerStore()) store->SetString(kStoredAnswerKey, granted ? kGranted : kRefused);
    formShowing_ = false;
    ++formSerial_;
    ConsentCallback callback = std::move(formCallback_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    formCallback_ = nullptr;
    network_.Post(0, [callback] {
        if (callback) callback(std::nullopt);
    });
}

void AdConsent::Reset() {
    if (PreferencesStore* store = AnswerStore()) store->DeleteKey(kStoredAnswerKey);
    ++generation_;
    ++formSerial_;
    status_ = ConsentStatus::Unknown;
    canRequestAds_ = false;
    formShowing_ = false;
    formCallback_ = nullptr;
}

}  // namespace engine
