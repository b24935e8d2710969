// AdvManager_Zumbrel: the timed ad break of the creature scenes. Every timerBeforeAdvertising
// seconds of unpaused play it shows a panel announcing the ad, pauses the game for a 2 s countdown
// of real time, asks the platform for its interstitial and then holds the game on the ad-pause
// page until the player moves or presses Space.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/targets/AdBreakTargets.h"
#include "foundation/targets/TargetRef.h"

namespace engine {
class GameObject;
class Text;
}

namespace services {

class AdvManager_Zumbrel final : public engine::Behaviour {
public:
    // Seconds of scaled play between breaks; no break is ever started while it is 0 or less.
    int timerBeforeAdvertising = 0;
    engine::Ref<engine::GameObject> _advPanel;  // the countdown panel
    // The countdown line on the panel (rich text with a <color> tag); the panel's text shows it.
    std::string advText;
    engine::Ref<engine::Text> advTextView;  // the panel's text, showing advText (optional)

    // Scaled time since the component started, and that time at the last break.
    float timeTime() const noexcept { return _timeTime; }
    float lastAdvDelay() const noexcept { return _lastAdvDelay; }

    void Start() override;
    void Update() override;

private:
    engine::Routine Announce();
    engine::Routine Countdown();
    void ShowRemaining(double seconds);
    void HidePanel();

    float _lastAdvDelay = 0;
    float _timeTime = 0;
    double startTime = 0;
    bool breaksOff_ = false;
    engine::RoutineHandle advProcess;
};

}  // namespace services
