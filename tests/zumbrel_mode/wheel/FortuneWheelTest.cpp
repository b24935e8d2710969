// The fortune wheel: where each sector stops, the draw by weight, one payment per spin, the turns
// it refuses, and the stored time of the free turn.
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/wheel/FortuneWheelManager.h"

namespace zumbrel_test {
namespace {

using zumbrel::FortuneWheelManager;
using zumbrel::FortuneWheelSector;
using zumbrel::WheelReward;
using zumbrel::WheelRewardKind;
// Tests the fortune wheel from the draw to the payment, for both paid and free turns. TurnWheel()
// picks the sector and the final angle at once; the frames that follow turn the circle, and the
// reward is paid when the spin ends. While a spin runs, further turns are refused. The time of the
// free turn is kept in the preferences under this key as a tick count in text, so tests move the
// clock and compare the stored string. Sectors are copied during Build(), so a test changes them
// before that.
constexpr const char* kTicksKey = FortuneWheelManager::LAST_FREE_TURN_TIME_NAME;

// The label is the amount as text, and the reward names no creature.
FortuneWheelSector Coins(int amount, int weight) {
    return {{}, std::to_string(amount), weight, {WheelRewardKind::Coins, amount, {}}};
}

class FortuneWheelTest : public ZumbrelModeTest {
protected:
    FortuneWheelTest() {
        // With one slot, a single placed creature makes the base full.
        groundSlots = 1;
        upperSlots = 0;
        extraBuild = [this](engine::World& w) {
            engine::GameObject* page = w.CreateGameObject("Wheel");
            circle = w.CreateGameObject("Circle", page->transform())->transform();
            close = w.CreateGameObject("Close", page->transform());
            wheel = page->AddComponent<FortuneWheelManager>();
            wheel->Circle = circle;
            wheel->CloseWheel = close;
            wheel->Sectors = sectors;
            engine::GameObject* paidObject = w.CreateGameObject("Paid", page->transform());
            paid = paidObject->AddComponent<engine::Button>();
            paid->targetGraphic = paidObject->AddComponent<engine::Image>();
            wheel->PaidTurnButton = paid;
            wheel->FreeTurnButton = w.CreateGameObject("Free", page->transform())->AddComponent<engine::Button>();
        };
    }

    // Runs the spin to its end.
    void Spin() { tw.Step(FortuneWheelManager::kSpinSeconds + 0.1f); }
    int Diamonds() const { return YG::YG2::saves.playerData.wallet.diamonds; }

    // Equal weights, and amounts of 100 times the position from one, so the sum paid tells which
    // sector was hit.
    std::vector<FortuneWheelSector> sectors = {Coins(100, 1), Coins(200, 1), Coins(300, 1), Coins(400, 1)};
    FortuneWheelManager* wheel = nullptr;
    engine::Transform* circle = nullptr;
    engine::GameObject* close = nullptr;
    engine::Button* paid = nullptr;
};

TEST(FortuneWheelAngles, SectorsStopAtWholeDegreeMultiplesOfTheirShare) {
    struct Case { size_t count, index; float angle; };
    // The share is cut to whole degrees before it is multiplied: 360 / 7 gives 51, so the last of
    // seven sectors stops at 7 * 51 = 357, not at 360.
    for (Case c : {Case{4, 0, 90}, Case{4, 3, 360}, Case{7, 0, 51}, Case{7, 6, 357}, Case{1, 0, 360}})
        EXPECT_EQ(FortuneWheelManager::SectorAngle(c.index, c.count), c.angle) << c.count << " " << c.index;
    EXPECT_EQ(FortuneWheelManager::SpinCurve(0), 0);
    EXPECT_EQ(FortuneWheelManager::SpinCurve(1), 1);
    EXPECT_FLOAT_EQ(FortuneWheelManager::SpinCurve(0.5f), 0.5f);
}

TEST_F(FortuneWheelTest, AFourSectorSpinTurnsFiveTimesOntoItsSectorAndPaysOnce) {
    Build();
    int money = Money();
    ASSERT_TRUE(wheel->TurnWheel(false));
    ASSERT_TRUE(wheel->_finalSector);
    size_t sector = *wheel->_finalSector;
    // Five full turns are 1800 degrees, and sector 0 stops at 90, which makes 1890; each further
    // sector adds 90.
    EXPECT_EQ(wheel->_finalAngle, 1890 + 90 * float(sector));
    // The buttons change in the wheel's frame update, not inside TurnWheel().
    tw.Frames(1);
    EXPECT_FALSE(paid->interactable) << "the paid button is off while the wheel spins";
    EXPECT_FALSE(close->activeSelf());
    EXPECT_FALSE(wheel->TurnWheel(false)) << "no second turn while one spins";
    Spin();
    EXPECT_EQ(Money(), money + 100 * int(sector + 1)) << "one payment for one spin";
    // The next spin starts from where this one stopped, without the full turns: 1890 becomes 90,
    // and 2160 becomes 0.
    EXPECT_FLOAT_EQ(wheel->_startAngle, std::fmod(wheel->_finalAngle, 360.0f));
    EXPECT_TRUE(paid->interactable);
    EXPECT_EQ(paid->targetGraphic->color.a, 1);
    EXPECT_TRUE(close->activeSelf());
}

TEST_F(FortuneWheelTest, AZeroWeightSectorIsNeverDrawn) {
    // The weights add up to 10. Draws 1 to 5 fall to sector 1 and 6 to 10 to sector 2, so no draw
    // is left for sector 0.
    sectors = {Coins(1, 0), Coins(2, 5), Coins(3, 5)};
    Build();
    EXPECT_EQ(wheel->SectorForDraw(1), 1u);
    EXPECT_EQ(wheel->SectorForDraw(5), 1u);
    EXPECT_EQ(wheel->SectorForDraw(6), 2u);
    EXPECT_EQ(wheel->SectorForDraw(10), 2u);
    int seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(wheel->TurnWheel(false));
        ++seen[*wheel->_finalSector];
        // Drops the spin without running it, so the next turn is accepted at once and nothing is
        // paid.
        wheel->_isStarted = false;
    }
    EXPECT_EQ(seen[0], 0);
    // About 100 of the 200 draws are expected for each of the two; 60 leaves wide room for chance.
    EXPECT_GT(seen[1], 60);
    EXPECT_GT(seen[2], 60);
}

TEST_F(FortuneWheelTest, ALongLastFrameLeavesTheWheelWhereItWasAndStillPays) {
    Build();
    int money = Money();
    ASSERT_TRUE(wheel->TurnWheel(false));
    tw.Step(3.9f);
    engine::Quaternion before = circle->GetLocalRotation();
    // A single long frame that passes the end of the spin. It finishes the spin and pays, but
    // doesn't move the circle any more.
    tw->RunFrame(0.5f);
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(circle->GetLocalRotation(), before);
    EXPECT_GT(Money(), money);
}

TEST_F(FortuneWheelTest, APaidTurnCostsFiftyDiamondsAndNeedsThem) {
    Build();
    YG::YG2::saves.playerData.wallet.diamonds = 70;
    wheel->TurnWheelButtonClick();
    // 70 - 50 = 20, which is also too little for another turn later in this test.
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_TRUE(wheel->_isStarted);
    wheel->TurnWheelButtonClick();
    EXPECT_EQ(Diamonds(), 20) << "nothing is taken while the wheel spins";
    Spin();
    wheel->TurnWheelButtonClick();
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_FALSE(wheel->_isStarted) << "too few diamonds: no spin";
}

TEST_F(FortuneWheelTest, AFullBaseStopsAWheelWithCreatureSectorsBeforeAnythingIsPaid) {
    sectors = {Coins(100, 1), {{}, "fern", 1, {WheelRewardKind::Zumbrel, 0, "fern"}}};
    Build();
    Place("pebble", base, 0);
    YG::YG2::saves.playerData.wallet.diamonds = 100;
    // Makes the free turn due, so that the full base is the only reason left for refusing it.
    tw.clock().Advance(60);
    wheel->TurnWheelButtonClick();
    wheel->TurnWheelForFree();
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_TRUE(wheel->FreeTurnDue()) << "the free turn is kept";
}

TEST_F(FortuneWheelTest, ACreatureSectorPutsItsCreatureOnTheFirstFreeSlot) {
    // With a single sector the draw is certain.
    sectors = {{{}, "fern", 1, {WheelRewardKind::Zumbrel, 0, "fern"}}};
    Build();
    ASSERT_TRUE(wheel->TurnWheel(false));
    Spin();
    ZumbrelInWorld* given = Slot(base, 0)->zumbrelInWorld.Get();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->zumbrel->id, "fern");
    EXPECT_EQ(given->owner.Get(), player);
}

TEST_F(FortuneWheelTest, TheFreeTurnWaitsForItsTimeWhichOnlyTheFirstStartStores) {
    Build();
    std::string first = tw.prefs().GetString(kTicksKey);
    // The first start stores the current time, and the free turn is counted from there.
    EXPECT_EQ(first, std::to_string(tw.clock().Now().ticks));
    wheel->TurnWheelForFree();
    EXPECT_FALSE(wheel->_isStarted) << "due 10 s after the first start";
    tw.clock().Advance(4);
    tw.Frames(1);
    // 10 s of waiting less the 4 s that have passed.
    EXPECT_EQ(wheel->secondsLeft, 6);
    tw.clock().Advance(6);
    // No frame runs after the clock moves, so the turn must check the time itself and not rely on
    // the last countdown.
    wheel->TurnWheelForFree();
    ASSERT_TRUE(wheel->_isStarted);
    // Taking the free turn stores the time again, which starts a new wait.
    EXPECT_EQ(tw.prefs().GetString(kTicksKey), std::to_string(tw.clock().Now().ticks));
    Spin();
    wheel->TurnWheelForFree();
    EXPECT_FALSE(wheel->_isStarted) << "the next free turn waits again";

    // A later start leaves the stored time alone; after ResetTimer a start stores a fresh one.
    std::string stored = tw.prefs().GetString(kTicksKey);
    tw.clock().Advance(100);
    // A second Build() plays the part of a later start with the same preferences.
    Build();
    EXPECT_EQ(tw.prefs().GetString(kTicksKey), stored);
    wheel->ResetTimer();
    Build();
    EXPECT_EQ(tw.prefs().GetString(kTicksKey), std::to_string(tw.clock().Now().ticks));
}

TEST_F(FortuneWheelTest, AnUnreadableStoredTimeCountsAsMissing) {
    // Begins with digits, so a parser that stopped at the first letter would accept it as 12; the
    // whole text must be a number.
    tw.prefs().SetString(kTicksKey, "12ab");
    Build();
    EXPECT_TRUE(tw.log().Contains("Unreadable \"LastFreeTurnTimeTicks\"")) << tw.log().Dump();
    EXPECT_EQ(tw.prefs().GetString(kTicksKey), std::to_string(tw.clock().Now().ticks));
}

}  // namespace
}  // namespace zumbrel_test
