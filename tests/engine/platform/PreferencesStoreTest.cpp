/*
 * Checks the preferences stores: first the behaviour that the memory and SQLite stores share, then
 * what is special to the SQLite file. The shared tests run once for each store and go through
 * Reopen to see the data as the next run would. The file tests look at the rows through a separate
 * connection, lock the file from outside, open damaged files and kill a writing process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "tests/support/LogSink.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PreferenceKind;
using engine::PreferencesStore;
using engine::SqlitePreferencesStore;
using testing_support::LogSink;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

// Keys and texts that must be stored byte for byte.
const std::string kAwkwardTexts[] = {
    "",
    "it's \"quoted\"",
    "'); DROP TABLE preferences; --",
    "x' OR '1'='1",
    "?1 ?2 :name @v $x",
    "Привет, Dünya! ✓",
    std::string("nul\0inside", 10),
    "\xFF\xFE not UTF-8",
};

// Each case runs on both stores; `Reopen` gives the store as the next run would see it.
struct StoreFactory {
    const char* name;
    // Selects the SQLite store and makes Reopen really open the file again; the memory store is
    // kept as it is, since its contents live nowhere else.
    bool persistent;
};

class PreferencesStoreTest : public ::testing::TestWithParam<StoreFactory> {
protected:
    void SetUp() override { store_ = Make(); }

    std::unique_ptr<PreferencesStore> Make() {
        if (!GetParam().persistent) return std::make_unique<engine::MemoryPreferencesStore>();
        std::string error;
        // The path is the same on each call, so a later call finds the data of the earlier store.
        auto store = SqlitePreferencesStore::Open(folder_.File("prefs.sqlite3"), &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    // The same store again: the file reopened, or the memory store kept.
    PreferencesStore& Reopen() {
        if (GetParam().persistent) {
            // The old store is closed before the new one opens, so the values read afterwards come
            // from the file.
            store_.reset();
            store_ = Make();
        }
        return *store_;
    }

    // Members are destroyed in reverse order, so with the folder declared first the store closes
    // its file before the folder goes.
    TempFolder folder_;
    std::unique_ptr<PreferencesStore> store_;
};

TEST_P(PreferencesStoreTest, KeepsEachKindAndGivesTheDefaultForAnother) {
    PreferencesStore& s = *store_;
    ASSERT_TRUE(s.SetString("name", "Zumbrel"));
    // 2^53 + 1 has no exact double, so the value survives only in a true 64-bit integer.
    ASSERT_TRUE(s.SetInt("coins", 9'007'199'254'740'993));
    ASSERT_TRUE(s.SetInt("debt", INT64_MIN));
    ASSERT_TRUE(s.SetFloat("volume", 0.1f));
    ASSERT_TRUE(s.SetFloat("tiny", -1e-38f));

    // For the SQLite store, Reopen destroys the object behind s, so everything from here on must
    // use r.
    PreferencesStore& r = Reopen();
    EXPECT_EQ(r.GetString("name"), "Zumbrel");
    EXPECT_EQ(r.GetInt("coins"), 9'007'199'254'740'993);
    EXPECT_EQ(r.GetInt("debt"), INT64_MIN);
    EXPECT_EQ(r.GetFloat("volume"), 0.1f);
    EXPECT_EQ(r.GetFloat("tiny"), -1e-38f);
    EXPECT_EQ(r.KindOf("name"), PreferenceKind::String);
    EXPECT_EQ(r.KindOf("coins"), PreferenceKind::Int);
    EXPECT_EQ(r.KindOf("volume"), PreferenceKind::Float);
    EXPECT_EQ(r.KindOf("missing"), std::nullopt);

    // A key of another kind is treated like a missing one: coins holds a number, and asking for
    // text gives the default instead of converting it.
    EXPECT_EQ(r.GetString("coins", "none"), "none");
    EXPECT_EQ(r.GetInt("volume", -7), -7);
    EXPECT_EQ(r.GetFloat("name", 2.5f), 2.5f);
    EXPECT_EQ(r.GetInt("missing", 42), 42);
    EXPECT_TRUE(r.HasKey("name"));
    EXPECT_FALSE(r.HasKey("missing"));
    // The keys come back sorted, not in the order in which they were set.
    EXPECT_EQ(r.Keys(), (std::vector<std::string>{"coins", "debt", "name", "tiny", "volume"}));
}

TEST_P(PreferencesStoreTest, AWriteReplacesTheKindOfTheKey) {
    ASSERT_TRUE(store_->SetString("level", "3"));
    // A key has one kind at a time: setting the number replaces the text, so the text read below
    // gets its default.
    ASSERT_TRUE(store_->SetInt("level", 3));
    PreferencesStore& r = Reopen();
    EXPECT_EQ(r.KindOf("level"), PreferenceKind::Int);
    EXPECT_EQ(r.GetString("level", "gone"), "gone");
    EXPECT_EQ(r.GetInt("level"), 3);
}

TEST_P(PreferencesStoreTest, DeletesOneKeyOrAll) {
    store_->SetInt("a", 1);
    store_->SetString("b", "two");
    store_->SetFloat("c", 3);
    ASSERT_TRUE(store_->DeleteKey("b"));
    // Deleting a key that does not exist counts as success.
    ASSERT_TRUE(store_->DeleteKey("never set"));
    {
        // The block ends the life of this reference before the next Reopen destroys the store that
        // it names.
        PreferencesStore& r = Reopen();
        EXPECT_FALSE(r.HasKey("b"));
        EXPECT_EQ(r.GetString("b", "default"), "default");
        EXPECT_EQ(r.Keys(), (std::vector<std::string>{"a", "c"}));
        ASSERT_TRUE(r.DeleteAll());
    }
    PreferencesStore& r = Reopen();
    EXPECT_TRUE(r.Keys().empty());
    EXPECT_FALSE(r.HasKey("a"));
    ASSERT_TRUE(r.SetInt("a", 5));
    EXPECT_EQ(Reopen().GetInt("a"), 5);
}

TEST_P(PreferencesStoreTest, KeysAndTextsAreStoredVerbatim) {
    int i = 0;
    // The running number makes the values differ from their keys and from each other: the empty
    // key gets "0". The key with a zero byte inside would shrink to "nul" if it were handled as a
    // C string.
    for (const std::string& text : kAwkwardTexts) ASSERT_TRUE(store_->SetString(text, text + std::to_string(i++)));
    PreferencesStore& r = Reopen();
    i = 0;
    for (const std::string& text : kAwkwardTexts) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.GetString(text), text + std::to_string(i++));
    }
    EXPECT_EQ(r.Keys().size(), std::size(kAwkwardTexts));
    // This text contains a DROP TABLE command. Deleting it must remove that one key and leave the
    // other seven.
    ASSERT_TRUE(r.DeleteKey(kAwkwardTexts[2]));
    EXPECT_EQ(Reopen().Keys().size(), std::size(kAwkwardTexts) - 1);
}

// Runs each test above twice and uses the name from the factory in the test's name.
INSTANTIATE_TEST_SUITE_P(Stores, PreferencesStoreTest,
                         ::testing::Values(StoreFactory{"Memory", false}, StoreFactory{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the SQLite file ------------------------------------------------------------------------

// Runs a query on the file with a connection of its own; each row as "col|col|...".
std::vector<std::string> Query(const std::string& path, const char* sql) {
    // Stays empty when the file cannot be opened or the query is wrong, so a comparison with
    // expected rows then fails.
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(s); ++c) {
                    if (c) row += '|';
                    // SQLite gives a null pointer for an SQL NULL, which must not be added to a
                    // string.
                    const unsigned char* text = sqlite3_column_text(s, c);
                    row += text ? reinterpret_cast<const char*>(text) : "NULL";
                }
                rows.push_back(row);
            }
        }
        // The statement is released before the connection, because sqlite3_close refuses to close
        // while one is open. Both calls accept a null pointer.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

TEST(SqlitePreferencesStoreTest, RowsNameTheirKindAndKeepTheNativeType) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite3");
    {
        auto store = SqlitePreferencesStore::Open(path);
        ASSERT_TRUE(store);
        store->SetString("s", "text");
        store->SetInt("i", -12);
        store->SetFloat("f", 0.5f);
    }
    // typeof shows how SQLite stored the value itself, which the kind column alone does not prove.
    // The store is closed by the block above before this query reads the file.
    EXPECT_EQ(Query(path, "SELECT key, kind, typeof(value), value FROM preferences ORDER BY key"),
              (std::vector<std::string>{"f|float|real|0.5", "i|int|integer|-12", "s|string|text|text"}));
}

TEST(SqlitePreferencesStoreTest, AFailedWriteIsReportedAndKeepsTheOldValue) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite3");
    // With no waiting time a write to a locked file fails at once instead of holding up the test.
    auto store = SqlitePreferencesStore::Open(path, nullptr, /*busyTimeoutMs=*/0);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetString("YG2_SavesData", "old"));

    // Another connection holds the file's write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogSink log;
    // Three failures in a row: this one is logged as an error, and the two deletions after it as
    // warnings.
    EXPECT_FALSE(store->SetString("YG2_SavesData", "new"));
    EXPECT_FALSE(store->DeleteKey("YG2_SavesData"));
    EXPECT_FALSE(store->DeleteAll());
    // The old text must still be readable while the other connection holds its lock.
    EXPECT_EQ(store->GetString("YG2_SavesData"), "old");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot write the key \"YG2_SavesData\" in the preferences file " + path))
        << log.Dump();
    // One error for the run of failures; the failures that follow it are warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Cannot delete"), 2) << log.Dump();

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // The lock is gone, so the same store works again without being reopened. This success also
    // ends the run of failures.
    EXPECT_TRUE(store->SetString("YG2_SavesData", "new"));
    EXPECT_EQ(SqlitePreferencesStore::Open(path)->GetString("YG2_SavesData"), "new");

    // After a write that worked, the next failure is an error again.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->SetString("YG2_SavesData", "newer"));
    // The sink still holds the first error, so the new one brings the count to 2.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << log.Dump();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// A file that is not a preferences database: opening reports it, names it, and changes nothing.
TEST(SqlitePreferencesStoreTest, AForeignOrDamagedFileIsReportedAndLeftUnchanged) {
    std::mt19937 random(7);
    std::string noise(64 * 1024, '\0');
    for (char& c : noise) c = char(random());

    std::string damaged;
    {
        TempFolder scratch;
        auto store = SqlitePreferencesStore::Open(scratch.File("p.sqlite3"));
        ASSERT_TRUE(store);
        for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(500, char('a' + i % 26)));
        // The store is closed before its file is read, so that the bytes are a finished database.
        store.reset();
        damaged = ReadFileBytes(scratch.File("p.sqlite3"));
        // Keep the 100-byte header, scramble the pages behind it.
        for (size_t i = 100; i < damaged.size(); i += 7) damaged[i] = char(random());
    }
    std::string otherTable;
    {
        TempFolder scratch;
        sqlite3* db = nullptr;
        sqlite3_open(scratch.File("o.sqlite3").c_str(), &db);
        // A valid database whose table has the right name but other columns, so the layout has to
        // be checked and not just the name.
        sqlite3_exec(db, "CREATE TABLE preferences(name TEXT, setting BLOB)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        otherTable = ReadFileBytes(scratch.File("o.sqlite3"));
    }

    const struct {
        const char* name;
        // Refers to the strings built above, which live until the end of the test.
        const std::string& bytes;
    } cases[] = {{"random bytes", noise}, {"damaged pages", damaged}, {"another preferences table", otherTable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("prefs.sqlite3");
        WriteFileBytes(path, c.bytes);
        LogSink log;
        std::string error;
        EXPECT_FALSE(SqlitePreferencesStore::Open(path, &error));
        EXPECT_NE(error.find("Cannot open the preferences file " + path), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path)) << log.Dump();
        EXPECT_TRUE(ReadFileBytes(path) == c.bytes);
        // The folder holds the one file and nothing else: no journal is left and no copy is made.
        // Setting a damaged file aside is done by OpenPreferencesFile, not by this Open.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

// A writer killed at any moment leaves one whole value: the old text or the new one.
TEST(SqlitePreferencesStoreTest, AKilledWriterLeavesOneWholeValue) {
    // The two texts differ in length and in letters, so a mixture of them equals neither. Their
    // size makes one write cover many pages, which gives the kill a wider window to land in.
    const std::string first(300 * 1024, 'A');
    const std::string second = std::string(200 * 1024, 'b') + std::string(200 * 1024, 'c');
    // The rounds wait for 3, 4, 5 and 6 writes, so the value last announced is in turn the first
    // text and the second.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        TempFolder folder;
        const std::string path = folder.File("prefs.sqlite3");
        // The child reports finished writes through this pipe: it writes to ready[1] and the
        // parent reads from ready[0].
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Opened after the fork, because an SQLite connection must not be carried into a child
            // process.
            auto store = SqlitePreferencesStore::Open(path);
            // _exit ends the child without running destructors, so it cannot remove the folder
            // that the parent still uses. The codes 3, 4 and 5 tell which step failed.
            if (!store) ::_exit(3);
            // Tell the parent after each of the first writes, then write until killed.
            for (long i = 0;; ++i) {
                // Even turns write the first text and odd turns the second, so a write under way
                // is always replacing the other text.
                if (!store->SetString("YG2_SavesData", i % 2 ? second : first)) ::_exit(4);
                if (i < 3 + round) {
                    char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(5);
                }
            }
        }
        ::close(ready[1]);
        char byte;
        // The parent has closed its own writing end, so if the child dies early the read returns 0
        // and the loop ends instead of waiting for ever.
        int written = 0;
        while (written < 3 + round && ::read(ready[0], &byte, 1) == 1) ++written;
        // Kill as the writer is inside a transaction: its rollback journal exists only then.
        const std::string journal = path + "-journal";
        // The search is limited to a million looks. If the journal is never seen the writer is
        // killed anyway, and the checks below hold for that moment too.
        for (long spins = 0; spins < 1'000'000 && !std::filesystem::exists(journal); ++spins) {
        }
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone, and its file locks with it, before the
        // file is opened again.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ASSERT_EQ(written, 3 + round) << "the writer stopped early, status " << status;
        // Shows that the kill ended the writer and that it had not already left with one of its
        // own codes.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        std::string error;
        // SQLite undoes an unfinished transaction from the journal left behind, which is what
        // brings back the old text after a kill in mid-write.
        auto store = SqlitePreferencesStore::Open(path, &error);
        ASSERT_TRUE(store) << error;
        const std::string value = store->GetString("YG2_SavesData");
        EXPECT_TRUE(value == first || value == second) << "a value of " << value.size() << " bytes";
        // The interrupted write must not leave a second row or lose the one that was there.
        EXPECT_EQ(store->Keys().size(), 1u);
    }
}

}  // namespace
