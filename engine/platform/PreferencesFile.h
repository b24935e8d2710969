// Opens the game's preferences file for a run, so that no run claims saves the device did not
// take. A file whose content is damaged (random bytes, a truncated or foreign file, a damaged
// index) is never deleted: it is renamed aside with a suffix and the time
// ("prefs.sqlite3.damaged-20261227-142503"), an error naming both files is logged, and a fresh
// file is opened in its place. When no file can be opened at all, the run gets a store whose every
// write fails, with one error saying that progress is not saved.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/SqlitePreferencesStore.h"

namespace engine {

class PreferencesStore;

struct OpenedPreferences {
    std::shared_ptr<PreferencesStore> store;  // never null
    bool onDevice = false;                    // a file holds the writes
    std::string keptAside;                    // where a damaged file went ("" none)
};

// `now`: the local time for the name of a file kept aside.
OpenedPreferences OpenPreferencesFile(const std::string& path, const DateTime& now,
                                      SqlitePreferencesStore::Journal journal = SqlitePreferencesStore::Journal::WriteAhead);

}  // namespace engine
