// AppUpdateService: once per launch (when the boot scene starts it) asks the app store whether a
// newer version is available and, when one is, starts the store's immediate update flow. The QA
// page asks it for another check with CheckForUpdate; a check asked for while one runs is ignored.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/AppUpdateManager.h"

namespace services {

class AppUpdateService final : public engine::Behaviour {
public:
    static AppUpdateService* Instance() { return instance_.Get(); }

    // Requests the update information; an available update starts the immediate flow. Nothing
    // when a check is running.
    void CheckForUpdate();
    bool checkRunning() const noexcept { return checkRunning_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnInfo(bool succeeded, engine::UpdateAvailability availability);

    inline static engine::Ref<AppUpdateService> instance_;
    bool checkRunning_ = false;
    bool isDuplicate_ = false;
};

}  // namespace services
