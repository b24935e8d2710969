/*
 * Pauses and resumes the game by switching the world's time scale between 0 and the scene's own
 * value. The static calls look up the scene's instance and pass on to its underscore twins, which
 * open or close a page where one belongs to the pause and end in PauseMethod. Awake sets both the
 * instance and the source of the resume value.
 */
#include "foundation/PauseManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/PageManager.h"

namespace foundation {

using engine::Log;

float ResumeTimeScale(const engine::Ref<WorldCharacteristic>& world) {
    // Read at each resume, so a change of WORLD_TIMESCALE_CURRENT during the pause counts: with
    // 1.5 there by then, the game goes on at 1.5.
    const WorldCharacteristic* w = world.Get();
    return w ? w->WORLD_TIMESCALE_CURRENT : 1.0f;
}

engine::Ref<WorldCharacteristic> SceneWorldCharacteristic(const engine::Behaviour& self,
                                                          const engine::Ref<WorldCharacteristic>& current) {
    if (current) return current;
    WorldCharacteristic* found = self.world().FindObjectOfType<WorldCharacteristic>(true);
    if (!found) Log::Warning("[Pause] The scene has no WorldCharacteristic; a resume returns to time scale 1", &self);
    return found;
}

void PauseManager::Awake() {
    instance = this;
    _worldCharacteristics = SceneWorldCharacteristic(*this, _worldCharacteristics);
}

PauseManager* PauseManager::SceneInstance() {
    PauseManager* m = instance.Get();
    if (!m) Log::Warning("[PauseManager] The scene has no PauseManager; the pause is ignored");
    return m;
}

void PauseManager::Pause(bool state) {
    if (PauseManager* m = SceneInstance()) m->_Pause(state);
}

void PauseManager::PauseGiveMoney(bool state) {
    if (PauseManager* m = SceneInstance()) m->_PauseGiveMoney(state);
}

void PauseManager::PauseWithoutInterface(bool state) {
    if (PauseManager* m = SceneInstance()) m->_PauseWithoutInterface(state);
}

void PauseManager::_Pause(bool state) { PauseWithPage(kSettingsPage, state); }
void PauseManager::_PauseGiveMoney(bool state) { PauseWithPage(kGiveMoneyPage, state); }

void PauseManager::PauseWithPage(const char* pageName, bool state) {
    if (state)
        PageManager::OpenPageByName(pageName);
    else
        PageManager::ClosePageByName(pageName);
    PauseMethod(state);
}

void PauseManager::PauseMethod(bool state) {
    // Pauses do not nest: a single call with false resumes the game, however many calls with true
    // came before it.
    isPause = state;
    world().SetTimeScale(state ? 0.0f : ResumeTimeScale(_worldCharacteristics));
}

}  // namespace foundation
