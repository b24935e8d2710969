/*
 * Counts update requests and queues their answers with a due time in real seconds; OnFrameBegin
 * then runs the answers that are due.
 */
#include "engine/platform/AppUpdateManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

double AppUpdateManager::Due() const { return world().time().realtimeSinceStartup + settings_.delaySeconds; }

void AppUpdateManager::RequestAppUpdateInfo(InfoCallback onAnswer) {
    ++infoRequests_;
    if (!onAnswer) return;
    // The outcome is copied now, so settings changed during the delay do not alter an answer
    // already on its way.
    answers_.Post(Due(), [cb = std::move(onAnswer), ok = settings_.requestSucceeds, a = settings_.availability] {
        // A failed request reports None, whatever availability is set.
        cb(ok, ok ? a : UpdateAvailability::None);
    });
}

void AppUpdateManager::StartImmediateUpdate(std::function<void(bool started)> onDone) {
    ++immediateUpdates_;
    Log::Info("[AppUpdate] Immediate update flow started; the store would now update the game");
    if (onDone) answers_.Post(Due(), [cb = std::move(onDone)] { cb(true); });
}

void AppUpdateManager::OnFrameBegin() { answers_.RunDue(world().time().realtimeSinceStartup); }

}  // namespace engine
