// AppsFlyerAdAndIAPCallbacks: reports installs and ad revenue to the install-attribution SDK. When
// it is made (in the boot scene) it asks the app store for the install referrer: an install the
// referrer marks as organic is, by default, never reported, and neither is its ad revenue. Other
// installs start the SDK, and the ad service hands every paid event to LogAdRevenue.
//
// The developer key is a setting; it is handed to the SDK and never written to a log.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace services {

class AppsFlyerAdAndIAPCallbacks final : public engine::Behaviour {
public:
    static constexpr std::string_view kTag = "[AF] ";
    // The mediation the game runs, as the revenue records name it.
    static constexpr std::string_view kMediationNetwork = "admob";

    // The built-in developer key: a placeholder of 22 letters and digits; a build for the store
    // sets its own.
    static constexpr std::string_view kDefaultDevKey = "ZmbrlLocalDevKey000000";

    std::string appsFlyerDevKey{kDefaultDevKey};              // never logged
    std::string iosAppId = "123456789";                       // passed for another platform's builds
    bool skipOrganicUsers = true;                             // organic installs are not reported

    // The referrer marked this install as organic (false until its answer came).
    bool isOrganicUser() const noexcept { return isOrganicUser_; }
    bool referrerAnswered() const noexcept { return referrerAnswered_; }

    static AppsFlyerAdAndIAPCallbacks* Instance() { return instance_.Get(); }

    // The organic rule: the referrer's lower-case form contains "utm_medium=organic".
    static bool IsOrganicReferrer(std::string_view referrer);
    // The referrer as a log line may show it: control characters written as \n, \t or \xNN.
    static std::string EscapeForLog(std::string_view text);

    // One paid ad event, in currency units. Skipped (with a line) for an organic install when
    // organic installs are skipped; otherwise handed to the SDK with "ad_unit" and "ad_type".
    // Before the referrer has answered the install counts as not organic.
    static void LogAdRevenue(const std::string& network, const std::string& adUnitId, const std::string& adFormat,
                             const std::string& currency, double revenue);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnReferrer(const std::string* referrer, const std::string* error);

    inline static engine::Ref<AppsFlyerAdAndIAPCallbacks> instance_;
    bool isOrganicUser_ = false;
    bool referrerAnswered_ = false;
    bool isDuplicate_ = false;
};

}  // namespace services
