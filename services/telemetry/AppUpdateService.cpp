/*
 * Runs at most one update check at a time: CheckForUpdate sets checkRunning_, the store's answer
 * arrives in OnInfo, and the flag is cleared there or, when an update starts, once that flow
 * reports back.
 */
#include "services/telemetry/AppUpdateService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace services {

void AppUpdateService::Awake() {
    if (instance_ && instance_.Get() != this) {
        // A later copy takes only its own component away.
        isDuplicate_ = true;
        // With isDuplicate_ already set, a Start or OnDestroy that still runs on this copy does
        // nothing.
        world().Destroy(this);
        return;
    }
    instance_ = this;
    world().DontDestroyOnLoad(gameObject());
}

void AppUpdateService::Start() {
    if (!isDuplicate_) CheckForUpdate();
}

void AppUpdateService::OnDestroy() {
    if (!isDuplicate_ && instance_.Get() == this) instance_ = nullptr;
}

void AppUpdateService::CheckForUpdate() {
    if (isDuplicate_) return;
    if (checkRunning_) {
        engine::Log::Info("[AppUpdate] An update check is already running", this);
        return;
    }
    checkRunning_ = true;
    world().GetSystem<engine::AppUpdateManager>().RequestAppUpdateInfo(
        [self = engine::Ref<AppUpdateService>(this)](bool succeeded, engine::UpdateAvailability availability) {
            if (AppUpdateService* me = self.Get()) me->OnInfo(succeeded, availability);
        });
}

void AppUpdateService::OnInfo(bool succeeded, engine::UpdateAvailability availability) {
    if (succeeded && availability == engine::UpdateAvailability::Available) {
        // checkRunning_ stays true for the whole flow; the callback ignores the result, so success
        // and failure both clear it.
        world().GetSystem<engine::AppUpdateManager>().StartImmediateUpdate(
            [self = engine::Ref<AppUpdateService>(this)](bool) {
                if (AppUpdateService* me = self.Get()) me->checkRunning_ = false;
            });
        return;
    }
    // A failed request ends here just like an answer without an available update.
    checkRunning_ = false;
}

}  // namespace services
