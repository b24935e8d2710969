// PlaytimeReward: the run's play-time counter that the time rewards unlock against. One persistent
// instance lives from the first scene that holds it to the end of the run; a later copy destroys
// itself. The counter is not saved: every run starts from the value its scene gives (0).
//
// Every second of game time is counted once. In most scenes the counter grows frame by frame
// while the timer runs; the start scene (1) and the Zumbrel mode (15) are not counted live, and
// their time (with any time the timer was paused) joins the counter at the next scene load.
// Game time stands still at a time scale of 0, so a paused game counts nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace foundation {

class PlaytimeReward final : public engine::Behaviour {
public:
    // The surviving instance; empty before the first one is created.
    static engine::Ref<PlaytimeReward> Instance() { return instance_; }

    float globalTimer = 0;           // seconds of play counted in this run
    std::string notificationReward;  // sprite the time-reward notices show

    // Stop and restart the live counting (scene events bind to them).
    void PauseTimer() { _isTimerRunning = false; }
    void ResumeTimer() { _isTimerRunning = true; }
    bool isTimerRunning() const noexcept { return _isTimerRunning; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(int buildIndex);

    inline static engine::Ref<PlaytimeReward> instance_;

    double _lastSceneLoadTime = 0;   // game time of the last scene load
    double _countedSinceLoad = 0;    // seconds added live since then
    bool _isTimerRunning = true;
    bool isInstance_ = false;
    engine::EventConnection sceneLoadedConnection_ = 0;
};

}  // namespace foundation
