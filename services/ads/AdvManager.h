// AdvManager: the persistent interstitial scheduler of the hub-era scenes. It keeps its counters
// and the quests' stopAdv switch, and never schedules or shows anything.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace services {

class AdvManager final : public engine::Behaviour {
public:
    inline static engine::Ref<AdvManager> instance;

    int timerBeforeAdvertising = 0;  // s between breaks it would schedule
    bool stopAdv = false;            // set by the quests while one runs

    int currentAttempt() const noexcept { return _currentAttempt; }
    float sceneActiveTime() const noexcept { return sceneActiveTime_; }

    // Clears stopAdv and the timers.
    void ResetTimer();
    // Counts one attempt of the player.
    void TrackAttempt() { ++_currentAttempt; }
    // Bound to buttons; shows nothing.
    void ShowAdImmediately() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float _lastAdvDelay = 0;
    float _timeTime = 0;
    float sceneActiveTime_ = 0;
    int _currentAttempt = 0;
    bool isDuplicate_ = false;
};

}  // namespace services
