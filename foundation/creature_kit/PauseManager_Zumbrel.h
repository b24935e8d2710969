// PauseManager_Zumbrel: the pause of the creature scenes (see PauseManagerBase). It also mutes all
// sound while paused and, on resume, restores the saved sound volume (not a slider's unsaved
// value).
//
// It also runs the pause that follows an advertisement break: the page "AdvertisementPause" stays
// up, the game stays paused, and only that page's button, a movement of the stick axes
// ("Horizontal", "Vertical") or the Space key ends it. The check runs every frame, time scale 0 or
// not.
#pragma once

#include "engine/core/Routine.h"
#include "foundation/kit/PauseManagerBase.h"
#include "foundation/targets/AdBreakTargets.h"

namespace foundation {

class PauseManager_Zumbrel final : public PauseManagerBase<PauseManager_Zumbrel>, public services::IPauseManager_Zumbrel {
public:
    static constexpr const char* kName = "PauseManager_Zumbrel";
    static constexpr const char* kAdvertisementPage = "AdvertisementPause";

    bool isAdPause = false;                     // the pause after an ad break is running
    engine::RoutineHandle inputCheckCoroutine;  // the running input check, or empty

    // true: opens the page "Settings"; false: closes every page; then PauseMethod.
    void _Pause(bool state);
    // Sets isPause; true: time scale 0 and listener volume 0; false: the scene's current time
    // scale and the saved volume.
    void PauseMethod(bool state);
    // true: page "AdvertisementPause", isAdPause, pause, input check on. false: ForwardPauseAd.
    void PauseAd(bool state);
    // Ends the ad pause: every page closed, isAdPause cleared, resume, input check off. Bound to
    // the advertisement page's button.
    void ForwardPauseAd();
    // Starts the input check unless one runs.
    void StartInputChecking();
    // Stops the running input check and forgets it.
    void StopInputChecking();
    // A stick axis is off centre or Space went down this frame.
    bool CheckForUnpauseInput() const;

    void OnDisable() override;

    // The creature mode's ad break pauses through these.
    void AdBreakPause(bool state) override { _PauseWithoutInterface(state); }
    void AdBreakPauseAd(bool state) override { PauseAd(state); }
    bool AdBreakPaused() const override { return isPause; }

private:
    engine::Routine InputCheck();
};

}  // namespace foundation
