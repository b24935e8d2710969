// How the local ad network answers: start-up, consent, loads per format, shows and paid events.
// Tests set the fields directly; the program picks one of a few named behaviours (--ads).
// Every time here is in seconds of real (unscaled) time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AdNetworkTypes.h"

namespace engine {

struct AdNetworkConfig {
    // How a timed answer ends: it succeeds, fails with an error, or never comes.
    enum class Answer : uint8_t { Succeed, Fail, Never };
    // What the user does with the consent form.
    enum class FormAnswer : uint8_t { Grant, Refuse, Fail, Never };
    // What happens when the game shows a loaded fullscreen ad.
    enum class ShowOutcome : uint8_t {
        Shown,        // opened, counts down, rewards (rewarded ads) and closes
        FailsToShow,  // the ad reports a failure to show on the next frame
        CallFails,    // the show call itself returns an error
    };

    struct LoadBehaviour {
        Answer answer = Answer::Succeed;
        double seconds = 0.5;               // until the load answers
        AdError error{3, "No fill."};       // reported by a failing load
    };

    // ---- start-up ----
    // Fail: Initialize returns an error at once; Never: its completion never comes.
    Answer startup = Answer::Succeed;
    double startupSeconds = 0.5;

    // ---- consent ----
    bool consentStored = false;      // consent given in an earlier run: ads may be requested from the start
    // The player's answer to the form is kept in the world's preferences store and found at the
    // next start, so the form is not asked again (the desktop); headless runs answer by --ads.
    bool rememberConsent = false;
    bool consentRequired = true;     // the update reports that the form is needed
    Answer consentUpdate = Answer::Succeed;
    double consentUpdateSeconds = 0.2;
    AdError consentUpdateError{1, "Consent information is not available."};
    FormAnswer consentForm = FormAnswer::Grant;
    double consentFormSeconds = 1.0;  // until the form answers by itself (Grant, Refuse)
    AdError consentFormError{2, "The consent form could not be shown."};

    // ---- loads, per format (indexed by AdFormat) ----
    std::array<LoadBehaviour, AD_FORMAT_COUNT> loads{};

    // ---- shows ----
    ShowOutcome show = ShowOutcome::Shown;
    AdError showError{4, "The ad could not be shown."};
    double adSeconds = 5;           // countdown of an ad on screen; a rewarded ad pays when it ends
    bool closesByItself = true;     // headless: closes when the countdown ends; else waits for Close()
    bool rewardBeforeClose = true;  // the reward callback comes before the closed event

    // ---- paid events, response information and the device ----
    int64_t paidValueMicros = 2500;
    std::string paidCurrencyCode = "USD";
    std::string adapterClassName = "LocalAdNetworkAdapter";
    bool responseInfoFails = false;    // asking an ad for its response information gives none
    bool graphicsDevicePresent = true;  // the device has a graphics device

    LoadBehaviour& load(AdFormat format) { return loads[size_t(format)]; }
    const LoadBehaviour& load(AdFormat format) const { return loads[size_t(format)]; }
    // The same load behaviour for every format.
    void SetAllLoads(const LoadBehaviour& behaviour) { loads.fill(behaviour); }

    // The behaviour of a named mode of the program: "fill" (everything works), "fail" (every load
    // fails with "No fill."), "timeout" (the network never finishes its start-up), "no-consent"
    // (the user refuses the consent form). nullopt for another name. Headless runs close shown ads
    // by themselves and answer the consent form as the mode says; the desktop waits for the
    // overlay's close button and for the player's answer to the form, which it remembers.
    static std::optional<AdNetworkConfig> ForRun(std::string_view mode, bool headless);
};

}  // namespace engine
