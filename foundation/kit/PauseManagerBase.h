// The pause that PauseManager (hub-era scenes) and PauseManager_Zumbrel (creature scenes) are: the
// scene's instance, the pause flag and the scene's time scales. Pausing sets the engine's time
// scale to 0, which stops everything on game time (physics, timed waits, scaled movement and
// animations) while frame updates, frame waits, buttons and real-time code go on; resuming
// restores the scene's WORLD_TIMESCALE_CURRENT.
//
// The static operations forward to the scene's instance (the twins with a leading underscore);
// without one in the scene they log a warning and do nothing.
#pragma once

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "foundation/kit/WorldCharacteristic.h"

namespace foundation {

// The time scale a resume returns to: WORLD_TIMESCALE_CURRENT of `world`, or 1 without one.
float ResumeTimeScale(const engine::Ref<WorldCharacteristic>& world);
// `current` when set, else the first WorldCharacteristic of the running scene (with a warning
// when there is none).
engine::Ref<WorldCharacteristic> SceneWorldCharacteristic(const engine::Behaviour& self,
                                                          const engine::Ref<WorldCharacteristic>& current);

// `Derived` names itself through `static constexpr const char* kName` and provides `_Pause` and
// `PauseMethod`.
template <class Derived>
class PauseManagerBase : public engine::Behaviour {
public:
    static constexpr const char* kSettingsPage = "Settings";

    // The scene's instance, set when its object is created.
    inline static engine::Ref<Derived> instance;

    bool isPause = false;
    // The scene's time scales; when left empty the scene's first WorldCharacteristic is taken
    // when the manager is created, and without one a resume returns to 1.
    engine::Ref<WorldCharacteristic> _worldCharacteristics;

    // true: opens the settings page; false: closes it; then PauseMethod.
    static void Pause(bool state) {
        if (Derived* m = SceneInstance()) m->_Pause(state);
    }
    // PauseMethod alone, no page.
    static void PauseWithoutInterface(bool state) {
        if (Derived* m = SceneInstance()) m->_PauseWithoutInterface(state);
    }
    void _PauseWithoutInterface(bool state) { static_cast<Derived*>(this)->PauseMethod(state); }

    void Awake() override {
        instance = static_cast<Derived*>(this);
        _worldCharacteristics = SceneWorldCharacteristic(*this, _worldCharacteristics);
    }

protected:
    // The instance, or nullptr with a warning.
    static Derived* SceneInstance() {
        Derived* m = instance.Get();
        if (!m) engine::Log::Warning(fmt::format("[{0}] The scene has no {0}; the pause is ignored", Derived::kName));
        return m;
    }
};

}  // namespace foundation
