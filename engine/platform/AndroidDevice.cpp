/*
 * Plays the device's part in opening a link: the intent is logged first, even if it is then
 * refused, and kept only when its activity starts.
 */
#include "engine/platform/AndroidDevice.h"

#include "engine/core/Log.h"

namespace engine {

bool AndroidDevice::IsPackageInstalled(const std::string& package) const {
    return !package.empty() && settings_.installedPackages.count(package) > 0;
}

std::optional<std::string> AndroidDevice::StartActivity(const ViewIntent& intent) {
    Log::Info("[Android] startActivity VIEW " + intent.uri + " package=" + (intent.package.empty() ? "-" : intent.package) +
              " flags=" + std::to_string(intent.flags));
    if (settings_.activityFails) return "No Activity found to handle Intent { act=android.intent.action.VIEW }";
    // An empty package skips the lookup, so such an intent starts even with nothing installed.
    if (!intent.package.empty() && !IsPackageInstalled(intent.package))
        return "No Activity found to handle Intent { pkg=" + intent.package + " }";
    started_.push_back(intent);
    return std::nullopt;
}

}  // namespace engine
