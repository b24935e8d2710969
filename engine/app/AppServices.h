// The services a running program puts into its world before the first scene: the preferences
// store, the wall clock, the device language, the data folder and the random numbers.
#pragma once

#include <string>

#include "engine/app/AppOptions.h"

namespace engine {
class World;

// Sets these services of `world` (types as GetService<T> finds them):
//   DataFolder         --data-dir, else the user's data folder, created when missing;
//   PreferencesStore   prefs.sqlite3 in that folder; when the file cannot be opened, a warning
//                      and a store in memory for this run (the file is left as it was);
//   Clock              the system clock;
//   DeviceLanguage     --lang, else the locale;
//   Random             seeded by --seed, or from the clock when it is 0.
// False with `error` filled when the data folder cannot be used; the world is then unchanged.
bool InstallAppServices(World& world, const AppOptions& options, std::string* error);

}  // namespace engine
