// PauseManager: the pause of the hub-era scenes (see PauseManagerBase). Sound is not touched. The
// settings page and the money page open with it.
#pragma once

#include "foundation/kit/PauseManagerBase.h"

namespace foundation {

class PauseManager final : public PauseManagerBase<PauseManager> {
public:
    static constexpr const char* kName = "PauseManager";
    static constexpr const char* kGiveMoneyPage = "GiveMoney";

    // true: opens the page "GiveMoney"; false: closes the pages named so; then PauseMethod.
    static void PauseGiveMoney(bool state) {
        if (PauseManager* m = SceneInstance()) m->_PauseGiveMoney(state);
    }

    // true: opens the page "Settings"; false: closes the pages named so; then PauseMethod.
    void _Pause(bool state) { PauseWithPage(kSettingsPage, state); }
    void _PauseGiveMoney(bool state) { PauseWithPage(kGiveMoneyPage, state); }
    // Sets isPause; true: time scale 0; false: the scene's current time scale.
    void PauseMethod(bool state);

private:
    void PauseWithPage(const char* pageName, bool state);
};

}  // namespace foundation
