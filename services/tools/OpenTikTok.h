// OpenTikTok: the button that opens the game's profile on a short-video service. On the phone it
// prefers the service's own app (its optional deep link first, then a view intent for the profile
// address restricted to the app's package); a missing app or one that refuses falls back to the
// profile address in the browser. The browser opens only web addresses (engine::UrlOpener).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace services {

class OpenTikTok final : public engine::Behaviour {
public:
    std::string profileUrl = "https://www.example.com/@zumbrel.game";
    std::string uriSchemeApp;                          // optional deep link of the app
    std::string androidPackage = "com.example.clips";  // the service app's package

    // The button.
    void OnOpenTikTok();

private:
    void OpenInBrowser();
};

}  // namespace services
