// Runs the built program as a player or a script would start it, for the end-to-end tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/save/SavesYG.h"

namespace engine {
class PreferencesStore;
}

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string log;    // what it wrote to stderr (the log)
};

// How many events named `name` the run's analytics journal (analytics.jsonl) holds.
int CountAnalyticsEvents(const std::filesystem::path& journal, const std::string& name);

// Runs ZUMBREL_BINARY with `args` (already quoted as a shell needs), its stderr kept in `folder`.
ProgramRun RunProgram(const std::string& args, const std::filesystem::path& folder);

// The save record `store` holds; none when it holds none or the record does not read.
std::optional<YG::SavesYG> ReadRecord(const engine::PreferencesStore& store);
// The same from `folder`'s preferences file (none when the file does not open either).
std::optional<YG::SavesYG> ReadStoredRecord(const std::filesystem::path& folder);

// The save record a run left in `folder`'s preferences file (a fresh record, with a test failure,
// when there is none or it does not read).
YG::SavesYG StoredRecord(const std::filesystem::path& folder);

// Writes `record` as the save a run will find in `folder` (false, with a test failure, when it
// cannot be written).
bool StoreRecord(const std::filesystem::path& folder, const YG::SavesYG& record);

}  // namespace testing_support
