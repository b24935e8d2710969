/*
 * Opens the preferences file and picks what the run uses when that fails. Only a failure classed
 * as damage moves the file aside and tries once more with a fresh one; an unavailable file stays
 * where it is, since its content may be sound. If no attempt gives a store, the run gets one that
 * carries the last error.
 */
#include "engine/platform/PreferencesFile.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/UnavailablePreferencesStore.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The files SQLite keeps beside a database; they belong to it and go aside with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// A free name for the damaged file: the time, and a number when that is taken.
std::string AsideName(const std::string& path, const DateTime& now) {
    const std::string stem = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path, now.Year(), now.Month(),
                                         now.Day(), now.Hour(), now.Minute(), now.Second());
    std::error_code ec;
    std::string name = stem;
    // A taken name gets "-2", then "-3" and so on. When the check itself fails, exists returns
    // false and the loop ends.
    for (int n = 2; fs::exists(name, ec); ++n) name = fmt::format("{}-{}", stem, n);
    return name;
}

// Moves the damaged file and its companions aside; the new name, or "" when it could not move.
std::string KeepAside(const std::string& path, const DateTime& now, std::string* why) {
    const std::string aside = AsideName(path, now);
    std::error_code ec;
    // The database goes first: if it cannot move, the companions stay beside it and the set is not
    // split.
    fs::rename(path, aside, ec);
    if (ec) {
        *why = ec.message();
        return {};
    }
    // Each companion keeps its suffix after the new name, so it still matches the moved database
    // and does not sit beside the fresh one.
    for (const char* companion : kCompanions) {
        const std::string from = path + companion;
        if (fs::exists(from, ec)) fs::rename(from, aside + companion, ec);
    }
    return aside;
}

}  // namespace

OpenedPreferences OpenPreferencesFile(const std::string& path, const DateTime& now,
                                      SqlitePreferencesStore::Journal journal) {
    OpenedPreferences opened;
    std::string error;
    SqlitePreferencesStore::OpenFailure failure = SqlitePreferencesStore::OpenFailure::None;
    // A failed Open has closed its connection by the time it returns, so the file can be renamed.
    auto store = SqlitePreferencesStore::Open(path, &error, SqlitePreferencesStore::kBusyTimeoutMs, journal, &failure);
    if (!store && failure == SqlitePreferencesStore::OpenFailure::Damaged) {
        std::string why;
        opened.keptAside = KeepAside(path, now, &why);
        if (opened.keptAside.empty()) {
            error = fmt::format("the damaged preferences file {} could not be moved aside: {}", path, why);
        } else {
            Log::Error(fmt::format("The preferences file {} is damaged: it is kept as {} and a fresh file is used in its "
                                   "place",
                                   path, opened.keptAside));
            // No failure kind is requested here: a second failure is not retried, and its message
            // replaces the first in error.
            store = SqlitePreferencesStore::Open(path, &error, SqlitePreferencesStore::kBusyTimeoutMs, journal);
        }
    }
    if (store) {
        opened.store = std::move(store);
        opened.onDevice = true;
        return opened;
    }
    Log::Error(fmt::format("No preferences file can be used at {}: progress is not saved in this run ({})", path, error));
    opened.store = std::make_shared<UnavailablePreferencesStore>(error);
    return opened;
}

}  // namespace engine
