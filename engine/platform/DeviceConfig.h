// How the local phone services answer in a run, read from the JSON file of --device:
//   "installReferrer"   text, or {"error": text}       the install-referrer answer (default organic)
//   "update"            "none" | "available" | "in-progress" | "request-fails"
//   "reviewAllowed"     bool                           the facade allows a review prompt
//   "reviewSent"        bool                           the review dialog reports sent (or not)
//   "installedPackages" [text]                         apps on the phone (default none)
//   "activityFails"     bool                           every started activity throws
//   "safeAreaWidth"     number                         pixels of the screen's safe area
//   "dpi"               number                         the screen's density
// Every member is optional; an unknown member or one of the wrong type makes the file bad.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/AppUpdateManager.h"
#include "engine/platform/Json.h"

namespace engine {

class World;

struct DeviceConfig {
    std::optional<std::string> installReferrer;
    std::optional<std::string> installReferrerError;
    std::optional<bool> updateRequestSucceeds;
    std::optional<UpdateAvailability> update;
    std::optional<bool> reviewAllowed;
    std::optional<bool> reviewSent;
    std::optional<std::set<std::string>> installedPackages;
    std::optional<bool> activityFails;
    std::optional<float> safeAreaWidth;
    std::optional<float> dpi;

    // nullopt (and `error` naming the member) when the value is not a valid configuration.
    static std::optional<DeviceConfig> FromJson(const json::Json& value, std::string* error);
    // The same from a file; `error` also says when the file cannot be read or parsed.
    static std::optional<DeviceConfig> Load(const std::filesystem::path& file, std::string* error);

    // Steers the world's stand-ins (InstallReferrer, AppUpdateManager, ReviewFacade, AndroidDevice,
    // Screen) with the members that are set.
    void ApplyTo(World& world) const;
};

}  // namespace engine
