/*
 * Polls for a pending save each frame and flushes it once LocalStorage's wait, longer after
 * failures, is over; scene unloading skips that check.
 */
#include "foundation/save/PendingSaveSystem.h"

#include "engine/core/World.h"
#include "foundation/save/LocalStorage.h"
#include "foundation/save/YG2.h"

namespace YG {

void PendingSaveSystem::OnFrameEnd() {
    if (!YG2::isSavePending) return;
    if (Utils::LocalStorage::SecondsUntilNextWrite(world().time().realtimeSinceStartup) > 0) return;
    YG2::FlushPendingSave();
}

void PendingSaveSystem::OnSceneUnloading() { YG2::SaveOnLeaving(); }

}  // namespace YG
