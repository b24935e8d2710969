/*
 * Runs the start-up load from the device's preferences and checks the record in memory, the status
 * texts, the log and what is left in the store. YG2::StartUp begins a run with default saves, then
 * adding a YG2Initializer loads the stored text, and only after that may SaveProgress write. Text
 * that cannot be read in full is copied to a second key before the main one can be overwritten.
 * The data-ready event is raised only for a record whose idSave is above zero, that is, one saved
 * before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "tests/foundation/save/SaveTestSupport.h"

using namespace YG;
using engine::LogLevel;

namespace {

class YG2InitializerTest : public save_test::SavePathTest {
protected:
    void SetUp() override {
        SavePathTest::SetUp();
        // Has to come after StartUp, which drops earlier subscribers; tests that call StartUp
        // again must subscribe again to keep counting.
        YG2::onDataReady.Subscribe([this] { ++dataReadyCount; });
    }
    // The load happens while the component is being added, so results can be checked without
    // running a frame.
    void Load() { tw->CreateGameObject("Loader")->AddComponent<YG2Initializer>(); }

    int dataReadyCount = 0;
};

// An idSave of 0 makes a record that was never saved; a higher one counts its saves.
std::string RecordText(int idSave, int balance) {
    SavesYG s;
    s.idSave = idSave;
    s.playerData.balance = balance;
    return SaveJsonWriter::ToText(s);
}

}  // namespace

// Each row is a run of its own with a different stored text. Together they separate four outcomes:
// nothing stored, unreadable, loaded but never saved, and loaded and applied.
TEST_F(YG2InitializerTest, StartUpLoadTable) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // none: the key is absent
        int idSave;                         // in memory afterwards
        int balance;
        const char* loadStatus;
        // Only the start is compared, because the parser's own message may follow it.
        const char* lastErrorPrefix;
        // Also true for a record that loads with a mistyped member: the value that was dropped can
        // then still be found in the raw text.
        bool keptAsUnreadable;
        int dataReady;
        const char* logLine;
    };
    const Case cases[] = {
        {"absent", std::nullopt, 0, 500, "⚠️ Нет сохранений", "Нет ошибок", false, 0,
         "No saved data found, setting default saves"},
        {"empty text", std::string(), 0, 500, "⚠️ Нет сохранений", "Нет ошибок", false, 0,
         "No saved data found, setting default saves"},
        {"not JSON", std::string("{\"idSave\": 4, \"playerData\": {"), 0, 500, "❌ Ошибка загрузки", "LoadLocal: ",
         true, 0, "LoadLocal error: "},
        {"not an object", std::string("[1, 2, 3]"), 0, 500, "❌ Ошибка загрузки",
         "LoadLocal: the saved data is not a JSON object", true, 0, "LoadLocal error: "},
        {"a record never saved", RecordText(0, 800), 0, 800, "✅ Успешно загружено", "Нет ошибок", false, 0,
         "Game data loaded successfully"},
        {"a record saved 7 times", RecordText(7, 900), 7, 900, "✅ Данные применены", "Нет ошибок", false, 1,
         "Game data loaded successfully"},
        {"a record with a mistyped member", std::string(R"({"idSave": 3, "playerData": {"balance": 42, "diamond": "x"}})"),
         3, 42, "✅ Данные применены", "Нет ошибок", true, 1, "Some of the saved data could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tw.prefs().DeleteAll();
        if (c.stored) tw.prefs().SetString(save_test::kSaveKey, *c.stored);
        YG2::StartUp(tw.world());
        dataReadyCount = 0;
        YG2::onDataReady.Subscribe([this] { ++dataReadyCount; });
        // Cleared after StartUp so that the lines looked for below can only come from this load.
        tw.log().Clear();

        Load();

        EXPECT_EQ(YG2::saves.idSave, c.idSave);
        EXPECT_EQ(YG2::saves.playerData.balance, c.balance);
        // 15 is the default, and no row stores a usable diamond; the mistyped "x" falls back to it
        // as well.
        EXPECT_EQ(YG2::saves.playerData.diamond, 15);
        EXPECT_EQ(YG2::Status::LoadStatus, c.loadStatus);
        EXPECT_EQ(YG2::Status::SaveStatus, "🔄 Инициализация...");
        // A match at position 0 means that the error starts with the prefix.
        EXPECT_EQ(YG2::Status::LastError.rfind(c.lastErrorPrefix, 0), 0u) << YG2::Status::LastError;
        EXPECT_EQ(dataReadyCount, c.dataReady);
        // A good record with idSave 0 loads its balance of 800 but does not make the data ready,
        // since it was never saved.
        EXPECT_EQ(YG2::isDataReady, c.dataReady > 0);
        EXPECT_TRUE(tw.log().Contains(c.logLine)) << tw.log().Dump();
        EXPECT_TRUE(tw.log().Contains("YG2 initialization completed"));
        // Loading never writes the record: the stored text stays as it was until the next save.
        EXPECT_EQ(tw.prefs().HasKey(save_test::kSaveKey), c.stored.has_value());
        EXPECT_EQ(tw.prefs().GetString(save_test::kSaveKey), c.stored.value_or(""));
        EXPECT_EQ(tw.prefs().HasKey(save_test::kUnreadableKey), c.keptAsUnreadable);
        if (c.keptAsUnreadable) {
            EXPECT_EQ(tw.prefs().GetString(save_test::kUnreadableKey), *c.stored);
            EXPECT_TRUE(tw.log().Contains("YG2_SavesData_unreadable"));
        }
    }
}

TEST_F(YG2InitializerTest, LoadedTimeIsTheClocksLocalTime) {
    // The three-hour offset sets local time apart from UTC, so a load time taken in UTC would not
    // match.
    tw.clock().SetUtcOffsetSeconds(3 * 3600);
    tw.prefs().SetString(save_test::kSaveKey, RecordText(1, 1));
    Load();
    EXPECT_EQ(YG2::Status::LastLoadTime, tw.clock().Now());
}

TEST_F(YG2InitializerTest, AnUnreadableRecordIsWrittenOverOnlyAfterItWasKept) {
    const std::string broken = "{\"idSave\": 12, \"playerData\": {\"balance\": 99999";
    tw.prefs().SetString(save_test::kSaveKey, broken);
    Load();
    tw.Step(1);
    YG2::SaveProgress();
    // The 12 in the broken text is not used: the run went on with defaults, so idSave goes from 0
    // to 1.
    EXPECT_EQ(StoredId(), 1);
    EXPECT_EQ(tw.prefs().GetString(save_test::kUnreadableKey), broken);
}

TEST_F(YG2InitializerTest, EnteringTheLoadersSceneAgainKeepsTheRecordInMemory) {
    // The scene builds a new loader each time it is entered, so the initializer runs again
    // although the run is the same.
    tw->RegisterScene(1, "Start", [](engine::World& w) { w.CreateGameObject("Loader")->AddComponent<YG2Initializer>(); });
    tw->RegisterScene(2, "Hub", [](engine::World&) {});
    tw.prefs().SetString(save_test::kSaveKey, RecordText(5, 100));
    tw->OpenScene(1);
    EXPECT_EQ(YG2::saves.playerData.balance, 100);

    YG2::saves.playerData.balance = 250;  // changed, not yet saved
    tw->LoadScene(2);
    tw.Frames(1);
    tw->LoadScene(1);
    tw.Frames(1);
    // Reading the device again would bring back the stored 100 and lose the unsaved 250.
    EXPECT_EQ(YG2::saves.playerData.balance, 250);
    EXPECT_TRUE(tw.log().Contains("YG2 data already loaded in this run; the record in memory is kept"));
    // The banner appears once, which shows that the second loader left before the real
    // initialization.
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "=== YG2 MOBILE INITIALIZATION ==="), 1);
}

// Before the load, memory holds only defaults, and writing them would destroy the player's record.
// The request is refused with a warning instead of being kept for later.
TEST_F(YG2InitializerTest, ASaveBeforeTheLoadNeverWritesOverTheStoredRecord) {
    const std::string stored = RecordText(9, 4000);
    tw.prefs().SetString(save_test::kSaveKey, stored);
    tw.Step(1);
    YG2::SaveProgress();
    EXPECT_EQ(tw.prefs().GetString(save_test::kSaveKey), stored);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Save request before the saved data was loaded"));

    Load();
    EXPECT_EQ(YG2::saves.playerData.balance, 4000);
    YG2::SaveProgress();
    // 9 + 1: after the load, saving works again and carries on the stored count.
    EXPECT_EQ(StoredId(), 10);
}

TEST_F(YG2InitializerTest, AResetAfterStartUpRaisesDataReady) {
    Load();
    // Nothing was stored, so the load itself raised no event; the count of 1 below comes from the
    // reset alone.
    EXPECT_EQ(dataReadyCount, 0);
    tw.Step(1);
    YG2::SetDefaultSaves();
    EXPECT_EQ(dataReadyCount, 1);
}

// Stored records that cannot be a record, whatever their kind or shape: the start-up survives them,
// keeps their raw text aside before anything is written over it, and goes on with defaults.
TEST_F(YG2InitializerTest, UnreadableRecordsOfEveryKindAndShapeAreKeptAside) {
    // The brackets balance, so the text is well-formed and only its depth is the trouble: a parser
    // that calls itself for each level could run out of stack.
    std::string deep;
    for (int i = 0; i < 60000; ++i) deep += '[';
    for (int i = 0; i < 60000; ++i) deep += ']';
    const struct {
        const char* name;
        // Writes the row with its own type, since the key may hold a number instead of text; the
        // kept copy is that number as text.
        std::function<void(engine::PreferencesStore&)> store;
        std::string kept;
    } cases[] = {
        {"int row", [](engine::PreferencesStore& p) { p.SetInt(save_test::kSaveKey, 5); }, "5"},
        {"float row", [](engine::PreferencesStore& p) { p.SetFloat(save_test::kSaveKey, 0.5f); }, "0.5"},
        {"60,000-deep nesting", [&](engine::PreferencesStore& p) { p.SetString(save_test::kSaveKey, deep); }, deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new run for each row. Without it the second loader would find the data already
        // loaded and keep the record in memory.
        YG2::StartUp(tw.world());
        tw.prefs().DeleteAll();
        c.store(tw.prefs());
        Load();
        EXPECT_EQ(YG2::Status::LoadStatus, "❌ Ошибка загрузки");
        EXPECT_EQ(tw.prefs().GetString(save_test::kUnreadableKey), c.kept);
        tw.Step(1);
        YG2::SaveProgress();
        // Checked again after the save, because the copy must outlive the moment the main key is
        // replaced.
        EXPECT_EQ(tw.prefs().GetString(save_test::kUnreadableKey), c.kept) << "written over";
        EXPECT_GE(StoredId(), 1);
    }
}

// 1e400 is beyond even a double, whose largest value is about 1.8e308. Such a number must not make
// the whole text unreadable, and it keeps the default instead of stopping at a limit as -3e9 does.
TEST_F(YG2InitializerTest, ANumberOutOfRangeDefaultsOnlyItsOwnMember) {
    tw.prefs().SetString(save_test::kSaveKey,
                         "{\"idSave\": 3, \"playerData\": {\"balance\": 1e400, \"diamond\": 7, \"level\": -1e999}}");
    Load();
    EXPECT_EQ(YG2::saves.idSave, 3);
    EXPECT_EQ(YG2::saves.playerData.balance, SavesYG{}.playerData.balance);
    EXPECT_EQ(YG2::saves.playerData.diamond, 7);
}

// One more save would overflow the counter, and a wrapped, negative count would no longer read as
// a saved record. It stays at INT32_MAX instead, and the rest of the record is still written.
TEST_F(YG2InitializerTest, TheSaveCountStopsAtItsLimitAndStillReadsAsSaved) {
    tw.prefs().SetString(save_test::kSaveKey, RecordText(INT32_MAX, 10));
    Load();
    EXPECT_EQ(dataReadyCount, 1);
    tw.Step(1);
    YG2::SaveProgress();
    EXPECT_EQ(StoredId(), INT32_MAX);
    // A new run, so that the record just written is read back from the device and not kept from
    // memory.
    YG2::StartUp(tw.world());
    Load();
    EXPECT_EQ(YG2::saves.idSave, INT32_MAX);
    EXPECT_EQ(YG2::Status::LoadStatus, "✅ Данные применены");
}
