// HSZoneController: the play zone of hide-and-seek. During a game it shrinks in steps (each one
// scales the zone over `shrinkDuration`, then the next follows `shrinkInterval` later), shows its
// warning notice, hands the hiding bots the zone area to hide in and, after the last step,
// starts the game's final phase. At the end of a game it grows back to its starting size.
//
// The zone lies with its local x and y on the ground and z up: a step sets x and y from its entry
// and keeps z. Its trigger (DeathZone) shrinks with it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace foundation {
class MessageView;
}

namespace minigames {

class HSZoneController : public engine::Behaviour {
public:
    static constexpr float WARNING_SECONDS = 3;

    // The scene's zone; empty before its object is created and after its scene is gone.
    inline static engine::Ref<HSZoneController> instance;

    engine::Ref<engine::Renderer> zoneArea;     // the bots' hiding area during a game
    engine::Ref<engine::Renderer> zoneVisible;  // shown from the first step until the end
    std::vector<engine::Vector3> shrinkSizes{engine::Vector3{0}, engine::Vector3{0}, engine::Vector3{0}};
    float shrinkInterval = 15;  // seconds from the end of one step to the start of the next
    float shrinkDuration = 2;   // seconds one step takes
    engine::Vector3 initialSize{1, 1, 1};  // local scale at the scene's start
    int currentShrinkIndex = 0;  // the next step
    bool isShrinking = false;
    engine::Vector3 targetSize{1, 1, 1};
    engine::Vector3 startSize{1, 1, 1};
    float shrinkTimer = 0;
    double nextShrinkTime = 0;  // game seconds at which the next step is due
    bool isWaitingForNextShrink = false;
    engine::Ref<foundation::MessageView> _zoneWarningText;  // optional

    // The steps used when the list is missing or empty.
    static std::vector<engine::Vector3> DefaultShrinkSizes();

    // Begins the next step while a game runs; past the last step, the final phase at once.
    void StartShrink();
    // Grows the zone back over `shrinkDuration`, hides it and takes the area from the bots. The
    // pending step is cancelled and the growth schedules none, so the next game starts afresh.
    void EndGame();
    // Back at the starting size at once.
    void ResetZone();
    // Installs the default steps when none are set.
    void ValidateShrinkSizes();

    // True while the zone grows back after a game.
    bool isGrowingBack() const { return growingBack_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Hands every bot the zone area (or takes it back).
    void SetBotsArea(engine::Renderer* area) const;
    bool growingBack_ = false;
};

}  // namespace minigames
