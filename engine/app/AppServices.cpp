/*
 * Prepares the run's services and hands them to the world. The data folder comes first, because it
 * can fail and the preferences path is built from it. The clock then stamps the opening of the
 * preferences and, when no seed was given, supplies one.
 */
#include "engine/app/AppServices.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/PreferencesFile.h"
#include "engine/platform/SystemClock.h"

namespace engine {

bool InstallAppServices(World& world, const AppOptions& options, std::string* error) {
    std::optional<DataFolder> folder = DataFolder::Prepare(options.dataDir, error);
    if (!folder) return false;

    auto clock = std::make_shared<SystemClock>();
    const std::string prefsPath = folder->File(SqlitePreferencesStore::kDefaultFileName).string();
    std::shared_ptr<PreferencesStore> prefs = OpenPreferencesFile(prefsPath, clock->Now()).store;

    uint64_t seed = options.seed;
    if (seed == 0) {
        // Ticks change every 100 ns; mix them so nearby starts give unrelated sequences.
        seed = uint64_t(clock->UtcNow().ticks) * 0x9E37'79B9'7F4A'7C15ull;
        // The multiplication carries differences only towards the higher bits, so this folds the
        // high bits back into the low ones.
        seed ^= seed >> 31;
        // Zero means "take the clock" in the options, so it is never used as a seed; the logged
        // number can then be given back to repeat the run.
        if (seed == 0) seed = 1;
        Log::Info("Random seed " + std::to_string(seed));
    }

    world.SetService(std::make_shared<DataFolder>(*folder));
    world.SetService(std::move(prefs));
    // Named as Clock, so that it is registered under the interface and not as SystemClock. Moving
    // it is allowed only here, after its last use.
    world.SetService<Clock>(std::move(clock));
    world.SetService(
        std::make_shared<DeviceLanguage>(DeviceLanguage::Resolve(options.language, LocaleEnvironment::FromProcess())));
    world.SetService(std::make_shared<Random>(seed));
    return true;
}

}  // namespace engine
