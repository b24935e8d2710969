// PauseManager_Zumbrel: the pause of the creature scenes. Like PauseManager it stops game time
// (time scale 0) and resumes at the scene's WORLD_TIMESCALE_CURRENT; it also mutes all sound while
// paused and, on resume, restores the saved sound volume (not a slider's unsaved value).
//
// It also runs the pause that follows an advertisement break: the page "AdvertisementPause" stays
// up, the game stays paused, and only that page's button, a movement of the stick axes
// ("Horizontal", "Vertical") or the Space key ends it. The check runs every frame, time scale 0 or
// not.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "foundation/WorldCharacteristic.h"

namespace foundation {

class PauseManager_Zumbrel final : public engine::Behaviour {
public:
    static constexpr const char* kSettingsPage = "Settings";
    static constexpr const char* kAdvertisementPage = "AdvertisementPause";

    // The scene's instance, set when its object is created.
    inline static engine::Ref<PauseManager_Zumbrel> instance;

    bool isPause = false;
    bool isAdPause = false;                          // the pause after an ad break is running
    engine::RoutineHandle inputCheckCoroutine;       // the running input check, or empty
    // As for PauseManager: when empty, the scene's first WorldCharacteristic.
    engine::Ref<WorldCharacteristic> _worldCharacteristics;

    // true: opens the page "Settings"; false: closes every page; then PauseMethod. Without an
    // instance in the scene: a warning, nothing else.
    static void Pause(bool state);
    // PauseMethod alone, no page.
    static void PauseWithoutInterface(bool state);

    void _Pause(bool state);
    void _PauseWithoutInterface(bool state) { PauseMethod(state); }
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

    void Awake() override;
    void OnDisable() override;

private:
    static PauseManager_Zumbrel* SceneInstance();  // the instance, or nullptr with a warning
    engine::Routine InputCheck();
};

}  // namespace foundation
