/*
 * Switches a page by name and then applies the pause, so the flag and the engine's time scale
 * follow even when no page has that name.
 */
#include "foundation/kit/PauseManager.h"

#include "engine/core/World.h"
#include "foundation/kit/PageManager.h"

namespace foundation {

void PauseManager::PauseWithPage(const char* pageName, bool state) {
    if (state)
        PageManager::OpenPageByName(pageName);
    else
        PageManager::ClosePageByName(pageName);
    PauseMethod(state);
}

void PauseManager::PauseMethod(bool state) {
    isPause = state;
    world().SetTimeScale(state ? 0.0f : ResumeTimeScale(_worldCharacteristics));
}

}  // namespace foundation
