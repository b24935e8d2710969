/*
 * Checks how stick, buttons and outside forces become movement of the player character. Each test
 * builds the stage, sets the input, advances frames and compares position, velocity and state
 * flags with values worked out from the physics. The vertical velocity in the controller is shared
 * by jumps, falls and knock-backs, and the state flags decide whether the stick counts at all.
 * Input stays as set until a test changes it, so buttons are released explicitly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayerMovement_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"

using namespace engine;
namespace math = engine::math;

namespace {

class PlayerControllerTest : public zumbrel_test::ZumbrelFixture {
protected:
    void Stick(float x, float y) {
        input().SetAxis(axes::Horizontal, x);
        input().SetAxis(axes::Vertical, y);
    }
    float BodyYaw() const { return math::EulerAngles(rig.root->transform()->GetRotation()).y; }
};

// Compares along the shorter way round, so yaws of 359 and 1 are 2 degrees apart and not 358.
float YawGap(float a, float b) { return std::fabs(math::DeltaAngle(a, b)); }

}  // namespace

TEST_F(PlayerControllerTest, WalksRelativeToTheCameraYaw) {
    struct Case {
        float cameraYaw;
        Vector2 stick;
        Vector3 expected;  // direction of travel in the world
    };
    // A camera yaw of 90 turns stick forward into +X and stick right into -Z. At 45 with the stick
    // pulled back the heading is (-sin 45, -cos 45), both -0.7071.
    const Case cases[] = {
        {0, {0, 1}, {0, 0, 1}},   {90, {0, 1}, {1, 0, 0}},   {90, {1, 0}, {0, 0, -1}},
        {180, {0, 1}, {0, 0, -1}}, {-90, {1, 0}, {0, 0, 1}}, {45, {0, -1}, {-0.7071f, 0, -0.7071f}},
    };
    BuildStage();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera yaw " << c.cameraYaw << ", stick " << c.stick.x << "," << c.stick.y);
        // The pitch of 20 must have no effect: if the tilted view direction were used as it is,
        // the ground speed would drop below 3 m/s.
        camera->transform()->SetEulerAngles({20, c.cameraYaw, 0});
        Vector3 start = PlayerPosition();
        Stick(c.stick.x, c.stick.y);
        tw.Step(1);
        // A frame with the stick centred separates the cases, so the next one does not start with
        // leftover movement.
        Stick(0, 0);
        tw.Frames(1);
        Vector3 moved = PlayerPosition() - start;
        moved.y = 0;
        // Walking speed is 3 m/s at move speed 1.
        EXPECT_NEAR(math::Magnitude(moved), 3.0f, 0.1f);
        // A dot product of 0.999 allows about 2.5 degrees between the real and the expected
        // direction.
        EXPECT_GT(glm::dot(math::Normalized(moved), c.expected), 0.999f);
    }
}

TEST_F(PlayerControllerTest, TurnsSmoothlyTowardsTheHeadingAndRunsWhileRunIsHeld) {
    BuildStage();
    camera->transform()->SetEulerAngles({0, 90, 0});
    Stick(0, 1);
    tw.Frames(1);
    float afterOneFrame = BodyYaw();
    // After one frame the body must have started to turn without having snapped to 90 degrees.
    EXPECT_GT(afterOneFrame, 1.0f);
    EXPECT_LT(afterOneFrame, 89.0f);
    tw.Step(0.5f);
    EXPECT_LT(YawGap(BodyYaw(), 90), 0.5f);
    EXPECT_TRUE(state().isWalking);

    input().PressButton(zumbrel::InputsManager_Zumbrel::kRunButton);
    // Lets the run state take hold before the start position is taken, so the measured second is
    // run in full.
    tw.Frames(1);
    Vector3 start = PlayerPosition();
    tw.Step(1);
    EXPECT_TRUE(state().isRunning);
    EXPECT_FALSE(state().isWalking);
    // With the camera at yaw 90 forward is +X, so x alone gives the distance: running is twice the
    // walking 3 m/s.
    EXPECT_NEAR(PlayerPosition().x - start.x, 6.0f, 0.15f);

    // Carrying slows the character to 0.75 of its speed: 4.5 m/s running.
    rig.player->SetSlowSpeed(true);
    start = PlayerPosition();
    tw.Step(1);
    EXPECT_NEAR(PlayerPosition().x - start.x, 4.5f, 0.15f);
}

TEST_F(PlayerControllerTest, StickIsIgnoredWhileTheCharacterMayNotMove) {
    BuildStage();
    state().canMove = false;
    Stick(0, 1);
    Vector3 start = PlayerPosition();
    tw.Step(0.5f);
    EXPECT_NEAR(math::Distance(PlayerPosition(), start), 0.0f, 1e-3f);
    EXPECT_FALSE(state().isWalking);
}

class JumpTest : public PlayerControllerTest, public ::testing::WithParamInterface<float> {};

TEST_P(JumpTest, AJumpRisesHalfItsForceAndLandsUnderTheScenesGravity) {
    const float gravity = GetParam();
    BuildStage(gravity);
    float ground = PlayerPosition().y;
    input().PressButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
    tw.Frames(1);
    input().ReleaseButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
    // For g = 9.81 this is 9.90 m/s, for g = 20 it is 14.14 m/s. Since v grows with the root of g,
    // the height stays at 5 m, while the flight shortens from about 2.02 s to 1.41 s.
    float takeOff = std::sqrt(gravity * 10.0f);
    EXPECT_NEAR(rig.controller->velocity.y, takeOff, 0.01f);
    EXPECT_EQ(rig.controller->currentJumpCount, 0);

    float top = ground;
    // Starts at 1 because the take-off frame has already run.
    int airFrames = 1;
    bool leftGround = false;
    while (airFrames < 600) {
        tw.Frames(1);
        top = std::max(top, PlayerPosition().y);
        // The character may still count as grounded right after take-off. Landing is accepted only
        // once it has been seen in the air, or the loop could end at the start of the jump.
        leftGround = leftGround || !state().isGrounded;
        if (leftGround && state().isGrounded) break;
        ++airFrames;
    }
    // Strength 10 climbs v²/2g = 5 m whatever the gravity; the flight lasts 2v/g.
    EXPECT_NEAR(top - ground, 5.0f, 0.25f);
    EXPECT_NEAR(airFrames / 60.0f, 2 * takeOff / gravity, 0.1f);
    // Gives the controller time after touchdown to clear the falling speed and hand the jump back.
    tw.Frames(2);
    EXPECT_EQ(rig.controller->velocity.y, 0.0f);
    EXPECT_EQ(rig.controller->currentJumpCount, 1);
    EXPECT_NEAR(PlayerPosition().y, ground, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Gravities, JumpTest, ::testing::Values(9.81f, 20.0f));

TEST_F(PlayerControllerTest, TwoJumpsGiveOneAirJumpAndNoThird) {
    scenes::prefabs::ZumbrelPlayerSettings settings;
    settings.jumpCount = 2;
    BuildStage(9.81f, settings);
    struct Press {
        const char* log;  // nullptr: nothing is logged
        int jumpsLeft;
        bool rises;
    };
    const Press presses[] = {{"Default Jump!", 1, true}, {"Last Jump!", 0, true}, {nullptr, 0, false}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.log ? p.log : "third press");
        // Cleared for every press, so a jump line found below belongs to this press and not to the
        // one before.
        tw.log().Clear();
        tw.Step(0.1f);  // off the ground before the next press
        float before = rig.controller->velocity.y;
        input().PressButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
        tw.Frames(1);
        input().ReleaseButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
        tw.Frames(1);
        EXPECT_EQ(rig.controller->currentJumpCount, p.jumpsLeft);
        EXPECT_EQ(tw.log().Contains("Jump!"), p.log != nullptr);
        if (p.log) {
            EXPECT_TRUE(tw.log().Contains(p.log));
        }
        EXPECT_EQ(rig.controller->velocity.y > before, p.rises);
        // The request is used up even by the third press, which gives no jump. If it stayed set,
        // the character could jump by itself on landing.
        EXPECT_FALSE(rig.input->jump);
    }
}

TEST_F(PlayerControllerTest, FallingStopsAcceleratingAtTheTerminalSpeed) {
    scenes::prefabs::ZumbrelPlayerSettings settings;
    // High enough for the fall to reach its terminal speed before the ground ends it.
    settings.position = {0, 200, 0};
    BuildStage(9.81f, settings);
    float lowest = 0;
    for (int i = 0; i < 300 && !state().isGrounded; ++i) {
        tw.Frames(1);
        lowest = std::min(lowest, rig.controller->velocity.y);
    }
    // _maxGravity is negative. Acceleration stops only after the limit has been passed, so the
    // lowest speed may exceed it by up to one frame of gravity, 9.81 / 60 = 0.16.
    EXPECT_LE(lowest, rig.controller->_maxGravity);
    EXPECT_GE(lowest, rig.controller->_maxGravity - 9.81f / 60.0f - 1e-4f);
}

TEST_F(PlayerControllerTest, AKnockBackThrowsUpAndAwayAndEndsWhenTheSidewaysSpeedIsSpent) {
    BuildStage();
    Vector3 start = PlayerPosition();
    rig.controller->PushPlayer({1, 0, 0}, 10, start + Vector3{-3, 0, 0});
    EXPECT_TRUE(state().isPushed);
    // Sideways speed is direction times force, 10, and the upward speed is half the force, 5.
    EXPECT_EQ(rig.controller->velocity, (Vector3{10, 5, 0}));

    // A second push while the first runs changes nothing.
    rig.controller->PushPlayer({0, 0, 1}, 50, start);
    EXPECT_EQ(rig.controller->velocity, (Vector3{10, 5, 0}));

    // The sideways speed decays by half the gravity per second: 10 / 4.905 s.
    int frames = 0;
    while (state().isPushed && frames < 600) {
        input().SetAxis(axes::Vertical, 1);  // ignored while pushed
        tw.Frames(1);
        ++frames;
    }
    EXPECT_FALSE(state().isPushed);
    EXPECT_EQ(rig.controller->velocity.x, 0.0f);
    // 10 / 4.905 is 2.04 s, about 122 frames, and the push ends when the sideways speed is spent,
    // not when the character lands.
    EXPECT_NEAR(frames / 60.0f, 10.0f / 4.905f, 0.05f);
    EXPECT_TRUE(tw.log().Contains("PushEnd"));
    EXPECT_GT(PlayerPosition().x - start.x, 5.0f);
    EXPECT_NEAR(PlayerPosition().z - start.z, 0.0f, 0.05f);
}

TEST_F(PlayerControllerTest, ADeadCharacterNeitherMovesNorFalls) {
    scenes::prefabs::ZumbrelPlayerSettings settings;
    settings.position = {0, 10, 0};
    BuildStage(9.81f, settings);
    state().isDeath = true;
    // Set by hand to show that death also clears a running state that was already on.
    state().isRunning = true;
    Vector3 start = PlayerPosition();
    input().SetAxis(axes::Vertical, 1);
    input().PressButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
    tw.Step(1);
    // Compared exactly: at 10 m up even a single frame of gravity would change the position.
    EXPECT_EQ(PlayerPosition(), start);
    EXPECT_FALSE(state().isRunning);
}
