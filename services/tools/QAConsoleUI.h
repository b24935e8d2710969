// QAConsoleUI: the testers' page. Its buttons drive the ad service directly (show and hide the
// banner and the medium rectangle, try an interstitial and a rewarded ad), delete the stored age
// group, reset consent and gather it again, ask the update service for a check and copy the crash
// start-up's debug log to the clipboard; each first writes its own line to the log. A state text
// shows every second of game time whether consent allows ads, whether each fullscreen ad is ready
// and the stored age group. Every button is optional.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class QAConsoleUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnShowBannerTop;
    engine::Ref<engine::Button> btnHideBanner;
    engine::Ref<engine::Button> btnShowMREC;
    engine::Ref<engine::Button> btnHideMREC;
    engine::Ref<engine::Button> btnShowInterstitial;
    engine::Ref<engine::Button> btnShowRewarded;
    engine::Ref<engine::Button> btnResetSaves;
    engine::Ref<engine::Button> btnResetConsent;
    engine::Ref<engine::Button> btnCheckUpdate;
    engine::Ref<engine::Button> btnCopyLogs;
    engine::Ref<engine::Text> stateText;

    // The button actions, as the buttons call them.
    void ShowBannerTop();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    void TryShowInterstitial();
    void TryShowRewarded();
    void ResetSaves();
    void ResetConsent();
    void CheckUpdate();
    void CopyLogs();

    // The state text now.
    std::string StateText() const;
    // Sets stateText to StateText (nothing without one).
    void UpdateState();

    void Start() override;

private:
    engine::Routine StateTimer();
};

}  // namespace services
