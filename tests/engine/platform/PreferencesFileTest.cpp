// Opening the game's preferences file for a run: a damaged file is kept aside and a fresh one used,
// a file that cannot be used at all leaves a store whose writes fail, and the next run finds what
// this one saved.
#include "engine/platform/PreferencesFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/SqlitePreferencesStore.h"
#include "tests/support/LogSink.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SqlitePreferencesStore;
using testing_support::LogSink;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

// A fixed time makes the name of the set-aside file predictable: 2026-12-27 14:25:03 becomes the
// ending 20261227-142503.
const engine::DateTime kNow = engine::DateTime::FromParts(2026, 12, 27, 14, 25, 3);
const char* const kAsideName = "prefs.sqlite3.damaged-20261227-142503";

// Runs SQL on a connection of its own and closes it before returning, so the file is complete when
// a test reads or opens it. A failed ASSERT leaves just this helper, not the test that called it.
void Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// A preferences file of the game with a record and enough other rows to span several pages.
void WriteGoodFile(const std::string& path) {
    // With a rollback journal the committed rows are in the main file, which the cases below copy,
    // cut and edit by itself.
    auto store = SqlitePreferencesStore::Open(path, nullptr, 0, SqlitePreferencesStore::Journal::RollbackFull);
    ASSERT_TRUE(store);
    for (int i = 0; i < 40; ++i) store->SetString("key" + std::to_string(i), std::string(300, char('a' + i % 26)));
    store->SetString("YG2_SavesData", "{\"idSave\": 4}");
}

// The file's bytes with one letter of the record's key changed inside its index page only, so the
// pages are sound but the index no longer matches the table.
std::string DamageTheIndex(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    // SQLite makes this index itself for the primary key of the table. Its root page number tells
    // where the index lies in the file.
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_preferences_1'", -1, &s,
                       nullptr);
    int root = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr);
    int pageSize = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(db);
    std::string bytes = ReadFileBytes(path);
    EXPECT_GT(root, 1);
    // SQLite numbers pages from 1, so page 3 with a page size of 4096 covers bytes 8192 up to
    // 12288.
    const size_t begin = size_t(root - 1) * size_t(pageSize), end = begin + size_t(pageSize);
    // The key is stored in the table as well as in the index. A match at or after the end of the
    // index page belongs elsewhere and is not touched.
    size_t at = bytes.find("YG2_SavesData", begin);
    EXPECT_LT(at, end);
    // Offset 12 is the last letter of the 13-letter key. Swapping one letter for another keeps all
    // lengths and offsets in the page valid.
    if (at < end) bytes[at + 12] = 'b';
    return bytes;
}

// One way in which the preferences file can be bad, with what opening it must lead to.
struct Case {
    const char* name;
    // Prepares the data folder; returns the bytes of the file that must be kept aside ("" none).
    std::function<std::string(const TempFolder&)> prepare;
    bool damaged;   // kept aside, and a fresh file used
    bool onDevice;  // this run's writes reach a file
    bool needsNonRoot = false;  // relies on file permissions, which root ignores
};

TEST(PreferencesFileTest, DamagedOrUnusableFilesTable) {
    // The fixed seed gives the same noise in every run.
    std::mt19937 random(11);
    const Case cases[] = {
        {"random bytes",
         [&](const TempFolder& f) {
             std::string noise(20000, '\0');
             for (char& c : noise) c = char(random());
             WriteFileBytes(f.File("prefs.sqlite3"), noise);
             return noise;
         },
         true, true},
        {"truncated file",
         [](const TempFolder& f) {
             WriteGoodFile(f.File("prefs.sqlite3"));
             std::string bytes = ReadFileBytes(f.File("prefs.sqlite3"));
             // The first half keeps the file's header, but pages that the database refers to are
             // gone.
             bytes.resize(bytes.size() / 2);
             WriteFileBytes(f.File("prefs.sqlite3"), bytes);
             return bytes;
         },
         true, true},
        {"foreign table layout",
         [](const TempFolder& f) {
             // This is a sound SQLite database with a table of the expected name, but its columns
             // are not key, kind and value.
             Exec(f.File("prefs.sqlite3"), "CREATE TABLE preferences(name TEXT, setting BLOB); INSERT INTO preferences "
                                           "VALUES('volume', x'00ff')");
             return ReadFileBytes(f.File("prefs.sqlite3"));
         },
         true, true},
        {"damaged index",
         [](const TempFolder& f) {
             WriteGoodFile(f.File("prefs.sqlite3"));
             std::string bytes = DamageTheIndex(f.File("prefs.sqlite3"));
             WriteFileBytes(f.File("prefs.sqlite3"), bytes);
             return bytes;
         },
         true, true},
        {"read-only file",
         [](const TempFolder& f) {
             WriteGoodFile(f.File("prefs.sqlite3"));
             // The permission is taken away after the rows are written. The store can then still
             // be opened from the file, but its writes must fail.
             fs::permissions(f.File("prefs.sqlite3"), fs::perms::owner_read);
             return std::string();
         },
         false, true, true},
        {"unwritable folder",
         [](const TempFolder& f) {
             // Without write permission on the folder no file can be created in it, and there is
             // none yet.
             fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec);
             return std::string();
         },
         false, false, true},
        {"a folder in the file's place",
         [](const TempFolder& f) {
             fs::create_directory(f.File("prefs.sqlite3"));
             return std::string();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Root passes permission checks, so the restricted rows would behave like ordinary files
        // and fail for the wrong reason.
        if (c.needsNonRoot && ::geteuid() == 0) {
            std::printf("  (skipped \"%s\": root ignores file permissions)\n", c.name);
            continue;
        }
        TempFolder folder;
        const std::string path = folder.File("prefs.sqlite3");
        const std::string original = c.prepare(folder);
        // The sink is made before the file is opened so that messages from the opening itself are
        // caught.
        LogSink log;
        engine::OpenedPreferences opened = engine::OpenPreferencesFile(path, kNow);
        ASSERT_TRUE(opened.store);
        EXPECT_EQ(opened.onDevice, c.onDevice);
        // Counts as written only if both the set and the save succeed; the next run uses this to
        // know whether a value must be there.
        const bool written = opened.store->SetString("YG2_SavesData", "{\"idSave\": 1}") && opened.store->Save();
        if (c.damaged) {
            EXPECT_EQ(opened.keptAside, folder.File(kAsideName));
            // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
            EXPECT_TRUE(ReadFileBytes(opened.keptAside) == original) << "the damaged file changed";
            EXPECT_TRUE(log.Contains(LogLevel::Error, "The preferences file " + path + " is damaged: it is kept as " +
                                                          opened.keptAside))
                << log.Dump();
            EXPECT_TRUE(written);
        } else {
            EXPECT_EQ(opened.keptAside, "");
        }
        if (!c.onDevice) {
            EXPECT_FALSE(written) << "a write claimed to reach a device that has no file";
            EXPECT_TRUE(log.Contains(LogLevel::Error, "progress is not saved in this run")) << log.Dump();
        }
        // These two flags together pick out the read-only row: its file is in use and sound, yet
        // takes no writes.
        if (c.onDevice && !c.damaged) {
            EXPECT_FALSE(written) << "a read-only file took a write";
        }
        // The first store has to be closed before the file is opened again, so that the second run
        // sees just what is on disk.
        opened.store.reset();

        // The next run.
        fs::permissions(folder.path(), fs::perms::owner_all);
        // The obstacles are removed first, so the next run must succeed in every row, with or
        // without an earlier file.
        if (fs::is_directory(path)) fs::remove(path);
        if (fs::is_regular_file(path)) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        LogSink next;
        // The clock is a minute later, yet no new file may be set aside: what the first run left
        // must open as sound.
        engine::OpenedPreferences again = engine::OpenPreferencesFile(path, kNow.AddSeconds(60));
        EXPECT_TRUE(again.onDevice);
        EXPECT_EQ(again.keptAside, "") << next.Dump();
        if (written) {
            EXPECT_EQ(again.store->GetString("YG2_SavesData"), "{\"idSave\": 1}");
        }
        if (c.damaged) {
            EXPECT_TRUE(fs::exists(folder.File(kAsideName)));
        }
    }
}

TEST(PreferencesFileTest, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite3");
    WriteFileBytes(path, "first damaged file");
    EXPECT_EQ(engine::OpenPreferencesFile(path, kNow).keptAside, folder.File(kAsideName));
    // The first opening left a fresh database at this path, and its store is already gone with the
    // temporary result, so the file can be overwritten.
    WriteFileBytes(path, "second damaged file");
    // The time is the same, so the plain name is taken and "-2" is added. The checks below show
    // that neither file replaced the other.
    EXPECT_EQ(engine::OpenPreferencesFile(path, kNow).keptAside, folder.File(std::string(kAsideName) + "-2"));
    EXPECT_EQ(ReadFileBytes(folder.File(kAsideName)), "first damaged file");
    EXPECT_EQ(ReadFileBytes(folder.File(std::string(kAsideName) + "-2")), "second damaged file");
}

// A row of a kind the game does not write is handed back as it is stored, so a reader can keep it
// before it is written over.
TEST(PreferencesFileTest, ARowOfAnotherKindKeepsItsRawValue) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite3");
    // The columns match the game's layout, so the file opens; it is the kind 'json' that the store
    // does not know.
    Exec(path, "CREATE TABLE preferences(key TEXT PRIMARY KEY, kind TEXT, value); INSERT INTO preferences "
               "VALUES('YG2_SavesData', 'json', '{\"idSave\": 9}'), ('n', 'int', 42)");
    auto store = SqlitePreferencesStore::Open(path);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->HasKey("YG2_SavesData"));
    // An unknown kind gives no value here although the key exists, so HasKey and KindOf answer
    // different questions.
    EXPECT_EQ(store->KindOf("YG2_SavesData"), std::nullopt);
    EXPECT_EQ(store->RawText("YG2_SavesData"), "{\"idSave\": 9}");
    // RawText turns a stored number into text as well: the integer 42 comes back as "42".
    EXPECT_EQ(store->RawText("n"), "42");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"YG2_SavesData", "n"}));
    ASSERT_TRUE(store->SetString("YG2_SavesData", "{}"));
    // A second store on the same file reads the new text while the first is still open.
    EXPECT_EQ(SqlitePreferencesStore::Open(path)->RawText("YG2_SavesData"), "{}");
}

}  // namespace
