// The services a running program puts into its world before the first scene: the preferences
// store, the wall clock, the device language, the data folder and the random numbers.
#pragma once

#include <string>

#include "engine/app/AppOptions.h"

namespace engine {
class World;

// Sets these services of `world` (types as GetService<T> finds them):
//   DataFolder         --data-dir, else the user's data folder, created when missing;
//   PreferencesStore   prefs.sqlite3 in that folder (see OpenPreferencesFile: a damaged file is
//                      kept aside and a fresh one opened; with no usable file at all, a store
//                      whose writes fail, so saves report that nothing was saved);
//   Clock              the system clock;
//   DeviceLanguage     --lang, else the locale;
//   Random             seeded by --seed, or from the clock when it is 0.
// False with `error` filled when the data folder cannot be used; the world is then unchanged.
bool InstallAppServices(World& world, const AppOptions& options, std::string* error);

}  // namespace engine
