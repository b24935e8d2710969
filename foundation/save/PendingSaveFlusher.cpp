/*
 * Going to the background and quitting both lead to YG2::SaveOnLeaving; resuming does nothing.
 */
#include "foundation/save/PendingSaveFlusher.h"

#include "foundation/save/YG2.h"

namespace YG {

void PendingSaveFlusher::OnApplicationPause(bool paused) {
    if (paused) YG2::SaveOnLeaving();
}

void PendingSaveFlusher::OnApplicationQuit() { YG2::SaveOnLeaving(); }

}  // namespace YG
