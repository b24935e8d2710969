/*
 * Builds the answers of a named mode by starting from the field defaults and changing only what
 * that mode needs.
 */
#include "engine/platform/AdNetworkConfig.h"

#include <fmt/format.h>

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::Mrec: return "mrec";
    }
    return "interstitial";
}

std::string AdError::ToString() const { return fmt::format("{} (code {})", message, code); }

std::optional<AdNetworkConfig> AdNetworkConfig::ForRun(std::string_view mode, bool headless) {
    AdNetworkConfig config;
    config.closesByItself = headless;
    // Set before the mode is looked at, so each named mode on the desktop waits for the player's
    // own answer to the form; "no-consent" then gives the same values as "fill".
    if (!headless) {
        config.consentForm = FormAnswer::Never;
        config.rememberConsent = true;
    }
    if (mode == "fill") return config;
    if (mode == "fail") {
        // Failing loads answer after 1.0 second instead of the default 0.5.
        config.SetAllLoads({Answer::Fail, 1.0, AdError{3, "No fill."}});
        return config;
    }
    if (mode == "timeout") {
        config.startup = Answer::Never;
        return config;
    }
    if (mode == "no-consent") {
        if (headless) config.consentForm = FormAnswer::Refuse;
        return config;
    }
    return std::nullopt;
}

}  // namespace engine
