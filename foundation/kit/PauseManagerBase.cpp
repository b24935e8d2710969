/*
 * Finds the scene's time scales for a pause manager and reads from them the scale that a resume
 * returns to.
 */
#include "foundation/kit/PauseManagerBase.h"

#include "engine/core/World.h"

namespace foundation {

float ResumeTimeScale(const engine::Ref<WorldCharacteristic>& world) {
    // Read anew at each call, so a WORLD_TIMESCALE_CURRENT changed during a pause counts at the
    // resume.
    const WorldCharacteristic* w = world.Get();
    return w ? w->WORLD_TIMESCALE_CURRENT : 1.0f;
}

engine::Ref<WorldCharacteristic> SceneWorldCharacteristic(const engine::Behaviour& self,
                                                          const engine::Ref<WorldCharacteristic>& current) {
    if (current) return current;
    WorldCharacteristic* found = self.world().FindObjectOfType<WorldCharacteristic>(true);
    if (!found) engine::Log::Warning("[Pause] The scene has no WorldCharacteristic; a resume returns to time scale 1", &self);
    return found;
}

}  // namespace foundation
