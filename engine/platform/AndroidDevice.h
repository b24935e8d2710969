// Local stand-in of the Android calls the game makes: the package manager's lookup of installed
// apps and starting an activity for a view intent. Nothing is installed by default, so links go to
// the browser; each started activity is logged and kept, and can be made to fail (an app that
// refuses the intent).
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

// An intent with the action "android.intent.action.VIEW".
struct ViewIntent {
    std::string uri;
    std::string package;  // empty: any app that views the address
    int32_t flags = 0;
    bool operator==(const ViewIntent&) const = default;
};

class AndroidDevice final : public WorldSystem {
public:
    static constexpr int32_t FLAG_ACTIVITY_NEW_TASK = 268435456;

    struct Settings {
        std::set<std::string> installedPackages;
        bool activityFails = false;  // every startActivity throws
    };

    explicit AndroidDevice(World& world) : WorldSystem(world) {}

    Settings& settings() noexcept { return settings_; }

    // The package manager's getPackageInfo: true when the package is installed.
    bool IsPackageInstalled(const std::string& package) const;
    // The activity's startActivity: logs the intent; an error text (what the call threw) when it
    // fails, nullopt when the activity started.
    std::optional<std::string> StartActivity(const ViewIntent& intent);
    // Intents whose activity started, oldest first.
    const std::vector<ViewIntent>& started() const noexcept { return started_; }

private:
    Settings settings_;
    std::vector<ViewIntent> started_;
};

}  // namespace engine
