/*
 * Keeps preferences in an SQLite table and serves reads from the memory copy of its base class.
 * Open checks the file, creates the table if needed, loads the rows and prepares the statements
 * that later changes reuse. A change runs in the database first and reaches memory only when that
 * succeeded, so a failed write leaves reads at the old value. Rows of an unknown kind live apart
 * in foreign_: they show up in HasKey, Keys and RawText but not in the typed reads. The connection
 * is opened without SQLite's own mutex, so one thread at a time may use a store.
 */
#include "engine/platform/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

// These words go into the kind column and Load compares against them; changing one would make
// existing rows load as an unknown kind.
const char* KindName(PreferenceKind kind) {
    switch (kind) {
    case PreferenceKind::String: return "string";
    case PreferenceKind::Int: return "int";
    case PreferenceKind::Float: return "float";
    }
    return "string";
}

// The view points into SQLite's memory and lasts only until the statement is stepped, reset or
// finalized, so callers copy what they keep. The text is fetched before its byte count, because
// fetching may convert the value and change its size.
std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string_view(text, size_t(sqlite3_column_bytes(s, column))) : std::string_view();
}

// The text and its length as SQLite wants them; a string_view need not end in a NUL.
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text need not outlive this
    // call.
    return sqlite3_bind_text64(s, index, text.data(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

// Owns one prepared statement. Copying is barred because two owners would finalize it twice;
// finalizing a null one does nothing, so an unprepared Statement may be destroyed.
struct SqlitePreferencesStore::Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

SqlitePreferencesStore::SqlitePreferencesStore(std::string path)
    : path_(std::move(path)),
      upsert_(std::make_unique<Statement>()),
      deleteOne_(std::make_unique<Statement>()),
      deleteAll_(std::make_unique<Statement>()) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    // The statements go before the connection: sqlite3_close refuses to close while one of them is
    // still open.
    upsert_.reset();
    deleteOne_.reset();
    deleteAll_.reset();
    sqlite3_close(db_);
}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::Open(const std::string& path, std::string* error,
                                                                     int busyTimeoutMs, Journal journal,
                                                                     OpenFailure* failure) {
    // Holding the store from the start lets every early return close the connection through the
    // destructor.
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(path));
    std::string reason;
    OpenFailure kind = OpenFailure::Unavailable;
    if (failure) *failure = OpenFailure::None;
    // Reads kind at the moment it is called, so a caller that wants another class of failure sets
    // it first.
    auto fail = [&](std::string why) -> std::unique_ptr<SqlitePreferencesStore> {
        std::string message = "Cannot open the preferences file " + path + ": " + why;
        Log::Error(message);
        if (error) *error = std::move(message);
        if (failure) *failure = kind;
        return nullptr;
    };
    // A content error says the file is not a sound database of ours; anything else (no access, no
    // such folder) says it cannot be used at all.
    auto classify = [&](int rc) {
        // The low byte of an extended code is its primary code: 779, a corrupt index, gives 779 &
        // 0xff = 11, which is SQLITE_CORRUPT.
        const int primary = rc & 0xff;
        kind = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenFailure::Damaged : OpenFailure::Unavailable;
    };

    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (int rc = sqlite3_open_v2(path.c_str(), &store->db_, flags, nullptr); rc != SQLITE_OK) {
        classify(rc);
        // SQLite usually hands out a connection even when opening fails, and the message is read
        // from it; it is null only when no memory was left for one.
        return fail(store->db_ ? sqlite3_errmsg(store->db_) : "out of memory");
    }
    sqlite3_busy_timeout(store->db_, busyTimeoutMs);
    sqlite3_extended_result_codes(store->db_, 1);

    // A foreign or damaged file must fail here, before anything is written to it: the check reads
    // every page and every index entry (a damaged index would let a second row of one key in), and
    // SQLite writes nothing to a file whose header it does not recognise.
    {
        // The inner block finalizes this statement before the table is created, and on a failed
        // return before the store closes its connection.
        Statement check;
        if (!store->Prepare(check, "PRAGMA integrity_check", &reason)) {
            classify(sqlite3_errcode(store->db_));
            return fail(reason);
        }
        if (int rc = sqlite3_step(check.stmt); rc != SQLITE_ROW) {
            classify(rc);
            return fail(sqlite3_errmsg(store->db_));
        }
        std::string_view verdict = ColumnText(check.stmt, 0);
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem and goes into the message.
        if (verdict != "ok") {
            kind = OpenFailure::Damaged;
            return fail("the file is damaged (" + std::string(verdict) + ")");
        }
    }

    char* message = nullptr;
    // The value column has no declared type, so an integer, a real or a text is stored as it was
    // bound. A failure here still counts as unavailable, the starting value of kind.
    if (sqlite3_exec(store->db_, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, kind TEXT, value)",
                     nullptr, nullptr, &message) != SQLITE_OK) {
        reason = message ? message : sqlite3_errmsg(store->db_);
        sqlite3_free(message);
        return fail(reason);
    }
    // From here on a failure means the file holds a table of another layout.
    kind = OpenFailure::Damaged;
    if (!store->Load(&reason)) return fail(reason);
    // SQLite opens a file it may not write read-only: the saved values still load, writes fail.
    if (sqlite3_db_readonly(store->db_, "main") == 1)
        Log::Warning("The preferences file " + path + " is read-only: changes will not be saved");
    // The key is the table's primary key, so writing an existing key updates its row, kind
    // included, and does not add a second one.
    if (!store->Prepare(*store->upsert_,
                        "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
                        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                        &reason) ||
        !store->Prepare(*store->deleteOne_, "DELETE FROM preferences WHERE key = ?1", &reason) ||
        !store->Prepare(*store->deleteAll_, "DELETE FROM preferences", &reason))
        return fail(reason);
    // Only now that the file is known to be ours: a commit is durable once it is in the
    // write-ahead log. A read-only file keeps its mode.
    if (journal == Journal::WriteAhead) {
        sqlite3_exec(store->db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(store->db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    } else {
        sqlite3_exec(store->db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_exec(store->db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    return store;
}

bool SqlitePreferencesStore::Prepare(Statement& statement, const char* sql, std::string* error) {
    // The -1 has SQLite read the SQL up to its terminating NUL. The persistent flag tells it that
    // the statement will be kept and reused.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.stmt, nullptr) == SQLITE_OK) return true;
    if (error) *error = sqlite3_errmsg(db_);
    return false;
}

bool SqlitePreferencesStore::Load(std::string* error) {
    Statement select;
    if (!Prepare(select, "SELECT key, kind, value FROM preferences", error)) {
        if (error) *error = "its preferences table cannot be read (" + *error + ")";
        return false;
    }
    int rc;
    // Key and kind are views into the current row; Put and foreign_ take copies before the next
    // step replaces it.
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        std::string_view key = ColumnText(select.stmt, 0);
        std::string_view kind = ColumnText(select.stmt, 1);
        if (kind == "string")
            Put(key, std::string(ColumnText(select.stmt, 2)));
        else if (kind == "int")
            Put(key, int64_t(sqlite3_column_int64(select.stmt, 2)));
        else if (kind == "float")
            Put(key, float(sqlite3_column_double(select.stmt, 2)));
        else {
            Log::Warning("Preferences file " + path_ + ": the key \"" + std::string(key) + "\" has an unknown kind \"" +
                         std::string(kind) + "\"; its value is kept as it is until it is written over");
            foreign_.insert_or_assign(std::string(key), std::string(ColumnText(select.stmt, 2)));
        }
    }
    // The loop ends on anything but a row, and only SQLITE_DONE means that the whole table was
    // read.
    if (rc == SQLITE_DONE) return true;
    if (error) *error = sqlite3_errmsg(db_);
    return false;
}

// Runs a statement whose values are already bound. A failed binding skips the step but takes the
// same way out, so the statement is always reset and emptied for its next use. The first failure
// in a row is logged as an error and the following ones as warnings, until a success clears
// failing_.
bool SqlitePreferencesStore::Run(Statement& statement, int bindResult, const char* action,
                                 std::optional<std::string_view> key) {
    int rc = bindResult == SQLITE_OK ? sqlite3_step(statement.stmt) : bindResult;
    sqlite3_reset(statement.stmt);
    sqlite3_clear_bindings(statement.stmt);
    if (rc == SQLITE_DONE) {
        failing_ = false;
        return true;
    }
    std::string what = key ? std::string(action) + " the key \"" + std::string(*key) + "\"" : std::string(action);
    // The text comes from the saved code, not from the connection, whose last message the reset
    // and clear calls may have changed.
    std::string line = "Cannot " + what + " in the preferences file " + path_ + ": " + sqlite3_errstr(rc);
    if (failing_)
        Log::Warning(line);
    else
        Log::Error(line);
    failing_ = true;
    return false;
}

bool SqlitePreferencesStore::Write(std::string_view key, Value value) {
    sqlite3_stmt* s = upsert_->stmt;
    int rc = BindText(s, 1, key);
    // The variant's index doubles as the PreferenceKind. KindName returns literals, which live as
    // long as the program, so SQLite need not copy them.
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(s, 2, KindName(PreferenceKind(value.index())), -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) {
        if (auto* text = std::get_if<std::string>(&value))
            rc = BindText(s, 3, *text);
        else if (auto* i = std::get_if<int64_t>(&value))
            rc = sqlite3_bind_int64(s, 3, *i);
        else
            rc = sqlite3_bind_double(s, 3, double(std::get<float>(value)));
    }
    if (!Run(*upsert_, rc, "write", key)) return false;
    // The row now has a known kind. Left in foreign_, the old text would still win in RawText and
    // Keys would list the key twice.
    if (auto it = foreign_.find(key); it != foreign_.end()) foreign_.erase(it);
    Put(key, std::move(value));
    return true;
}

bool SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    // The string is built in place because a string_view does not convert to std::string
    // implicitly.
    return Write(key, Value(std::in_place_type<std::string>, value));
}

bool SqlitePreferencesStore::SetInt(std::string_view key, int64_t value) { return Write(key, Value(value)); }

bool SqlitePreferencesStore::SetFloat(std::string_view key, float value) { return Write(key, Value(value)); }

bool SqlitePreferencesStore::DeleteKey(std::string_view key) {
    int rc = BindText(deleteOne_->stmt, 1, key);
    // Deleting a key that has no row also ends in SQLITE_DONE and returns true.
    if (!Run(*deleteOne_, rc, "delete", key)) return false;
    if (auto it = foreign_.find(key); it != foreign_.end()) foreign_.erase(it);
    Erase(key);
    return true;
}

bool SqlitePreferencesStore::DeleteAll() {
    // Nothing is bound for this statement, so SQLITE_OK stands in for the binding result.
    if (!Run(*deleteAll_, SQLITE_OK, "delete all keys", std::nullopt)) return false;
    foreign_.clear();
    Clear();
    return true;
}

std::optional<std::string> SqlitePreferencesStore::RawText(std::string_view key) const {
    if (auto it = foreign_.find(key); it != foreign_.end()) return it->second;
    return MemoryPreferencesStore::RawText(key);
}

bool SqlitePreferencesStore::HasKey(std::string_view key) const {
    return foreign_.find(key) != foreign_.end() || MemoryPreferencesStore::HasKey(key);
}

std::vector<std::string> SqlitePreferencesStore::Keys() const {
    std::vector<std::string> keys = MemoryPreferencesStore::Keys();
    // Inserting at the lower bound keeps the list sorted: "b" added to "a", "c" gives "a", "b",
    // "c". A key is in memory or in foreign_, not both, so none repeats.
    for (const auto& [key, text] : foreign_) keys.insert(std::lower_bound(keys.begin(), keys.end(), key), key);
    return keys;
}

}  // namespace engine
