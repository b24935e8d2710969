// Preferences in an SQLite file (prefs.sqlite3 in the data folder), table
// preferences(key TEXT PRIMARY KEY, kind TEXT, value) with kind "string", "int" or "float".
// Each write is one statement, so one transaction: a process killed mid-write leaves the old
// value or the new one. Reads come from a memory copy loaded when the file is opened.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/MemoryPreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferencesStore final : public MemoryPreferencesStore {
public:
    static constexpr const char* kDefaultFileName = "prefs.sqlite3";
    // How long a statement waits for another process holding the file, in milliseconds.
    static constexpr int kBusyTimeoutMs = 5000;

    // How a commit reaches the device. WriteAhead (the game's): a write-ahead log synced at its
    // checkpoints, so a commit survives the process being killed at any moment and costs no full
    // sync; a power cut may lose the last commit. RollbackFull: a rollback journal and a full sync
    // of every commit (kept for comparison in bench_save).
    enum class Journal { WriteAhead, RollbackFull };
    // Why a file did not open: its content is not a sound preferences database (random bytes, a
    // truncated or damaged file, another `preferences` table), or it cannot be opened at all
    // (a folder that may not be written, no such device).
    enum class OpenFailure { None, Damaged, Unavailable };

    // Opens or creates the file. The whole file is checked first, indexes included. A file that is
    // not a database, is damaged or has another `preferences` table is left untouched: the error is
    // logged naming the file, written to `error`, `failure` set to Damaged and null returned. A
    // file that may only be read opens with a warning, and its writes fail. `busyTimeoutMs`: how
    // long a statement waits for a lock.
    static std::unique_ptr<SqlitePreferencesStore> Open(const std::string& path, std::string* error = nullptr,
                                                        int busyTimeoutMs = kBusyTimeoutMs,
                                                        Journal journal = Journal::WriteAhead,
                                                        OpenFailure* failure = nullptr);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    // On a failed write false is returned and the value in memory left as it was. The first
    // failure after a working write is logged as an error naming the key; the failures that follow
    // it (a file that stays read-only) are warnings, so a store that keeps failing does not fill
    // the error log.
    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int64_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    std::optional<std::string> RawText(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    const std::string& path() const noexcept { return path_; }

private:
    struct Statement;

    explicit SqlitePreferencesStore(std::string path);
    bool Prepare(Statement& statement, const char* sql, std::string* error);
    bool Load(std::string* error);
    bool Write(std::string_view key, Value value);
    // Steps a write statement whose binding gave `bindResult` to its end and resets it. A failure
    // is logged as "Cannot <action> the key "<key>"" (or "Cannot <action>" without a key).
    bool Run(Statement& statement, int bindResult, const char* action, std::optional<std::string_view> key);

    std::string path_;
    // Rows of a kind this game does not write ("json", "blob", ...): their value as text, kept so
    // that a reader can set it aside before it is written over.
    std::map<std::string, std::string, std::less<>> foreign_;
    bool failing_ = false;  // the last write failed
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> deleteOne_;
    std::unique_ptr<Statement> deleteAll_;
};

}  // namespace engine
