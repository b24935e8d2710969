/*
 * Runs the program through the shell and reads back what it left: exit code, stderr, save record
 * and analytics journal. The record is JSON text under one key in prefs.sqlite3, and seeding and
 * reading use the same key and file. ReadRecord and ReadStoredRecord report a missing record
 * quietly, while StoredRecord and StoreRecord also fail the running test.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/Json.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SaveJsonWriter.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

ProgramRun RunProgram(const std::string& args, const std::filesystem::path& folder) {
    const std::filesystem::path errFile = folder / "stderr.txt";
    // Both paths are quoted so that spaces in them survive, while args goes in as it is for the
    // shell to split.
    const std::string command =
        std::string("\"") + ZUMBREL_BINARY + "\" " + args + " >/dev/null 2>\"" + errFile.string() + "\"";
    const int status = std::system(command.c_str());
    ProgramRun run;
    // An exit code exists only after a normal exit. A run ended by a signal, or a shell that could
    // not be started, leaves exitCode at -1.
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.log = ReadFileBytes(errFile);
    return run;
}

std::optional<YG::SavesYG> ReadRecord(const engine::PreferencesStore& store) {
    if (!store.HasKey("YG2_SavesData")) return std::nullopt;
    auto json = engine::json::Parse(store.GetString("YG2_SavesData"));
    YG::SavesYG saved;
    YG::SaveReadReport report;
    if (!json || !YG::SaveJsonReader::Read(*json, saved, report)) return std::nullopt;
    return saved;
}

std::optional<YG::SavesYG> ReadStoredRecord(const std::filesystem::path& folder) {
    auto store = engine::SqlitePreferencesStore::Open((folder / "prefs.sqlite3").string());
    if (!store) return std::nullopt;
    return ReadRecord(*store);
}

YG::SavesYG StoredRecord(const std::filesystem::path& folder) {
    std::optional<YG::SavesYG> saved = ReadStoredRecord(folder);
    EXPECT_TRUE(saved) << "no record stored in " << folder << " (or it does not read)";
    return saved.value_or(YG::SavesYG{});
}

bool StoreRecord(const std::filesystem::path& folder, const YG::SavesYG& record) {
    auto store = engine::SqlitePreferencesStore::Open((folder / "prefs.sqlite3").string());
    // The chain stops at the first failure, so a store that did not open is not used, and Save
    // runs only after the text was set.
    const bool written = store && store->SetString("YG2_SavesData", YG::SaveJsonWriter::ToText(record)) && store->Save();
    EXPECT_TRUE(written) << "the seeded record was not stored in " << folder;
    return written;
}

int CountAnalyticsEvents(const std::filesystem::path& journal, const std::string& name) {
    std::ifstream in(journal);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        // A line that does not parse as JSON is skipped and does not end the count. A journal that
        // cannot be opened gives 0.
        auto record = engine::json::Parse(line);
        if (record && record->is_object() && engine::json::ReadString(*record, "type", "") == "event" &&
            engine::json::ReadString(*record, "name", "") == name)
            ++n;
    }
    return n;
}

}  // namespace testing_support
