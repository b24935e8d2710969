/*
 * Gives a bot targets and pushes through its NPCController and follows how it moves. Build sets up
 * the ground and the bot and lets half a second pass, after which a test sets the target or calls
 * SetTarget or PushPlayer and steps frames. The results are read from the controller's speed and
 * velocity, the flags in PlayerState and the bot's position.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayerState.h"
#include "hub_character/bots/NPCController.h"
#include "scenes/prefabs/HubPlayer.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/LogSink.h"

using namespace engine;

namespace {

// A bot steered by its NPCController on flat ground (gravity 10), its base speed 1.
class NpcControllerTest : public hub_test::HubCharacterFixture {
protected:
    void Build(Vector3 at = {0, 0, 0}) {
        tw->BeginBuild();
        BuildGround(tw.world());
        tw->EndBuild();
        bot = scenes::prefabs::BuildHubBot(tw.world(), at);
        npc = scenes::prefabs::AddBotLocomotion(bot);
        botState = bot->gameObject()->GetComponent<hub::PlayerState>();
        tw.Step(0.5f);
    }
    // Hides the fixture's Position, which reads rig.root: Build makes no real player, so rig isn't
    // filled here.
    Vector3 Position() const { return bot->transform()->GetPosition(); }
    float FlatDistanceTo(Vector3 p) const { return glm::distance(Vector2(Position().x, Position().z), Vector2(p.x, p.z)); }

    hub::Player* bot = nullptr;
    hub::NPCController* npc = nullptr;
    hub::PlayerState* botState = nullptr;
};

TEST_F(NpcControllerTest, FarTargetsAreRunNearOnesWalkedAndTheBotStopsAtTheStopDistance) {
    Build({0, 0, 0});
    npc->target = {0.001f, 0, 12};
    tw.Frames(2);
    EXPECT_TRUE(botState->isRunning);  // beyond 10 m: runs at 6 x, and shows it
    EXPECT_FALSE(botState->isWalking);
    EXPECT_FLOAT_EQ(npc->speed, 6);
    while (FlatDistanceTo(npc->target) > 2) tw.Frames(1);
    // One more frame lets the controller react to the distance that ended the loop.
    tw.Frames(1);
    EXPECT_TRUE(botState->isWalking);
    EXPECT_FALSE(botState->isRunning);
    EXPECT_FLOAT_EQ(npc->speed, 3);
    tw.Step(2);
    EXPECT_NEAR(npc->distanceToTarget, 1.25f, 0.15f);
    EXPECT_FALSE(botState->isWalking);
    EXPECT_FALSE(botState->isRunning);
    EXPECT_EQ(npc->speed, 0);
}

TEST_F(NpcControllerTest, ATargetAtTheOriginIsNoTarget) {
    Build({4, 0, 4});
    const Vector3 start = Position();
    npc->target = {0, 0, 0};
    tw.Step(1);
    EXPECT_LT(FlatDistanceTo(start), 0.01f);
    EXPECT_FALSE(botState->isWalking);
}

TEST_F(NpcControllerTest, ANullTargetStopsAtOnceAndTheNewOneComesWithinTheWait) {
    Build();
    npc->target = {0, 0, 20};
    tw.Frames(2);
    npc->SetTarget({15, 0, 0}, false, true, 3.5f);
    tw.Frames(2);
    EXPECT_EQ(npc->speed, 0);  // stopped while it waits
    // The wait may take up to 3.5 s, which is 210 frames, and one more is allowed for the frame
    // that sets the target. The loop's cap of 240 frames keeps the test from hanging if the target
    // never comes.
    int frames = 0;
    while (npc->target != Vector3{15, 0, 0} && frames < 60 * 4) tw.Frames(1), ++frames;
    EXPECT_LE(frames, int(3.5f * 60) + 1);
    tw.Frames(2);
    EXPECT_GT(npc->speed, 0);
}

TEST_F(NpcControllerTest, APushRisesAtHalfItsForceAndControlComesBackWhenItHasDecayed) {
    Build();
    testing_support::LogSink log;
    npc->PushPlayer({1, 0, 0}, 10, {-5, 0, 0});
    EXPECT_TRUE(botState->isPushed);
    // A force of 10 gives the full 10 along the direction and half of it, 5, upwards.
    EXPECT_FLOAT_EQ(npc->velocity.y, 5);
    EXPECT_FLOAT_EQ(npc->velocity.x, 10);
    npc->PushPlayer({0, 0, 1}, 10, {0, 0, 0});  // ignored while pushed
    EXPECT_FLOAT_EQ(npc->velocity.z, 0);
    tw.Step(2.5f);  // 10 m/s decays by 5 m/s² in 2 s
    EXPECT_FALSE(botState->isPushed);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PushEnd"));
    // Slowing from 10 m/s by 5 m/s² covers about 10 * 10 / (2 * 5) = 10 m, so 8 leaves a margin.
    EXPECT_GT(Position().x, 8);
}

}  // namespace
