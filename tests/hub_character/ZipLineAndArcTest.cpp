/*
 * Rides a player along a zip line, throws objects along an arc and counts footsteps, stepping a
 * simulated world frame by frame and reading the resulting state. The zip line tests share one
 * order of calls: BuildLine lays the stage and both triggers and stores the pointers, TakeTheLine
 * presses the interact key, and stepping time then plays the ride. The slide and the character
 * controller show the movement, while a counting quest manager shows which jumps were scored. The
 * arc and footstep tests skip BuildLine, so the quests, line and slide pointers stay null there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CharacterController.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/pickups/PhysObject.h"
#include "hub_character/Neighbours.h"
#include "hub_character/ParabolicMovement.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/SmallComponents.h"
#include "hub_character/vehicles/TorzanEnterTrigger.h"
#include "hub_character/vehicles/TorzanSlide.h"
#include "tests/hub_character/HubCharacterFixture.h"

using namespace engine;
namespace math = engine::math;

namespace {

// Takes the quest manager's place in the scene and keeps nothing but a count of jump scores.
class FakeQuests : public Behaviour, public hub::IQuestionManager {
public:
    int jumps = 0;
    // The comparison adds 1 for a Jump and 0 for other types; the amount passed in is ignored, so
    // this counts calls and not points.
    void AddQuestionScore(hub::QuestionType type, int, bool) override { jumps += type == hub::QuestionType::Jump; }
    void AddQuestion(const hub::IQuestion&, bool) override {}
};

// A level line from above the player's spot along +z: start trigger at (0, 4.25, 1) (the rider
// hangs at y 2), end trigger 20 m on.
class ZipLineTest : public hub_test::HubCharacterFixture {
protected:
    // The start box covers z -0.5 to 2.5 and x -1.5 to 1.5, so the player's spot is already inside
    // it and the prompt offers the line without a walk. The references are set before EndBuild,
    // and two frames then pass so that the trigger contact and the prompt are in place when a test
    // begins.
    void BuildLine(Vector3 end = {0, 4.25f, 22}) {
        BuildStage();
        tw->BeginBuild();
        quests = tw->CreateGameObject("Quests")->AddComponent<FakeQuests>();
        prompt = tw->CreateGameObject("Prompt")->AddComponent<foundation::InteractionManager>();
        GameObject* exit = tw->CreateGameObject("Exit");
        exit->transform()->SetPosition(end);
        auto* exitBox = exit->AddComponent<BoxCollider>();
        exitBox->SetIsTrigger(true);
        exitBox->SetSize({4, 6, 1});
        exit->AddComponent<hub::TorzanExitTrigger>();
        GameObject* start = tw->CreateGameObject("Start");
        start->transform()->SetPosition({0, 4.25f, 1});
        auto* box = start->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({3, 9, 3});
        line = start->AddComponent<hub::TorzanEnterTrigger>();
        line->exitTrigger = exit->transform();
        line->slideForce = 5;
        line->playerCollider = rig.capsule;
        tw->EndBuild();
        tw.Frames(2);
        slide = rig.slide;
    }
    // Holds the key for exactly one frame and lets go, so that later frames do not see it held.
    void TakeTheLine() {
        input().PressKey(KeyCode::E);
        tw.Frames(1);
        input().ReleaseKey(KeyCode::E);
    }

    FakeQuests* quests = nullptr;
    foundation::InteractionManager* prompt = nullptr;
    hub::TorzanEnterTrigger* line = nullptr;
    hub::TorzanSlide* slide = nullptr;
};

}  // namespace

TEST_F(ZipLineTest, TheRidePullsToTheHangingPointRampsUpAndDropsOffWithASmallJump) {
    BuildLine();
    ASSERT_EQ(prompt->currentInteraction.Get(), line);
    TakeTheLine();
    EXPECT_TRUE(slide->isAligningToCenter);
    EXPECT_TRUE(slide->_slideHandle->activeSelf());
    EXPECT_NEAR(slide->slideForce, 1.5f, 1e-5f);  // 30 % of 5
    // Pulled 2 m at about 20 m/s.
    tw.Step(0.15f);
    // The pull of 2 m needs about 0.1 s, so 0.15 s is enough for sliding to have begun while the
    // ramp is still near its start.
    ASSERT_TRUE(slide->isSliding);
    EXPECT_NEAR(Position().y, 2.0f, 0.5f);
    tw.Step(0.25f);
    // 0.4 s after the key press the force is between its 1.5 start and its full 5; at 0.7 s it
    // must have reached 5 exactly.
    EXPECT_GT(slide->slideForce, 1.5f);
    EXPECT_LT(slide->slideForce, 5);
    tw.Step(0.3f);
    EXPECT_FLOAT_EQ(slide->slideForce, 5);
    const float z = Position().z;
    tw.Step(1);
    // The full slide force works as a speed in m/s: one second at 5 covers 5 m.
    EXPECT_NEAR(Position().z - z, 5, 0.1f);
    EXPECT_NEAR(Position().y, 2.0f, 0.5f);  // a level line holds its height: no gravity on it

    // Capped at 300 frames, so a ride that never ends fails the next check and does not hang the
    // run.
    for (int frame = 0; frame < 60 * 5 && slide->isSliding; ++frame) tw.Frames(1);  // to the end
    EXPECT_FALSE(slide->isSliding);
    EXPECT_GT(Position().z, 20);
    EXPECT_FALSE(slide->_slideHandle->activeSelf());
    EXPECT_GT(rig.controller->velocity.y, 5);  // the drop-off jump of force 10
    EXPECT_EQ(quests->jumps, 1);
    EXPECT_EQ(rig.controller->currentJumpCount, 1);  // it spends no jump
    tw.Step(0.5f);
    // Half a second after the drop the body must be upright again, with the yaw it had before the
    // ride and no tilt left over.
    EXPECT_NEAR(math::Angle(rig.root->transform()->GetRotation(), math::Euler(0, slide->initialYRotation, 0)), 0, 0.01f);
}

TEST_F(ZipLineTest, AJumpOnTheLineEndsItAndTheJumpPressedIsTheOneThatCounts) {
    BuildLine();
    // Strength 20 differs from the drop-off force of 10, so the launch speed tells which of the
    // two jumps won.
    rig.player->playerCharacteristics->PLAYER_JUMP_STRENGTH = 20;
    TakeTheLine();
    tw.Step(0.5f);
    ASSERT_TRUE(slide->isSliding);
    input().PressKey(KeyCode::Space);
    tw.Frames(1);
    input().ReleaseKey(KeyCode::Space);
    EXPECT_FALSE(slide->isSliding);
    // Leaving the line scores its own small jump and the pressed jump scores another, hence 2.
    EXPECT_EQ(quests->jumps, 2);
    // A jump of strength s starts at sqrt(g * s), which rises s / 2 metres; one frame of gravity
    // has already been taken off when the speed is read.
    EXPECT_NEAR(rig.controller->velocity.y, std::sqrt(kGravity * 20) - kGravity / 60, 0.3f);
}

TEST_F(ZipLineTest, ADescendingLineCarriesTheRiderDown) {
    BuildLine({0, 0.25f, 22});
    TakeTheLine();
    // The pull lifts the rider first, so the starting height is taken after it; earlier, the climb
    // would hide the descent.
    tw.Step(0.3f);
    const float y = Position().y;
    tw.Step(1.5f);
    EXPECT_LT(Position().y, y - 0.5f);
}

TEST_F(ZipLineTest, TheEndIgnoresAPlayerWhoIsNotSliding) {
    BuildLine();
    // Puts the player at the far end on foot. No scored jump and firm ground show that the
    // drop-off needs a ride before it.
    rig.root->transform()->SetPosition({0, 0, 22});
    tw.Frames(3);
    EXPECT_EQ(quests->jumps, 0);
    EXPECT_TRUE(state().isGrounded);
}

TEST_F(ZipLineTest, AThrowPeaksAtOneSecondAndLandsExactlyWithItsFlagsSet) {
    BuildStage();
    tw->BeginBuild();
    tw->CreateGameObject("Mover")->AddComponent<hub::ParabolicMovement>();
    auto* coin = tw->CreateGameObject("Coin")->AddComponent<foundation::PhysObject>();
    auto* doomed = tw->CreateGameObject("Doomed")->AddComponent<foundation::PhysObject>();
    tw->EndBuild();
    tw.Frames(1);
    // The throws go through a static call, so the Mover object has to be in the world and have run
    // a frame first.
    hub::ParabolicMovement::MoveObject(coin, {0, 0, 0}, {10, 0, 0}, true, false);
    hub::ParabolicMovement::MoveObject(doomed, {0, 0, 0}, {0, 0, 10}, false, false);
    EXPECT_TRUE(coin->isMoved);
    EXPECT_FALSE(coin->isSet);
    EXPECT_TRUE(coin->canAction);
    float top = 0, topTime = 0;
    for (int frame = 1; frame <= 130; ++frame) {
        tw.Frames(1);
        // Removed a quarter of the way through its flight; the error count at the end shows that
        // the mover copes with a target that disappears.
        if (frame == 30) tw->Destroy(doomed->gameObject());
        const float y = coin->transform()->GetPosition().y;
        // The strict comparison keeps the first frame that reached the top. The 130 frames last
        // about 2.17 s, enough for a flight that peaks at 1 s to come down.
        if (y > top) {
            top = y;
            topTime = float(frame) / 60;
        }
    }
    EXPECT_NEAR(top, 5, 0.01f);
    EXPECT_NEAR(topTime, 1, 0.02f);
    EXPECT_EQ(coin->transform()->GetPosition(), (Vector3{10, 0, 0}));
    EXPECT_TRUE(coin->isSet);
    EXPECT_FALSE(coin->isMoved);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0);
}

TEST_F(ZipLineTest, StepsComeOncePerOneOverTheMoveSpeedSeconds) {
    struct Case {
        float speed;
        int steps;  // in 4 s of walking
    };
    for (const Case c : {Case{1, 4}, Case{2, 8}}) {
        SCOPED_TRACE(c.speed);
        BuildStage();
        auto* steps = rig.root->GetComponent<hub::Footsteps>();
        rig.root->GetComponent<hub::PlayerMovement>()->SetSpeed(c.speed);
        Stick(0, 1);
        tw.Frames(1);
        const int before = steps->stepsPlayed;
        tw.Step(4);
        // One step either way is allowed, because the count depends on where in a step interval
        // the 4 s window begins.
        EXPECT_NEAR(steps->stepsPlayed - before, c.steps, 1);
        Stick(0, 0);
        tw.Frames(1);
        // Counted again after a frame with the stick released, so a step from the last moving
        // frame is not held against the standing player.
        const int stopped = steps->stepsPlayed;
        tw.Step(2);
        EXPECT_EQ(steps->stepsPlayed, stopped);
        // The next round calls BuildStage in the same world, so this round's player has to be gone
        // by then.
        tw->Destroy(rig.root);
        tw.Frames(1);
    }
}
