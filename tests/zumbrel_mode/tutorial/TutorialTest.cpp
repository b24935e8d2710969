// The first-run tutorial: its states across a visit, the line to the nearest free starter creature
// and to the lock pad, the buy attempt that ends step 1, and the lock pads that end it all.
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/base/LockBaseTrigger.h"
#include "zumbrel_mode/tutorial/TrainingZumbrel.h"

namespace zumbrel_test {
namespace {

using zumbrel::TrainingZumbrel;
// Follows the tutorial from the buy instruction to the lock pad and checks the panel, the message,
// the guide line and the saved flag. The component sits on the player's own object; a buy attempt
// moves it from step one to step two, and the player's touch on a lock pad ends it. Line positions
// are compared with this lift added, because both ends are drawn half a unit above their targets.
// Settings such as the stored record or the competition flag must be in place before Build().
const Vector3 kLift{0, 0.5f, 0};

class TutorialTest : public ZumbrelModeTest {
protected:
    TutorialTest() {
        withBot = true;
        extraBuild = [this](engine::World& w) {
            training = player->gameObject()->AddComponent<TrainingZumbrel>();
            training->starterZumbrelId = "pebble";
            training->_lockZone = base->lockBaseTrigger;
            training->_lineRenderer = w.CreateGameObject("Line")->AddComponent<engine::LineRenderer>();
            panel = w.CreateGameObject("Panel");
            training->_showMessageObject = panel;
            training->_message = w.CreateGameObject("Message", panel->transform())->AddComponent<engine::Text>();
            training->_traningText1 = {"Купи", "Buy a creature", "Satın al"};
            training->_traningText2 = {"Закрой", "Lock your base", "Kilitle"};
        };
    }

    engine::LineRenderer& Line() { return *training->_lineRenderer.Get(); }
    // Turns true at the first buy attempt already, not only at the end, so it doesn't tell whether
    // the tutorial is still running.
    bool Saved() const { return YG::YG2::saves.playerData.saveComplete; }

    TrainingZumbrel* training = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(TutorialTest, AFinishedTutorialShowsNoPanelAndNoLine) {
    YG::SavesYG record;
    record.playerData.saveComplete = true;
    Store(record);
    marketCount = 0;
    Build();
    Free("pebble", {5, 0, 20});
    // Longer than the one-second wait before the first search, so the missing line isn't just a
    // line that is still to come.
    tw.Step(1.5f);
    EXPECT_FALSE(training->trainingStart);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Line().positionCount(), 0);
}

TEST_F(TutorialTest, TheLineLeadsToTheNearerFreeStarterAndMovesOnWithinASecondOfABotsBuy) {
    Build();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(training->_message->text(), "Buy a creature");
    ZumbrelInWorld* near = Free("pebble", {5, 0, 20});
    ZumbrelInWorld* far = Free("pebble", {-8, 0, 20});
    Free("fern", {1, 0, 20});  // not the starter
    EXPECT_EQ(Line().positionCount(), 0) << "the first search comes after a second";
    tw.Step(1.05f);
    ASSERT_EQ(Line().positionCount(), 2);
    // Point 1 is the target and point 0 the player.
    EXPECT_EQ(Line().GetPosition(1), near->transform()->GetPosition() + kLift);
    EXPECT_EQ(Line().GetPosition(0), player->transform()->GetPosition() + kLift);

    near->Action(bot);
    // One second covers the next search, which no longer finds the creature the bot took and turns
    // to the farther one.
    tw.Step(1.0f);
    ASSERT_EQ(Line().positionCount(), 2);
    EXPECT_EQ(Line().GetPosition(1), far->transform()->GetPosition() + kLift);
    far->Action(bot);  // the bot's hands are full: it stays free
    tw.Frames(1);
    EXPECT_FALSE(Saved()) << "a bot's buy does not count";
}

TEST_F(TutorialTest, ABuyAttemptWithoutTheCoinsStillEndsStepOneAndTheLineGoesToTheLockPad) {
    Build();
    YG::YG2::saves.playerData.wallet.money = 0;
    // Gem isn't the starter creature either: the attempt counts, whatever the creature and the
    // outcome.
    Free("gem", {0, 0, 22})->Action(player);  // 1000 coins, none held
    EXPECT_TRUE(Saved());
    // Types count from zero, so 1 is the second step.
    EXPECT_EQ(training->type, 1);
    EXPECT_EQ(training->_message->text(), "Lock your base");
    tw.Step(0.1f);
    ASSERT_EQ(Line().positionCount(), 2) << "step 2 draws without a starter creature";
    EXPECT_EQ(Line().GetPosition(1), base->lockBaseTrigger->GetPosition() + kLift);
}

TEST_F(TutorialTest, WalkingOntoAnyBasesLockPadEndsTheTutorial) {
    Build();
    // The tutorial's own lock zone is the pad on the player's base; this one belongs to the bot's
    // base, so the end doesn't depend on which pad is touched.
    auto* pad = botBase->lockBaseTrigger->gameObject()->GetComponent<zumbrel::LockBaseTrigger>();
    pad->OnTriggerEnter(*bot->GetComponent<engine::CharacterController>());
    EXPECT_FALSE(Saved()) << "a bot on the pad changes nothing";
    pad->OnTriggerEnter(*player->GetComponent<engine::CharacterController>());
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(training->trainingStart);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(Line().enabled());
}

TEST_F(TutorialTest, TheCompetitionHidesTheInstructionAndDrawsNoLine) {
    // Set before Build(), so the tutorial starts with the competition already on.
    competition = true;
    Build();
    Free("pebble", {5, 0, 20});
    tw.Step(1.5f);
    EXPECT_FALSE(training->_message->gameObject()->activeSelf());
    EXPECT_EQ(Line().positionCount(), 0);
}

TEST_F(TutorialTest, ABuyWithoutATutorialInTheSceneOnlySavesTheFlag) {
    Build();
    tw->Destroy(training);
    // Lets the destruction finish, so the static call below finds no tutorial to advance.
    tw.Frames(1);
    TrainingZumbrel::OnBuyAttempt();
    EXPECT_TRUE(Saved());
}

}  // namespace
}  // namespace zumbrel_test
