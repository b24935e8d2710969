// What the creature mode's ad break uses of the app foundation: the mode's pause (an interface the
// pause component implements beside engine::Behaviour) and two calls of the web-games platform
// facade, its current language code and its interstitial. The facade takes the two calls over
// once it is in the game; until then they answer here.
#pragma once

#include <string>

namespace services {

// The creature-mode pause (PauseManager_Zumbrel).
class IPauseManager_Zumbrel {
public:
    virtual ~IPauseManager_Zumbrel() = default;
    // true: time scale 0 and listener volume 0, without a page; false: resumes.
    virtual void AdBreakPause(bool state) = 0;
    // true: opens the page "AdvertisementPause" and keeps the game paused until the player moves
    // or presses Space; false: closes and resumes at once.
    virtual void AdBreakPauseAd(bool state) = 0;
    // The creature-mode pause is in force.
    virtual bool AdBreakPaused() const = 0;
};

// The facade's current language code ("ru", "en", "tr", or another); "ru", the environment's
// code on this build, until set.
std::string FacadeLanguageCode();
void SetFacadeLanguageCode(std::string code);

// The facade's interstitial request; the platform shows nothing for it.
void FacadeInterstitial();

}  // namespace services
