// The creature stands: a sale goes to the real player's first free slot only when there is a slot,
// the money and something to give; the surprise stand draws from its list and shows it in turn.
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/stands/BuyRandomZumbrel.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel_test {
namespace {

using zumbrel::BuyRandomZumbrel;
using zumbrel::BuyZumbrel;

class StandsTest : public ZumbrelModeTest {
protected:
    StandsTest() {
        groundSlots = 2;
        upperSlots = 0;
        extraBuild = [this](engine::World& w) {
            stand = w.CreateGameObject("Stand")->AddComponent<BuyZumbrel>();
            stand->zumbrel = Definition("pebble");
            stand->price = 30;
            engine::GameObject* drawObject = w.CreateGameObject("Draw");
            draw = drawObject->AddComponent<BuyRandomZumbrel>();
            draw->randomZumbrels = {Definition("fern")};
            draw->price = 5;
            draw->scaleDuration = 1;
            draw->delayBetweenObjects = 0.5f;
            for (int i = 0; i < 3; ++i) {
                if (i == 1) {
                    draw->targetObjects.emplace_back(nullptr);
                    continue;
                }
                shows.push_back(w.CreateGameObject("Show", drawObject->transform()));
                draw->targetObjects.emplace_back(shows.back());
            }
        };
    }

    std::string On(int slot) {
        ZumbrelInWorld* creature = Slot(base, slot)->zumbrelInWorld.Get();
        return creature ? creature->zumbrel->id : "";
    }

    BuyZumbrel* stand = nullptr;
    BuyRandomZumbrel* draw = nullptr;
    std::vector<engine::GameObject*> shows;
};

TEST_F(StandsTest, ASaleNeedsASlotTheMoneyAndSomethingToGive) {
    Build();
    YG::YG2::saves.playerData.wallet.money = 70;
    stand->Action(bot);  // whoever acts, the real player is served
    stand->Action(nullptr);
    EXPECT_EQ(On(0), "pebble");
    EXPECT_EQ(On(1), "pebble");
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(YG::YG2::saves.baseData.zumbrelsId[1], "pebble");

    stand->Action(player);  // the base is full: nothing is taken
    EXPECT_EQ(Money(), 10);

    Slot(base, 1)->ClearPoint(true);
    tw.Frames(1);
    stand->Action(player);  // too little money: nothing placed
    EXPECT_EQ(On(1), "");
    EXPECT_EQ(Money(), 10);

    struct Bad {
        const char* name;
        ZumbrelPtr creature;
    };
    auto noTemplate = MakeDefinition("ghost", RareType::Common, 1, 1);
    std::const_pointer_cast<Zumbrel>(noTemplate)->prefabInWorld = nullptr;
    for (const Bad& bad : {Bad{"no creature", nullptr}, Bad{"no world template", noTemplate}}) {
        SCOPED_TRACE(bad.name);
        stand->zumbrel = bad.creature;
        stand->price = 1;
        tw.log().Clear();
        stand->Action(player);
        EXPECT_EQ(Money(), 10);
        EXPECT_EQ(On(1), "");
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "[BuyZumbrel]"), 1);
    }
}

TEST_F(StandsTest, TheSurpriseStandDrawsFromItsListBeforeItTakesTheMoney) {
    Build();
    YG::YG2::saves.playerData.wallet.money = 12;
    draw->Action(player);
    draw->Action(player);
    EXPECT_EQ(On(0), "fern");
    EXPECT_EQ(On(1), "fern");
    EXPECT_EQ(Money(), 2);

    Slot(base, 1)->ClearPoint(true);
    tw.Frames(1);
    draw->randomZumbrels.clear();
    draw->price = 1;
    draw->Action(player);
    EXPECT_EQ(Money(), 2);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "no creatures to draw from"));
}

TEST_F(StandsTest, TheShowcaseGrowsAndShrinksEachObjectInTurnAndSkipsAnUnsetOne) {
    Build();
    // Object 0: 1 s growing, 1 s shrinking, 0.5 s pause; the unset entry: its pause; then object 2.
    tw.Step(0.5f);
    EXPECT_TRUE(shows[0]->activeSelf());
    EXPECT_NEAR(shows[0]->transform()->GetLocalScale().x, 0.5f, 0.05f);
    tw.Step(0.55f);
    EXPECT_NEAR(shows[0]->transform()->GetLocalScale().x, 1, 0.02f);
    tw.Step(1.5f);
    EXPECT_FALSE(shows[0]->activeSelf());
    EXPECT_FALSE(shows[1]->activeSelf());
    tw.Step(0.6f);
    EXPECT_TRUE(shows[1]->activeSelf());
    EXPECT_EQ(draw->GetCurrentIndex(), 2);

    // Any index restarts the showcase with the first object.
    draw->GoToObject(7);
    tw.Frames(2);
    EXPECT_TRUE(shows[0]->activeSelf());
    EXPECT_FALSE(shows[1]->activeSelf());

    // Without the loop it ends, everything hidden; hiding the stand hides the showcase.
    draw->loop = false;
    draw->StartSequence();
    tw.Step(8);
    EXPECT_FALSE(shows[0]->activeSelf());
    EXPECT_FALSE(shows[1]->activeSelf());
    draw->loop = true;
    draw->StartSequence();
    tw.Step(0.5f);
    draw->gameObject()->SetActive(false);
    EXPECT_FALSE(shows[0]->activeSelf());
    draw->gameObject()->SetActive(true);
    tw.Frames(2);
    EXPECT_TRUE(shows[0]->activeSelf()) << "shown again from the first object";
}

}  // namespace
}  // namespace zumbrel_test
