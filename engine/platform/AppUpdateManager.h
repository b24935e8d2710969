// Local stand-in of the app store's in-app update service: a request for the update information
// (it succeeds or fails, after a delay of real time) and the immediate (blocking, full-screen)
// update flow, which here is only logged. Answers come at the start of a frame, on the main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/WorldSystem.h"
#include "engine/platform/DelayedAnswers.h"

namespace engine {

enum class UpdateAvailability : uint8_t { None, Available, InProgress };

class AppUpdateManager final : public WorldSystem {
public:
    struct Settings {
        bool requestSucceeds = true;
        UpdateAvailability availability = UpdateAvailability::None;
        double delaySeconds = 0.3;  // real seconds until each answer
    };
    using InfoCallback = std::function<void(bool succeeded, UpdateAvailability availability)>;

    explicit AppUpdateManager(World& world) : WorldSystem(world) {}

    Settings& settings() noexcept { return settings_; }
    void RequestAppUpdateInfo(InfoCallback onAnswer);
    // Starts the immediate update flow: logs it; `onDone` follows with whether it could start.
    void StartImmediateUpdate(std::function<void(bool started)> onDone);

    int infoRequests() const noexcept { return infoRequests_; }
    int immediateUpdates() const noexcept { return immediateUpdates_; }

    void OnFrameBegin() override;

private:
    double Due() const;

    Settings settings_;
    DelayedAnswers answers_;
    int infoRequests_ = 0;
    int immediateUpdates_ = 0;
};

}  // namespace engine
