/*
 * Pausing stops game time and mutes the listener, and resuming restores both, with PauseMethod as
 * the shared step behind the settings and advertisement pauses. An advertisement pause also starts
 * a routine that polls for player input and resumes the game through ForwardPauseAd. The isAdPause
 * flag keeps that routine alive, and its handle prevents a second one.
 */
#include "foundation/creature_kit/PauseManager_Zumbrel.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/save/YG2.h"

namespace foundation {

using engine::Log;

void PauseManager_Zumbrel::OnDisable() { StopInputChecking(); }

void PauseManager_Zumbrel::_Pause(bool state) {
    if (state)
        PageManager_Zumbrel::OpenPageByName(kSettingsPage);
    else
        PageManager_Zumbrel::CloseAllPages();
    PauseMethod(state);
}

void PauseManager_Zumbrel::PauseMethod(bool state) {
    isPause = state;
    if (state) {
        world().SetTimeScale(0.0f);
        engine::AudioListener::SetVolume(0.0f);
    } else {
        world().SetTimeScale(ResumeTimeScale(_worldCharacteristics));
        // The volume is read at resume, so a value changed in the settings during the pause takes
        // effect here.
        engine::AudioListener::SetVolume(YG::YG2::saves.settings.volume);
    }
    Log::Info(state ? "[PauseManager_Zumbrel] Paused: time scale 0, sound muted"
                    : "[PauseManager_Zumbrel] Resumed: time scale and saved volume restored",
              this);
}

void PauseManager_Zumbrel::PauseAd(bool state) {
    if (!state) {
        ForwardPauseAd();
        return;
    }
    PageManager_Zumbrel::OpenPageByName(kAdvertisementPage);
    // The flag must be set before the input check starts, because its loop ends as soon as it sees
    // false.
    isAdPause = true;
    PauseMethod(true);
    StartInputChecking();
}

void PauseManager_Zumbrel::ForwardPauseAd() {
    PageManager_Zumbrel::CloseAllPages();
    isAdPause = false;
    PauseMethod(false);
    StopInputChecking();
}

void PauseManager_Zumbrel::StartInputChecking() {
    // A repeated advertisement pause keeps the running loop instead of starting another beside it.
    if (inputCheckCoroutine && world().routines().IsRunning(inputCheckCoroutine)) return;
    inputCheckCoroutine = StartCoroutine(InputCheck());
}

void PauseManager_Zumbrel::StopInputChecking() {
    if (inputCheckCoroutine) StopCoroutine(inputCheckCoroutine);
    inputCheckCoroutine = {};
}

bool PauseManager_Zumbrel::CheckForUnpauseInput() const {
    const engine::Input& input = world().GetSystem<engine::Input>();
    const engine::Vector2 stick{input.GetAxisRaw(engine::axes::Horizontal), input.GetAxisRaw(engine::axes::Vertical)};
    // Any non-zero axis value counts, even one already held when the pause began, while Space
    // needs a fresh press.
    return glm::length(stick) > 0.0f || input.GetKeyDown(engine::KeyCode::Space);
}

engine::Routine PauseManager_Zumbrel::InputCheck() {
    while (isAdPause) {
        if (CheckForUnpauseInput()) {
            // ForwardPauseAd calls StopInputChecking, which would otherwise try to stop the very
            // routine that is executing.
            inputCheckCoroutine = {};  // this routine ends here; nothing is left to stop
            ForwardPauseAd();
            co_return;
        }
        co_await engine::NextFrame();
    }
    inputCheckCoroutine = {};
}

}  // namespace foundation
