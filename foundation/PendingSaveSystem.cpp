/*
 * Writes a postponed save at the end of a frame, once the storage's wait, measured in real time,
 * is over.
 */
#include "foundation/PendingSaveSystem.h"

#include "engine/core/World.h"
#include "foundation/LocalStorage.h"
#include "foundation/YG2.h"

namespace YG {

void PendingSaveSystem::OnFrameEnd() {
    if (!YG2::isSavePending) return;
    if (Utils::LocalStorage::SecondsUntilNextWrite(world().time().realtimeSinceStartup) > 0) return;
    YG2::FlushPendingSave();
}

// Unloading does not ask how long the wait still lasts.
void PendingSaveSystem::OnSceneUnloading() { YG2::FlushPendingSave(); }

}  // namespace YG
