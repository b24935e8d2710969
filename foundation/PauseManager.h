// PauseManager: the pause of the hub-era scenes. Pausing sets the engine's time scale to 0, which
// stops everything on game time (physics, timed waits, scaled movement and animations) while frame
// updates, frame waits, buttons and real-time code go on; resuming restores the scene's
// WORLD_TIMESCALE_CURRENT. Sound is not touched. The settings and money pages open with it.
//
// The static operations forward to the scene's instance (the twins with a leading underscore);
// without one in the scene they log a warning and do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/WorldCharacteristic.h"

namespace foundation {

class PauseManager final : public engine::Behaviour {
public:
    static constexpr const char* kSettingsPage = "Settings";
    static constexpr const char* kGiveMoneyPage = "GiveMoney";

    // The scene's instance, set when its object is created.
    inline static engine::Ref<PauseManager> instance;

    bool isPause = false;
    // The scene's time scales; when left empty the scene's first WorldCharacteristic is taken
    // when the manager is created, and without one a resume returns to 1.
    engine::Ref<WorldCharacteristic> _worldCharacteristics;

    // true: opens the page "Settings"; false: closes the pages named so; then PauseMethod.
    static void Pause(bool state);
    // The same with the page "GiveMoney".
    static void PauseGiveMoney(bool state);
    // PauseMethod alone, no page.
    static void PauseWithoutInterface(bool state);

    void _Pause(bool state);
    void _PauseGiveMoney(bool state);
    void _PauseWithoutInterface(bool state) { PauseMethod(state); }
    // Sets isPause; true: time scale 0; false: the scene's current time scale.
    void PauseMethod(bool state);

    void Awake() override;

private:
    static PauseManager* SceneInstance();  // the instance, or nullptr with a warning
    void PauseWithPage(const char* pageName, bool state);
};

// The time scale a resume returns to: WORLD_TIMESCALE_CURRENT of `world`, or 1 without one.
float ResumeTimeScale(const engine::Ref<WorldCharacteristic>& world);
// `current` when set, else the first WorldCharacteristic of the running scene (or none).
engine::Ref<WorldCharacteristic> SceneWorldCharacteristic(const engine::Behaviour& self,
                                                          const engine::Ref<WorldCharacteristic>& current);

}  // namespace foundation
