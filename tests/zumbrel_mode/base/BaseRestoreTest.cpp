#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/base/LocalDateText.h"

using namespace zumbrel_test;
using engine::LogLevel;

namespace {

class BaseRestoreTest : public ZumbrelModeTest {
protected:
    void SetUp() override {
        ZumbrelModeTest::SetUp();
        groundSlots = 4;
        upperSlots = 1;
    }
    // A saved slot: creature id, coins and the date `hoursAgo` before the test clock's now.
    void Saved(int slot, const std::string& id, int coins, double hoursAgo) {
        record.baseData.zumbrelsId[size_t(slot)] = id;
        record.baseData.moneysId[size_t(slot)] = coins;
        engine::DateTime then = tw.clock().Now().AddSeconds(-hoursAgo * 3600);
        record.baseData.zumbrelsDate[size_t(slot)] = then.ToRoundTripString(tw.clock().UtcOffsetSeconds());
    }
    void BuildFromRecord() {
        Store(record);
        Build();
    }
    const YG::BaseData& data() const { return YG::YG2::saves.baseData; }

    YG::SavesYG record;
};

TEST_F(BaseRestoreTest, CreaturesComeBackWithTheirCoinsAndDiamondCreaturesPayForTheTimeAway) {
    tw.clock().SetUtcOffsetSeconds(3 * 3600);
    Saved(0, "pebble", 350, 1);
    Saved(1, "gem", 80, 2.5);   // 10 diamonds an hour; 80 coins left by an earlier creature
    Saved(2, "gem", 0, 0.05);   // half a diamond: nothing yet
    BuildFromRecord();

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Slot(base, i)->HasZumbrel());
        EXPECT_TRUE(Slot(base, i)->zumbrelConnected);
        EXPECT_EQ(Slot(base, i)->zumbrelInWorld->owner.Get(), player);
        EXPECT_EQ(Slot(base, i)->zumbrelInWorld->state, zumbrel::ZumbrelState::Sell);
        EXPECT_NEAR(*zumbrel::SecondsSince(data().zumbrelsDate[size_t(i)]), 0, 1e-3);
    }
    EXPECT_EQ(Slot(base, 0)->zumbrelInWorld->zumbrel->id, "pebble");
    EXPECT_EQ(Slot(base, 0)->money, 350);
    EXPECT_EQ(data().moneysId[0], 350);
    // The diamonds are paid; the coins on the slot stay there.
    EXPECT_EQ(YG::YG2::saves.playerData.wallet.diamonds, 25);
    EXPECT_EQ(Slot(base, 1)->money, 80);
    EXPECT_EQ(data().moneysId[1], 80);
    EXPECT_TRUE(tw.log().Contains("Зумбрел gem принёс 25 за 2.50 часов оффлайна"));
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "часов оффлайна"), 1);
}

TEST_F(BaseRestoreTest, UnknownCreaturesAndLockedSlotsStayEmptyAndKeepTheirSavedEntries) {
    Saved(3, "vanished_one", 40, 1);
    Saved(4, "pebble", 70, 1);  // the second floor is closed
    BuildFromRecord();
    EXPECT_FALSE(Slot(base, 3)->HasZumbrel());
    EXPECT_FALSE(Slot(base, 4)->HasZumbrel());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Slot 3 holds \"vanished_one\", which the catalogue does not have"));
    // Neither the slots' 5 s saves nor the mode's 6 s save wipe them.
    tw.Step(6.5f);
    EXPECT_EQ(data().zumbrelsId[3], "vanished_one");
    EXPECT_EQ(data().moneysId[3], 40);
    EXPECT_EQ(data().zumbrelsId[4], "pebble");
    EXPECT_EQ(data().moneysId[4], 70);
    // A creature placed on the emptied slot replaces the old entry.
    Place("fern", base, 3);
    EXPECT_EQ(data().zumbrelsId[3], "fern");
}

TEST_F(BaseRestoreTest, AnOpenSecondFloorRestoresItsSlotsToo) {
    record.playerData.unlock2Floor = true;
    Saved(4, "pebble", 70, 1);
    BuildFromRecord();
    ASSERT_TRUE(Slot(base, 4)->HasZumbrel());
    EXPECT_EQ(Slot(base, 4)->money, 70);
    EXPECT_TRUE(base->_2floor->activeSelf());
}

TEST_F(BaseRestoreTest, ADateThatIsNotADatePaysNothingAndIsReplaced) {
    Saved(0, "gem", 5, 100);
    record.baseData.zumbrelsDate[0] = "yesterday, roughly";
    BuildFromRecord();
    EXPECT_EQ(YG::YG2::saves.playerData.wallet.diamonds, 0);
    EXPECT_TRUE(zumbrel::SecondsSince(data().zumbrelsDate[0]).has_value());
    EXPECT_EQ(data().moneysId[0], 5);
}

TEST_F(BaseRestoreTest, StoredSlotListsOfAnotherLengthAreReadAsEighteenSlots) {
    Saved(0, "pebble", 350, 1);
    auto json = *engine::json::Parse(YG::SaveJsonWriter::ToText(record));
    auto& stored = json["baseData"];
    for (int i = 0; i < 6; ++i) stored["zumbrelsId"].push_back("pebble");  // 24 entries
    stored["moneysId"] = {350};                                            // 1 entry
    stored["zumbrelsDate"].erase(stored["zumbrelsDate"].begin() + 3, stored["zumbrelsDate"].end());
    tw.prefs().SetString("YG2_SavesData", engine::json::Dump(json));
    Build();
    ASSERT_TRUE(Slot(base, 0)->HasZumbrel());
    EXPECT_EQ(Slot(base, 0)->money, 350);
    EXPECT_EQ(data().zumbrelsId.size(), 18u);
    for (int i = 1; i < groundSlots + upperSlots; ++i) EXPECT_FALSE(Slot(base, i)->HasZumbrel());
}

TEST_F(BaseRestoreTest, TheCompetitionRestoresNothing) {
    competition = true;
    Saved(0, "pebble", 350, 1);
    BuildFromRecord();
    EXPECT_FALSE(Slot(base, 0)->HasZumbrel());
    EXPECT_EQ(data().zumbrelsId[0], "pebble");
}

}  // namespace

// The coins piling on the slots since the last bookkeeping pass reach the device whenever the app
// pauses or quits or the scene unloads, and the next start finds them.
TEST_F(BaseRestoreTest, CoinsOnTheSlotsWhenLeavingAreFoundAtTheNextStart) {
    const struct {
        const char* name;
        void (*leave)(engine::World&);
    } ways[] = {
        {"scene unload", [](engine::World& w) { w.OpenScene(0); }},
        {"pause", [](engine::World& w) { w.SendApplicationPause(true); }},
        {"quit", [](engine::World& w) { w.Quit(); }},  // last: a world that quit runs no more frames
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        YG::YG2::StartUp(tw.world());
        tw.prefs().DeleteAll();
        Build();
        tw.Step(1);
        Place("pebble", base, 0);
        tw.Step(3.5f);  // three incomes, before the 5 s pass of the slots
        const int onSlot = Slot(base, 0)->money;
        ASSERT_GT(onSlot, 0);
        way.leave(tw.world());

        auto json = engine::json::Parse(tw.prefs().GetString("YG2_SavesData"));
        ASSERT_TRUE(json);
        EXPECT_EQ((*json)["baseData"]["moneysId"][0], onSlot);
        EXPECT_EQ((*json)["baseData"]["zumbrelsId"][0], "pebble");

        // The next start finds them on the slot.
        if (tw->quitRequested()) break;
        tw.world().SendApplicationPause(false);
        YG::YG2::StartUp(tw.world());
        Build();
        EXPECT_EQ(Slot(base, 0)->money, onSlot);
    }
}

// A pile never wraps round to a negative fortune: income stops at the limit, and a stored pile
// beyond the 32-bit range (left by an older build) reads as the limit, with a warning.
TEST_F(BaseRestoreTest, APileStopsAtTheLimitAndAStoredPileBeyondItReadsAsTheLimit) {
    BuildFromRecord();
    tw.Step(1);
    Place("pebble", base, 0);
    Slot(base, 0)->SetMoney(INT32_MAX - 3);
    tw.Step(2.5f);
    EXPECT_EQ(Slot(base, 0)->money, INT32_MAX);

    YG::YG2::StartUp(tw.world());
    record.baseData.zumbrelsId[0] = "pebble";
    auto json = engine::json::Parse(YG::SaveJsonWriter::ToText(record));
    ASSERT_TRUE(json);
    (*json)["baseData"]["moneysId"][0] = 3'000'000'000LL;
    tw.prefs().SetString("YG2_SavesData", engine::json::Dump(*json));
    Build();
    EXPECT_EQ(data().moneysId[0], INT32_MAX);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "outside the 32-bit range, read as its limit")) << tw.log().Dump();
}
