/*
 * Tries several ways to open a profile and stops at the first that reports no error, with the
 * browser as the last resort.
 */
#include "services/tools/OpenTikTok.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AndroidDevice.h"
#include "engine/platform/UrlOpener.h"

namespace services {

void OpenTikTok::OnOpenTikTok() {
    engine::AndroidDevice& android = world().GetSystem<engine::AndroidDevice>();
    if (!android.IsPackageInstalled(androidPackage)) {
        OpenInBrowser();
        return;
    }
    // An empty deep link skips this attempt. A failed one is logged, and control goes on to the
    // profile address.
    if (!uriSchemeApp.empty()) {
        const std::optional<std::string> error = android.StartActivity({uriSchemeApp, androidPackage, 0});
        if (!error) return;
        engine::Log::Warning("Не удалось открыть через URI-схему: " + *error, this);
    }
    const std::optional<std::string> error =
        android.StartActivity({profileUrl, androidPackage, engine::AndroidDevice::FLAG_ACTIVITY_NEW_TASK});
    // No value means the activity started, so the browser must not open as well.
    if (!error) return;
    engine::Log::Warning("Не удалось открыть приложение по пакету: " + *error, this);
    OpenInBrowser();
}

void OpenTikTok::OpenInBrowser() {
    // Without an address there is nothing left to try, so only an error is logged.
    if (profileUrl.empty()) {
        engine::Log::Error("profileUrl не задан.", this);
        return;
    }
    world().GetSystem<engine::UrlOpener>().OpenURL(profileUrl);
}

}  // namespace services
