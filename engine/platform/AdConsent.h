// The ad network's consent component: whether ads may be requested now, the consent-information
// update, the consent form and a reset of the stored consent. Part of the local AdNetwork; its
// answers come on a later frame, as the network's configuration says.
#pragma once

#include <cstdint>

#include "engine/platform/AdNetworkTypes.h"

namespace engine {

class AdNetwork;
class PreferencesStore;
struct AdNetworkConfig;

enum class ConsentStatus : uint8_t {
    Unknown,      // no update has answered yet (or the consent was reset)
    NotRequired,  // no form is needed here; ads may be requested
    Required,     // the form must be shown and answered
    Obtained,     // the user answered the form (granted or refused)
};

// Parameters of a consent-information update; the game uses the defaults.
struct ConsentRequestParameters {};

class AdConsent {
public:
    explicit AdConsent(AdNetwork& network) : network_(network) {}
    AdConsent(const AdConsent&) = delete;
    AdConsent& operator=(const AdConsent&) = delete;

    // Ads may be requested now: consent granted, or none needed.
    bool CanRequestAds() const noexcept { return canRequestAds_; }
    ConsentStatus status() const noexcept { return status_; }

    // Asks for the consent information; onUpdated gets an error or none on a later frame (never,
    // when the configuration says so).
    void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated);
    // Shows the form when the status is Required (else answers none on the next frame); the
    // callback comes when the user answered (or the form failed).
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed);

    // The form is on screen, waiting for an answer.
    bool IsFormShowing() const noexcept { return formShowing_; }
    // The user's answer to the form on screen (the desktop front end's buttons; tests). Nothing
    // when no form is showing.
    void AnswerForm(bool granted);

    // Forgets the stored consent: status Unknown, ads may not be requested, a form on screen goes
    // away unanswered, and answers still on their way are dropped.
    void Reset();

    // Engine internal: the start state of a configuration (stored consent or none).
    void ApplyConfig(const AdNetworkConfig& config);

    // Where a remembered answer is kept in the preferences store: "granted" or "refused".
    static constexpr const char* kStoredAnswerKey = "AdConsent_Answer";

private:
    // The world's preferences store when answers are remembered, else null.
    PreferencesStore* AnswerStore() const;

    AdNetwork& network_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool canRequestAds_ = false;
    bool formShowing_ = false;
    ConsentCallback formCallback_;
    uint64_t generation_ = 0;  // raised by Reset, so answers posted before it are dropped
    uint64_t formSerial_ = 0;  // raised per form and answer, so a late automatic answer is dropped
};

}  // namespace engine
