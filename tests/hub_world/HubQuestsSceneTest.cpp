// The jump coach in the real hub (build index 2): walking up to him (round the ramp) shows his
// prompt, using it opens his dialog, accepting starts his quest and five jumps pay it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_world/dialogs/Dialogs.h"
#include "hub_world/dialogs/DialogsTrigger.h"
#include "hub_world/quests/QuestionManager.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

// Drives the whole quest through the real scene: held axes for the walk, the prompt's current
// interaction for the coach, then key presses for the jumps. Each ASSERT guards a pointer that the
// following lines use.
TEST(HubQuestsSceneTest, TheJumpCoachOffersHisQuestAndFiveJumpsPayIt) {
    testing_support::TestWorld tw;
    scenes::RegisterGameScenes(tw.world());
    ASSERT_TRUE(tw->OpenScene(2));
    tw.Step(1);
    // The rewards are checked as differences from these amounts, so the test does not depend on
    // what the record starts with.
    const int coins = YG::YG2::saves.playerData.balance;
    const int diamonds = YG::YG2::saves.playerData.diamond;

    // North-west to (-10, 10), north past the ramp's end, west to the coach (3 m/s).
    auto& input = tw->GetSystem<engine::Input>();
    // The axes keep their values after the call, so the player goes on walking until the next call
    // changes them.
    auto walk = [&](float x, float z, float seconds) {
        input.SetAxis(engine::axes::Horizontal, x);
        input.SetAxis(engine::axes::Vertical, z);
        tw.Step(seconds);
    };
    // 0.7071 on both axes makes a direction of length 1. At 3 m/s, 4.71 s cover 14.13 m, which is
    // 10 m along each axis.
    walk(-0.7071f, 0.7071f, 4.71f);
    walk(0, 1, 3);
    walk(-1, 0, 2.5f);
    // Zero axes stop the player, and the half second lets him settle beside the coach before the
    // prompt is read.
    walk(0, 0, 0.5f);

    foundation::InteractionManager* prompt = foundation::InteractionManager::instance.Get();
    ASSERT_TRUE(prompt);
    auto* coach = dynamic_cast<hub::DialogsTrigger*>(prompt->currentInteraction.Get());
    ASSERT_TRUE(coach);
    ASSERT_TRUE(coach->question);
    EXPECT_EQ(coach->question->id, "jump");
    prompt->Action();
    hub::Dialogs* dialogs = hub::Dialogs::manager.Get();
    ASSERT_TRUE(dialogs);
    EXPECT_TRUE(dialogs->_dialogPage->activeSelf());
    EXPECT_TRUE(dialogs->button_questionAccept->activeSelf());
    dialogs->AcceptQuestion();
    hub::QuestionManager* quests = hub::QuestionManager::instance.Get();
    ASSERT_TRUE(quests && quests->currentQuestion);
    EXPECT_TRUE(quests->questionPanel->activeSelf());

    // The key is down for one frame and then released, so each round is a press of its own; the 2
    // s leave time to land before the next.
    for (int jump = 0; jump < 5; ++jump) {
        input.PressKey(engine::KeyCode::Space);
        tw.Frames(1);
        input.ReleaseKey(engine::KeyCode::Space);
        tw.Step(2);
    }
    // An empty currentQuestion means the quest has ended. The message reads through the pointer,
    // which works because it is built only when the check fails, that is, when the pointer is set.
    ASSERT_FALSE(quests->currentQuestion) << quests->currentQuestion->currentScore << " jumps";
    EXPECT_FALSE(quests->questionPanel->activeSelf());
    EXPECT_EQ(YG::YG2::saves.playerData.balance, coins + coach->question->rewardCoin);
    EXPECT_EQ(YG::YG2::saves.playerData.diamond, diamonds + coach->question->rewardDiamond);
    EXPECT_FALSE(coach->canInteraction);
}

}  // namespace
