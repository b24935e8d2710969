/*
 * Drives the YG2 save facade against an in-memory store inside a simulated world. A test changes
 * the live record YG2::saves, calls SaveProgress, and compares what the store holds with the live
 * record, the status texts and the log. Time moves through tw.Step and tw.Frames, so the 0.5 s
 * spacing between writes and the growing gaps after failures can be checked from both sides of the
 * due moment. The fixture puts its store in place before the facade starts, and a test that needs
 * the very start of the run uses its own fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "foundation/save/PendingSaveFlusher.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/save/YGInsides.h"
#include "tests/foundation/save/SaveTestSupport.h"

using namespace YG;
using engine::LogLevel;

namespace {

// A store whose writes of the record can be made to fail, as a full disk would.
class FlakyStore : public engine::MemoryPreferencesStore {
public:
    // While set, a write of the save key is refused and the record already stored stays as it was;
    // other keys still go through.
    bool failRecordWrites = false;
    int recordWrites = 0;
    int failedRecordWrites = 0;

    // Counts attempts on the save key alone, so the first-launch key written at start-up does not
    // disturb the numbers the tests compare.
    bool SetString(std::string_view key, std::string_view value) override {
        if (key == save_test::kSaveKey) {
            if (failRecordWrites) {
                ++failedRecordWrites;
                return false;
            }
            ++recordWrites;
        }
        return MemoryPreferencesStore::SetString(key, value);
    }
};

// The facade started and the (empty) stored record looked for, past the first 0.5 s of the run.
class YG2Test : public save_test::SavePathTest {
protected:
    void SetUp() override {
        store = std::make_shared<FlakyStore>();
        // The store has to be registered before the initializer is added, because starting up
        // already writes the first-launch key into it.
        tw->SetService<engine::PreferencesStore>(store);
        SavePathTest::SetUp();
        tw->CreateGameObject("Loader")->AddComponent<YG2Initializer>();
        tw.Step(1);
    }
    std::shared_ptr<FlakyStore> store;
};

}  // namespace

TEST_F(YG2Test, ASaveWritesTheWholeRecordAndCountsIt) {
    // The record starts with idSave 0, so the first write to succeed stores 1.
    YG2::saves.playerData.balance = 321;
    YG2::SaveProgress();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->idSave, 1);
    EXPECT_EQ(Stored()->playerData.balance, 321);
    EXPECT_EQ(YG2::saves.idSave, 1);
    EXPECT_EQ(YG2::Status::SaveStatus, "✅ Успешно сохранено");
    EXPECT_EQ(YG2::Status::LastSaveTime, tw.clock().Now());
    EXPECT_FALSE(YG2::isSavePending);
    EXPECT_TRUE(tw.log().Contains("Game progress saved successfully"));
}

TEST_F(YG2Test, TwoSavesInOneFrameReachTheDeviceOnceAndTheSecondLandsWhenTheWindowCloses) {
    // The first call writes at once with balance 1. The next two fall within 0.5 s of it and merge
    // into one pending save, which takes the record as it stands when it is written: 3 is stored
    // and 2 never is.
    YG2::saves.playerData.balance = 1;
    YG2::SaveProgress();
    YG2::saves.playerData.balance = 2;
    YG2::SaveProgress();
    YG2::saves.playerData.balance = 3;
    YG2::SaveProgress();
    EXPECT_EQ(store->recordWrites, 1);
    EXPECT_EQ(Stored()->playerData.balance, 1);
    EXPECT_EQ(YG2::saves.idSave, 1);  // what reached the device
    EXPECT_TRUE(YG2::isSavePending);
    EXPECT_EQ(YG2::Status::SaveStatus, "🔄 Сохранение...");
    // Two requests were deferred but the log names it once, for the whole pending period.
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "Save request deferred - too frequent saves"), 1);

    // 0.4 s is still inside the window; the 0.15 s after it makes 0.55 s, just past its end.
    tw.Step(0.4f);
    EXPECT_EQ(store->recordWrites, 1);
    tw.Step(0.15f);
    EXPECT_EQ(store->recordWrites, 2);
    EXPECT_EQ(Stored()->playerData.balance, 3);
    EXPECT_EQ(Stored()->idSave, 2);
    EXPECT_EQ(YG2::saves.idSave, 2);
    EXPECT_FALSE(YG2::isSavePending);
    EXPECT_EQ(YG2::Status::SaveStatus, "✅ Успешно сохранено");

    // The deferred write clears the pending flag, so further time brings no third write.
    tw.Step(2);
    EXPECT_EQ(store->recordWrites, 2);
}

TEST_F(YG2Test, PauseQuitAndSceneLoadsWriteAPendingSaveAtOnce) {
    tw->RegisterScene(3, "Other", [](engine::World&) {});
    struct Case {
        const char* name;
        std::function<void(engine::World&)> trigger;
        bool writesAtOnce;
    };
    // LoadScene needs a frame to take effect, OpenScene does not. That single frame is far shorter
    // than the 0.5 s window, so a write seen there comes from the scene change and not from the
    // window closing.
    const Case cases[] = {
        {"pause", [](engine::World& w) { w.SendApplicationPause(true); }, true},
        {"resume", [](engine::World& w) { w.SendApplicationPause(false); }, false},
        {"focus lost", [](engine::World& w) { w.SendApplicationFocus(false); }, false},
        {"scene load", [](engine::World& w) { w.OpenScene(3); }, true},
        {"scene load inside a frame", [](engine::World& w) { w.LoadScene(3); w.StepFrames(1); }, true},
        {"quit", [](engine::World& w) { w.Quit(); }, true},
    };
    int balance = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One second lets the save left pending by the resume and focus rows go out and the window
        // close. The first SaveProgress below then writes at once, and the second is the one
        // deferred.
        tw.Step(1);
        YG2::SaveProgress();
        // Changed between the two saves, so the stored balance equals the new one only if the
        // trigger wrote the pending save.
        YG2::saves.playerData.balance = ++balance;
        YG2::SaveProgress();
        ASSERT_TRUE(YG2::isSavePending);
        c.trigger(tw.world());
        EXPECT_EQ(Stored()->playerData.balance == balance, c.writesAtOnce);
        EXPECT_EQ(YG2::isSavePending, !c.writesAtOnce);
        EXPECT_EQ(Stored()->idSave, YG2::saves.idSave);
    }
}

TEST_F(YG2Test, AFailingStoreIsReportedAndTheSaveStaysPending) {
    store->failRecordWrites = true;
    YG2::saves.playerData.balance = 77;
    YG2::SaveProgress();
    EXPECT_FALSE(Stored());
    // The count moves with successful writes, so a refused one leaves it at 0.
    EXPECT_EQ(YG2::saves.idSave, 0);
    EXPECT_TRUE(YG2::isSavePending);
    EXPECT_EQ(YG2::Status::SaveStatus, "❌ Ошибка файла");
    // rfind with start position 0 can match at the very beginning only, which makes this a prefix
    // check.
    EXPECT_EQ(YG2::Status::LastError.rfind("SaveLocal: ", 0), 0u) << YG2::Status::LastError;
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Save error: "));
    EXPECT_FALSE(tw.log().Contains("Game progress saved successfully"));

    // Still failing at the next try 0.5 s later: still pending, nothing counted.
    tw.Step(0.6f);
    EXPECT_EQ(store->failedRecordWrites, 2);
    EXPECT_EQ(YG2::saves.idSave, 0);
    EXPECT_TRUE(YG2::isSavePending);

    // The try after that comes 1 s later and writes.
    store->failRecordWrites = false;
    // The second failure came at 0.5 s and the next try is due at 1.5 s; 0.6 + 1.0 = 1.6 s passes
    // it.
    tw.Step(1.0f);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->playerData.balance, 77);
    EXPECT_EQ(Stored()->idSave, 1);
    EXPECT_EQ(YG2::saves.idSave, 1);
    EXPECT_FALSE(YG2::isSavePending);
    EXPECT_EQ(YG2::Status::SaveStatus, "✅ Успешно сохранено");
    EXPECT_EQ(YG2::Status::LastError, "Нет ошибок");
}

TEST_F(YG2Test, WithoutAStoreAPendingSaveIsRetriedAtTheWriteSpacingNotEveryFrame) {
    tw->SetService<engine::PreferencesStore>(nullptr);
    YG2::saves.playerData.balance = 5;
    YG2::SaveProgress();
    EXPECT_TRUE(YG2::isSavePending);
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "Save error: no preferences store"), 1);

    tw.Step(1.2f);  // 72 frames: one more try 0.5 s later, none on the other frames
    // The repeated failure is logged as Info with its number in the run, which keeps the Error
    // count at 1. The third try is due at 1.5 s, beyond the 1.2 s stepped here.
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "Save error again (2 in a row), next try in 1 s"), 1) << tw.log().Dump();
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 1) << tw.log().Dump();
    EXPECT_TRUE(YG2::isSavePending);
    EXPECT_EQ(YG2::saves.idSave, 0);
}

// A store that keeps failing (a read-only file) is tried ever later, up to a minute apart, with one
// error for the whole run of failures and one line when writing works again.
TEST_F(YG2Test, AStoreThatKeepsFailingIsRetriedWithBackOffAndOneErrorPerRun) {
    store->failRecordWrites = true;
    YG2::SaveProgress();
    ASSERT_EQ(store->failedRecordWrites, 1);
    // Seconds after the first failure at which the next tries come: 0.5, then each gap doubled, at
    // most 60.
    const double tries[] = {0.5, 1.5, 3.5, 7.5, 15.5, 31.5, 63.5, 123.5, 183.5};
    double now = 0;
    int expected = 1;
    for (double at : tries) {
        SCOPED_TRACE(at);
        // Stops 0.05 s short of the due time, then crosses it with a 0.1 s step. For the try at
        // 1.5 s, now is 0.55, so this step is 0.9 s and ends at 1.45 s.
        tw.Step(float(at - 0.05 - now));
        EXPECT_EQ(store->failedRecordWrites, expected) << "too early";
        tw.Step(0.1f);
        EXPECT_EQ(store->failedRecordWrites, ++expected) << "not tried";
        now = at + 0.05;
    }
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 1) << tw.log().Dump();
    EXPECT_TRUE(YG2::isSavePending);
    EXPECT_EQ(YG2::Status::SaveStatus, "❌ Ошибка файла");

    store->failRecordWrites = false;
    // Longer than the largest gap of 60 s, so the next try is sure to fall inside it.
    tw.Step(61);
    ASSERT_TRUE(Stored());
    EXPECT_FALSE(YG2::isSavePending);
    // Ten failures are the first save plus the nine tries in the table.
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "Saving works again after 10 failed writes"), 1) << tw.log().Dump();
    EXPECT_EQ(YG2::Status::SaveStatus, "✅ Успешно сохранено");

    // Working again, a new failure is a new run: reported, and retried 0.5 s later.
    store->failRecordWrites = true;
    YG2::SaveProgress();
    tw.Step(0.55f);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 2);
    // Ten from the first run, one from the SaveProgress above and one from its retry.
    EXPECT_EQ(store->failedRecordWrites, 12);
}

TEST_F(YG2Test, ASaveAskedForDuringASaveIsWrittenAfterIt) {
    // A listener of the log saves again while the first write runs, after changing the record.
    bool asked = false;
    const uint64_t id = engine::Log::AddListener([&](const engine::LogEntry& e) {
        // The flag lets the listener act once; without it the later write, which logs the same
        // message, could set it off again.
        if (asked || e.message != "Game data saved successfully") return;
        asked = true;
        YG2::saves.playerData.diamond = 99;
        YG2::SaveProgress();
    });
    YG2::SaveProgress();
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Save already in progress, request ignored"));
    // The first write had already stored the starting 15 diamonds when the listener changed the
    // record, so the 99 has to wait for the pending save.
    EXPECT_EQ(Stored()->playerData.diamond, 15);
    EXPECT_TRUE(YG2::isSavePending);

    tw.Step(0.6f);
    EXPECT_EQ(Stored()->playerData.diamond, 99);
    EXPECT_EQ(Stored()->idSave, 2);
}

TEST_F(YG2Test, ResetDeletesEveryKeyKeepsTheCountAndWritesNothingUntilTheNextSave) {
    YG2::saves.playerData.balance = 5000;
    YG2::SaveProgress();
    // Two keys besides the record, to show that the reset empties the whole store.
    store->SetString("LastFreeTurnTimeTicks", "638000000000000000");
    store->SetString("age_group", "age_18");
    ASSERT_TRUE(store->HasKey("WasFirstGameSession_YG"));

    Insides::YGInsides::ResetAllData();
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_EQ(YG2::saves.idSave, 1);
    EXPECT_EQ(YG2::saves.playerData.balance, 500);
    EXPECT_EQ(YG2::Status::SaveStatus, "🔄 Данные сброшены");
    EXPECT_EQ(YG2::Status::LoadStatus, "🔄 Данные сброшены");
    Insides::YGInsides::CheckSaveStatus();
    EXPECT_EQ(YG2::Status::SaveStatus, "⚠️ Нет сохранений");
    EXPECT_TRUE(tw.log().Contains("Save status: HasData = False, SaveID = 1"));

    tw.Step(1);
    EXPECT_FALSE(Stored());
    // The kept count goes on from 1 to 2, and the balance is the default 500 instead of the 5000
    // saved before the reset.
    YG2::SaveProgress();
    EXPECT_EQ(Stored()->idSave, 2);
    EXPECT_EQ(Stored()->playerData.balance, 500);
}

TEST_F(YG2Test, AResetDropsWhatWasPendingForTheOldRecord) {
    YG2::SaveProgress();
    YG2::saves.playerData.balance = 1;
    YG2::SaveProgress();
    ASSERT_TRUE(YG2::isSavePending);
    Insides::YGInsides::ResetAllData();
    tw.Step(1);
    EXPECT_FALSE(Stored());
}

TEST_F(YG2Test, StartUpMarksTheFirstLaunchOnce) {
    EXPECT_EQ(store->GetString("WasFirstGameSession_YG"), "true");
    // SetUp has already started the facade once; clearing the log leaves just the messages of the
    // second start.
    tw.log().Clear();
    YG2::StartUp(tw.world());
    EXPECT_TRUE(tw.log().Contains("Key 'WasFirstGameSession_YG' loaded with value: true"));
    EXPECT_FALSE(tw.log().Contains("saved with value"));
    // A second StartUp must not add another flusher.
    EXPECT_EQ(tw->FindObjectsOfType<PendingSaveFlusher>(true).size(), 1u);
}

// Built on SavePathTest directly, because YG2Test steps past the half second that is tested here.
class FirstHalfSecondTest : public save_test::SavePathTest {};

TEST_F(FirstHalfSecondTest, ASaveInTheFirstHalfSecondOfTheRunIsDeferredNotDropped) {
    tw->CreateGameObject("Loader")->AddComponent<YG2Initializer>();
    tw.Frames(1);
    YG2::saves.playerData.diamond = 40;
    YG2::SaveProgress();
    EXPECT_FALSE(Stored());
    tw.Step(0.5f);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->playerData.diamond, 40);
    EXPECT_EQ(Stored()->idSave, 1);
}

TEST(YG2ServerTimeTest, IsWallClockMillisecondsInWholeSeconds) {
    testing_support::TestWorld tw;
    // The fraction is dropped before the conversion to milliseconds: 1800000000.75 s gives
    // 1800000000000 and not 1800000000750. A day later the .75 is still in the clock and still
    // dropped.
    tw.clock().SetUtcNow(engine::DateTime::FromUnixSeconds(1'800'000'000.75));
    EXPECT_EQ(YG::YG2::ServerTime(), 1'800'000'000'000LL);
    tw.clock().Advance(86'400.0);
    EXPECT_EQ(YG::YG2::ServerTime(), 1'800'086'400'000LL);
}
