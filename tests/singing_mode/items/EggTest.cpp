/*
 * Follows an egg from the belt through its countdown to hatching, checking its label, its price
 * and its record. Game time moves with tw.Step and the calendar clock with Advance, so counting in
 * play and catching up after a break can be tested apart. PlacedEgg supplies eggs already on the
 * ground with a saved record, while Spawn gives bare ones whose data the tests set by hand.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "singing_mode/save/HatchClock.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class EggTest : public SingingFixture {};

TEST_F(EggTest, TheLabelFollowsTheEggsState) {
    Egg* e = Spawn<Egg>(egg);
    e->Data.Rarity = Rarity::Epic;
    // On the belt the variant line appears for Golden and is left out for Default. Once placed,
    // the time replaces the description: 7.6 s reads as 8 s, a count at zero as an exclamation
    // mark, and a finished one as nothing.
    struct Row {
        Variant variant;
        bool placed;
        bool counting;
        float timer;
        const char* label;
    } rows[] = {
        {Variant::Default, false, false, 8, "<style=RarityEpic>Epic</style>\nCommon egg\n<style=Price>$100</style>\n"},
        {Variant::Golden, false, false, 8,
         "<style=VariantGolden>Golden</style>\n<style=RarityEpic>Epic</style>\nCommon egg\n<style=Price>$100</style>\n"},
        {Variant::Default, true, true, 7.6f, "8 s"},
        {Variant::Default, true, true, 0, "!"},
        {Variant::Default, true, false, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        e->Data.Variant = r.variant;
        e->Data.HasSpawned = r.placed;
        e->Data.HasActiveTimer = r.counting;
        e->Data.SpawnTimer = r.timer;
        EXPECT_EQ(e->GetTextOnDisplay(), r.label);
    }
    e->Data.HasSpawned = false;
    e->Data.Variant = Variant::Golden;
    // The id joins type, rarity and variant without separators, so eggs that differ in one of them
    // get different ids.
    EXPECT_EQ(e->GetItemID(), "CommonEpicGolden");
    EXPECT_EQ(e->GetPrice(), 100);
    e->Data.HasSpawned = true;
    EXPECT_EQ(e->GetPrice(), 50);
}

TEST_F(EggTest, APlacedEggCountsDownInWholeScaledSecondsAndStopsWhileInactive) {
    Egg* e = PlacedEgg(3);
    std::vector<std::string> labels{e->GetTextOnDisplay()};
    for (int i = 0; i < 3; ++i) {
        tw.Step(1.0f);
        labels.push_back(e->GetTextOnDisplay());
    }
    // The third tick ends the countdown and clears the active flag in one go, so the last label is
    // empty and not an exclamation mark.
    EXPECT_EQ(labels, (std::vector<std::string>{"3 s", "2 s", "1 s", ""}));
    EXPECT_FALSE(e->HasActiveTimer());

    Egg* paused = PlacedEgg(5);
    paused->gameObject()->SetActive(false);
    tw.Step(3.0f);
    EXPECT_EQ(paused->Data.SpawnTimer, 5);
    // Active again with its timer restarted, the egg still holds at 5 because scaled time stands
    // still.
    tw->SetTimeScale(0);
    paused->gameObject()->SetActive(true);
    paused->ActivateTimer();
    tw.Step(3.0f);
    EXPECT_EQ(paused->Data.SpawnTimer, 5);
}

TEST_F(EggTest, CatchUpTakesTheWholeSecondsSinceTheStampAndStampsNow) {
    const engine::Clock& clock = tw.clock();
    std::string now = HatchClock::Stamp(clock);
    // A negative argument gives a stamp in the future, as in the last row.
    auto stampAgo = [&](double seconds) {
        engine::FixedClock past;
        past.SetUtcNow(tw.clock().UtcNow().AddSeconds(-seconds));
        return HatchClock::Stamp(past);
    };
    // Whole seconds are taken off: 30.6 s ago gives 100 - 30 = 70. The result is not held at zero,
    // so 5 - 100 = -95. An empty, unreadable or future stamp takes nothing off, but the egg is
    // stamped with the present time all the same.
    struct Row {
        const char* what;
        float timer;
        std::string stamp;
        float left;
    } rows[] = {
        {"30.6 s ago", 100, stampAgo(30.6), 70},
        {"10.9 s ago", 20, stampAgo(10.9), 10},
        {"longer than the countdown", 5, stampAgo(100), -95},
        {"no stamp", 40, "", 40},
        {"not a stamp", 40, "yesterday", 40},
        {"in the future", 40, stampAgo(-300), 40},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Egg* e = Spawn<Egg>(egg);
        e->Data.SpawnTimer = r.timer;
        e->Data.LastSaveTimeString = r.stamp;
        e->GetOfflineTime(clock);
        EXPECT_FLOAT_EQ(e->Data.SpawnTimer, r.left);
        EXPECT_EQ(e->Data.LastSaveTimeString, now);
    }
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "yesterday"));
}

TEST_F(EggTest, AnEggPastItsCountdownIsReadyAtOnce) {
    // A catch-up can leave such a negative timer; the first frame must end the countdown without
    // waiting for a tick.
    Egg* e = PlacedEgg(-95);
    tw.Frames(1);
    EXPECT_FALSE(e->HasActiveTimer());
    EXPECT_EQ(e->GetTextOnDisplay(), "");
}

TEST_F(EggTest, ACountdownIsCountedOnceWhateverTheWritesBetween) {
    PlacedEgg(100);
    // Step and Advance cover the same 30 s, keeping game time and calendar together. The save then
    // holds 70 s left and a new stamp.
    tw.Step(30.0f);
    tw.clock().Advance(30);
    saves->SaveEggsData();
    // The game is closed for 10 s and opened again.
    tw.clock().Advance(10);
    SaveLoadManager* fresh = tw->CreateGameObject("Fresh")->AddComponent<SaveLoadManager>();
    fresh->LoadEggsData();
    ASSERT_EQ(fresh->EggsData.size(), 1u);
    Egg* reopened = Spawn<Egg>(egg);
    reopened->Data = fresh->EggsData[0];
    reopened->GetOfflineTime(tw.clock());
    // Only the 10 s of closure come off: 70 - 10 = 60. With the stamp from the start, the 30 s in
    // play would count twice and leave 30.
    EXPECT_FLOAT_EQ(reopened->Data.SpawnTimer, 60);
}

TEST_F(EggTest, OpeningDropsTheEggsRecordAndHatchesASavedCreatureWhereItLay) {
    Egg* e = PlacedEgg(0, {1, 0, 4});
    ASSERT_EQ(saves->EggsData.size(), 1u);
    // Opening swaps one record for another: the egg's goes and the creature's is added, and the
    // creature appears placed at the egg's position.
    e->Buy();
    EXPECT_TRUE(saves->EggsData.empty());
    ASSERT_EQ(saves->ZumbrelsData.size(), 1u);
    auto creatures = tw->FindObjectsOfType<ZumbrelSings>();
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_EQ(creatures[0]->transform()->GetPosition(), (engine::Vector3{1, 0, 4}));
    EXPECT_TRUE(creatures[0]->HasSpawned());

    Egg* rival = PlacedEgg(0);
    rival->NowEnemy = true;
    // Buy does nothing for a rival's egg, so its record stays and no second creature appears.
    rival->Buy();
    EXPECT_EQ(saves->EggsData.size(), 1u);
    EXPECT_EQ(tw->FindObjectsOfType<ZumbrelSings>().size(), 1u);
}

}  // namespace
}  // namespace singing_test
