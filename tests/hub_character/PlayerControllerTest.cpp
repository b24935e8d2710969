/*
 * Plays input into the real player and checks how PlayerController turns it into jumps, pushes,
 * climbing, looking and walking. BuildStage comes first in each test, since the controller is
 * reached through the rig it fills. Speeds are checked either directly on velocity or as distance
 * covered over a stepped time, with the fixture's gravity of 10 behind the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerMovement.h"
#include "tests/hub_character/HubCharacterFixture.h"

using namespace engine;
namespace math = engine::math;

namespace {

class PlayerControllerTest : public hub_test::HubCharacterFixture {
protected:
    hub::PlayerController& controller() { return *rig.controller; }
    bool JumpParticlePlaying() { return controller()._jumpParticle->isPlaying(); }
    // Releases the key without stepping another frame, unlike Tap, so the caller sees the velocity
    // as the jump frame left it.
    void PressJump() {
        input().PressKey(KeyCode::Space);
        tw.Frames(1);
        input().ReleaseKey(KeyCode::Space);
    }
    // A solid wall facing the player at z = 2 with a ladder volume on its face.
    void BuildLadder() {
        tw->BeginBuild();
        GameObject* wall = tw->CreateGameObject("Wall");
        wall->layer = scenes::prefabs::kHubGroundLayer;
        wall->transform()->SetPosition({0, 5, 3});
        wall->AddComponent<BoxCollider>()->SetSize({4, 10, 2});
        GameObject* ladder = tw->CreateGameObject("Ladder");
        ladder->layer = scenes::prefabs::kHubLadderLayer;
        // The ladder is 0.4 deep around z = 1.9, from 1.7 to 2.1, so it stands 0.3 out from the
        // wall and the player can touch it before the wall.
        ladder->transform()->SetPosition({0, 5, 1.9f});
        auto* box = ladder->AddComponent<BoxCollider>();
        box->SetSize({1.2f, 10, 0.4f});
        // A trigger doesn't block, so the player can enter the volume.
        box->SetIsTrigger(true);
        tw->EndBuild();
    }
};

}  // namespace

// One press from the ground, one in the air, a third, then landing.
struct JumpCase {
    // Jump count given to the player, and the value that landing must bring back.
    int jumps;
    bool firstPlaysEffect;  // sound and particle on the first press
    bool secondJumps;       // a second press in the air takes off again
};

class PlayerJumpTest : public PlayerControllerTest, public testing::WithParamInterface<JumpCase> {};

// Runs once for each JumpCase. With one jump the first press has the effect and the second does
// nothing; with two, the first is silent and the second brings the effect and the spin.
TEST_P(PlayerJumpTest, JumpsSpendTheCountSpinOnTheLastAndLandingRestoresThem) {
    const JumpCase c = GetParam();
    BuildStage({.switches = {.jumpCount = c.jumps}});
    // With gravity 10 this is sqrt(100) = 10 m/s. One frame of gravity is already gone when it's
    // checked, so about 10 - 10 / 60 = 9.83 is expected.
    const float takeOff = std::sqrt(kGravity * 10);

    PressJump();
    EXPECT_NEAR(controller().velocity.y, takeOff - kGravity / 60, 0.3f);
    EXPECT_EQ(controller().currentJumpCount, c.jumps - 1);
    EXPECT_EQ(JumpParticlePlaying(), c.firstPlaysEffect);
    EXPECT_FALSE(controller().isRotating);

    tw.Step(0.3f);
    // The particles may still be playing from the first press; clearing them makes the next check
    // speak for the second press alone.
    controller()._jumpParticle->Stop();
    controller()._jumpParticle->Clear();
    const float before = controller().velocity.y;
    PressJump();
    if (c.secondJumps) {
        EXPECT_GT(controller().velocity.y, before + 3);
        EXPECT_TRUE(JumpParticlePlaying());
        EXPECT_TRUE(controller().isRotating);  // one turn at 1000°/s on the last of several jumps
        EXPECT_EQ(controller().rotationSpeed, 1000.0f);
    } else {
        EXPECT_LT(controller().velocity.y, before);
        EXPECT_FALSE(JumpParticlePlaying());
    }
    // Zero in both cases: the single jump was spent on the first press, the double one on the
    // second.
    EXPECT_EQ(controller().currentJumpCount, 0);

    tw.Step(0.4f);
    const float third = controller().velocity.y;
    PressJump();
    EXPECT_LT(controller().velocity.y, third);  // nothing left
    EXPECT_FALSE(controller().isRotating);      // the spin ended within 0.36 s, a whole turn
    // DeltaAngle takes the short way round, so a body at 359.8° counts as 0.2° off and not as
    // almost a full turn.
    EXPECT_NEAR(std::fabs(math::DeltaAngle(math::EulerAngles(controller()._body->GetRotation()).y, 0)), 0, 0.5f);

    tw.Step(3);
    EXPECT_TRUE(state().isGrounded);
    EXPECT_EQ(controller().currentJumpCount, c.jumps);
}

INSTANTIATE_TEST_SUITE_P(JumpCounts, PlayerJumpTest,
                         testing::Values(JumpCase{1, true, false}, JumpCase{2, false, true}),
                         [](const testing::TestParamInfo<JumpCase>& info) {
                             return std::to_string(info.param.jumps) + "Jumps";
                         });

TEST_F(PlayerControllerTest, StandingStaysPressedAtMinusTwoWithoutSinking) {
    BuildStage();
    const float y = Position().y;
    tw.Step(2);
    EXPECT_TRUE(state().isGrounded);
    // If gravity kept adding up, 2 s would bring the speed to about -20; exactly -2 shows that
    // it's held while the player is grounded.
    EXPECT_FLOAT_EQ(controller().velocity.y, -2.0f);
    EXPECT_NEAR(Position().y, y, 0.01f);
}

TEST_F(PlayerControllerTest, APushOnFootDecaysToItsEndAndIgnoresASecondOne) {
    BuildStage();
    controller().PushPlayer({1, 0, 0}, 10, {50, 0, 0});
    EXPECT_TRUE(state().isPushed);
    EXPECT_FLOAT_EQ(controller().velocity.x, 10);
    EXPECT_FLOAT_EQ(controller().velocity.y, 5);
    tw.Step(0.5f);
    // Half the gravity per second: 2.5 m/s gone after 0.5 s.
    EXPECT_NEAR(controller().velocity.x, 7.5f, 0.1f);
    controller().PushPlayer({0, 0, 1}, 25, {0, 0, 50});
    EXPECT_NEAR(controller().velocity.z, 0, 1e-6f);
    // The push lasts 10 / 5 = 2 s. At 0.5 + 1.4 = 1.9 s it is still on, and 0.2 s later it is
    // over.
    tw.Step(1.4f);
    EXPECT_TRUE(state().isPushed);
    tw.Step(0.2f);
    EXPECT_FALSE(state().isPushed);
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "PushEnd"), 1);
    EXPECT_GT(Position().x, 9.0f);
}

TEST_F(PlayerControllerTest, APushOnThePogoStickEndsAsOnFootAndLeavesNothingToReplay) {
    BuildStage();
    rig.manager->SetControllerType(hub::ControllerType::PogoStick);
    tw.Frames(2);
    controller().PushPlayer({1, 0, 0}, 10, {50, 0, 0});
    tw.Step(2.2f);
    EXPECT_FALSE(state().isPushed);
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "PushEnd"), 1);
    rig.manager->SetControllerType(hub::ControllerType::Default);
    tw.Frames(1);
    // Back on foot, no speed may be left over from the push taken on the pogo stick, or the player
    // would slide away in the second that follows.
    EXPECT_NEAR(controller().velocity.x, 0, 1e-6f);
    const float x = Position().x;
    tw.Step(1);
    EXPECT_NEAR(Position().x, x, 0.05f);
    controller().PushPlayer({1, 0, 0}, 10, {50, 0, 0});
    // A push is ignored while another one runs, so taking this one shows that the earlier push has
    // fully ended.
    EXPECT_TRUE(state().isPushed);
}

TEST_F(PlayerControllerTest, LadderClimbsAtFourLeavesAtTheFootAndJumpsOffBackwards) {
    BuildStage();
    BuildLadder();
    Stick(0, 1);
    tw.Step(0.6f);
    ASSERT_TRUE(state().onLadder);
    const float y0 = Position().y;
    tw.Step(0.5f);
    // 4 m/s for 0.5 s gives 2 m. The 0.25 s of climbing down below takes 1 m back, which leaves
    // the player 1 m above y0.
    EXPECT_NEAR(Position().y - y0, 2.0f, 0.15f);
    EXPECT_TRUE(state().isClimbing);

    // Anywhere above the foot, the stick pulled back climbs down.
    Stick(0, -1);
    tw.Step(0.25f);
    EXPECT_NEAR(Position().y - y0, 1.0f, 0.15f);
    EXPECT_TRUE(state().onLadder);
    // At the foot the same stick steps off and walks away.
    tw.Step(1.0f);
    EXPECT_FALSE(state().onLadder);
    EXPECT_LT(Position().z, 0.5f);

    Stick(0, 1);
    tw.Step(1.0f);
    ASSERT_TRUE(state().onLadder);
    const Vector3 before = Position();
    // With the stick let go, the backward movement can come only from the jump itself.
    Stick(0, 0);
    PressJump();
    tw.Step(0.4f);
    EXPECT_FALSE(state().onLadder);
    EXPECT_LT(Position().z, before.z - 0.5f);
}

TEST_F(PlayerControllerTest, LookingPitchesThePivotWithinMinus30And70) {
    BuildStage();
    input().PressButton(hub::InputsManager::kLookButton);
    // Negative LookY pitches towards +70 and positive towards -30. Both loops push on past the
    // limit, and the second is longer because it has to cross the whole 100° range.
    for (int i = 0; i < 30; ++i) {
        input().AddAxisDelta(axes::LookY, -5);
        tw.Frames(1);
    }
    EXPECT_FLOAT_EQ(controller()._xRotation, 70);
    // Checks that the pivot really follows the stored angle.
    EXPECT_NEAR(math::EulerAngles(rig.pivot->GetRotation()).x, 70, 0.1f);
    for (int i = 0; i < 60; ++i) {
        input().AddAxisDelta(axes::LookY, 5);
        tw.Frames(1);
    }
    EXPECT_FLOAT_EQ(controller()._xRotation, -30);
    input().ReleaseButton(hub::InputsManager::kLookButton);
    tw.Frames(1);
    EXPECT_FALSE(rig.input->screenClamped);
}

TEST_F(PlayerControllerTest, WalksAtThreeRunsAtFiveAndSpeedChangesReachTheAnimator) {
    BuildStage();
    Stick(0, 1);
    // Half a second to get up to speed, so that the distance measured afterwards is covered at a
    // steady pace.
    tw.Step(0.5f);
    Vector3 start = Position();
    tw.Step(1);
    EXPECT_NEAR(Position().z - start.z, 3.0f, 0.1f);
    input().PressButton(hub::InputsManager::kRunButton);
    tw.Step(0.2f);
    start = Position();
    tw.Step(1);
    EXPECT_NEAR(Position().z - start.z, 5.0f, 0.1f);
    EXPECT_TRUE(state().isRunning);
    EXPECT_TRUE(rig.input->screenClamped);  // the run button also holds the look gate

    auto* movement = rig.root->GetComponent<hub::PlayerMovement>();
    movement->ChangeSpeed(2, false, false);
    EXPECT_FLOAT_EQ(movement->currentMoveSpeed, 0.5f);
    // The animator gets the move speed divided by 3, here 0.5 / 3 or about 0.17.
    EXPECT_FLOAT_EQ(rig.player->animator->GetFloat("MovementAnimationSpeed"), 0.5f / 3);
    movement->ChangeSpeed(7, true, true);
    EXPECT_FLOAT_EQ(movement->currentMoveSpeed, 1);
}
