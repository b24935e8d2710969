// The hub's football (the kick's impulse, a goal sending the ball back, the kick button on the
// pitch for the real player only) and the dance floor (the dance track for the real player, a bot
// only dancing, leaving and coming back restarting the track).
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerState.h"
#include "hub_character/weapons/Combat.h"
#include "hub_world/play/BallEntity.h"
#include "hub_world/play/DanceTrigger.h"
#include "hub_world/play/FootballTrigger.h"
#include "hub_world/play/GoolTrigger.h"
#include "hub_world/play/MusicController.h"
#include "scenes/prefabs/HubPlayer.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using hub::BallEntity;

// Checks the impulse by itself, through a static call with no world or physics step. The push runs
// along the line from the kicker to the ball at a fixed length of 15, whatever the distance, and
// the lift of 2 is then added to the height.
TEST(BallKickTest, TheImpulseLiftsByTwoAndPushesFifteenAwayFromTheKicker) {
    struct Case {
        Vector3 from, ball, want;
    };
    // Worked through for {3, 0, 4}: the direction is (-3, 0, -4), its length 5, so the push is
    // (-9, 0, -12) and the lift makes it (-9, 2, -12). The height difference counts in the
    // direction too, so a kick from straight below puts the whole 15 into y, giving 17.
    const Case cases[] = {
        {{0, 0, -2}, {0, 0, 0}, {0, 2, 15}},             // from behind
        {{3, 0, 4}, {0, 0, 0}, {-9, 2, -12}},            // a 3-4-5 angle
        {{0, 0, 0}, {0, 1, 0}, {0, 17, 0}},              // from below: up and away
        {{5, 0.5f, 5}, {5, 0.5f, 5}, {0, 2, 0}},         // from the ball's own spot: only the lift
        {{0, 0, 0}, {0.000001f, 0, 0}, {0, 2, 0}},       // closer than 0.00001 m counts as the same spot
    };
    for (const Case& c : cases) testing_support::ExpectNear(BallEntity::KickImpulse(c.from, c.ball), c.want, 1e-4f);
}

// Ball opens and closes a build of its own and runs a frame, so the tests call it after their own
// EndBuild. Volume does neither and is called between the test's BeginBuild and EndBuild.
class FootballTest : public hub_test::HubCharacterFixture {
protected:
    // A 1 kg ball (or `mass`) resting at `at`.
    BallEntity* Ball(Vector3 at, float mass = 1) {
        tw->BeginBuild();
        GameObject* go = tw->CreateGameObject("Ball");
        go->tag = BallEntity::kTag;
        go->transform()->SetPosition(at);
        // The tests place the ball's centre at y 0.45, so with this radius its underside sits
        // exactly at height 0.
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.45f);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        auto* ball = go->AddComponent<BallEntity>();
        tw->EndBuild();
        // The tests read the ball's rb and spawnPoint as soon as they get it, so it lives through
        // one frame before being handed over.
        tw.Frames(1);
        return ball;
    }
    GameObject* Volume(const char* name, Vector3 at, Vector3 size) {
        GameObject* go = tw->CreateGameObject(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        // As a trigger the box reports what overlaps it instead of blocking it, so a ball or a
        // player can get inside.
        box->SetIsTrigger(true);
        return go;
    }
};

TEST_F(FootballTest, AKickChangesTheBallsVelocityByTheImpulseOverItsMassAndFromItsSpotOnlyLiftsIt) {
    BuildStage();
    BallEntity* ball = Ball({10, 0.45f, 0}, 2);
    // Without this, gravity would take some speed off y during the frame before the check.
    ball->rb->SetUseGravity(false);
    ball->PushBall({10, 0.45f, -3});
    tw.Frames(1);
    // The impulse (0, 2, 15) divided by the mass of 2 gives (0, 1, 7.5).
    testing_support::ExpectNear(ball->rb->velocity(), (Vector3{0, 1, 7.5f}), 0.05f);

    // The second ball stands 20 m from the first, so the two cannot touch and disturb each other's
    // speed.
    BallEntity* still = Ball({-10, 0.45f, 0}, 2);
    still->rb->SetUseGravity(false);
    // Kicker and ball share one spot, so there is no direction to push along; only the lift is
    // left, 2 / 2 = 1 upwards.
    still->PushBall(still->transform()->GetPosition());
    tw.Frames(1);
    testing_support::ExpectNear(still->rb->velocity(), (Vector3{0, 1, 0}), 0.05f);
}

TEST_F(FootballTest, ABallKickedIntoAGoalComesBackToItsSpotAtRestAndTheGoalCelebrates) {
    BuildStage();
    tw->BeginBuild();
    // The box reaches from z 7 to 9, straight ahead of the ball, which starts at z 0 and is kicked
    // from z -1.
    GameObject* goal = Volume("Goal", {10, 1, 8}, {6, 2, 2});
    GameObject* confetti = tw->CreateGameObject("Confetti");
    auto* effect = confetti->AddComponent<engine::ParticleSystem>();
    // The effect must stay silent at the start, because the test takes isPlaying() as the sign
    // that a goal was counted.
    effect->playOnAwake = false;
    auto* gool = goal->AddComponent<hub::GoolTrigger>();
    gool->_goolParticles.emplace_back(effect);
    tw->EndBuild();
    BallEntity* ball = Ball({10, 0.45f, 0});
    const Vector3 spot = ball->spawnPoint;
    // The player walking into the goal is no goal.
    rig.player->TeleportPlayer(Vector3{10, 0, 8});
    tw.Frames(3);
    EXPECT_FALSE(effect->isPlaying());
    // The player leaves the goal before the kick, so that the ball is what sets off the
    // celebration.
    rig.player->TeleportPlayer(Vector3{0, 0, 0});
    tw.Frames(1);

    ball->PushBall({10, 0.45f, -1});
    bool back = false;
    // At about 15 m/s the 7 m to the goal take roughly half a second; the limit of 120 frames only
    // ends the loop if the ball misses. Stopping at the first frame with the effect playing means
    // the ball must already be back by then.
    for (int frame = 0; frame < 120 && !back; ++frame) {
        tw.Frames(1);
        back = effect->isPlaying();
    }
    ASSERT_TRUE(back);
    testing_support::ExpectNear(ball->transform()->GetPosition(), spot, 0.05f);
    // Nothing switches gravity off for this ball, so its speed gets more slack than its position.
    testing_support::ExpectNear(ball->rb->velocity(), (Vector3{0, 0, 0}), 0.3f);
}

TEST_F(FootballTest, TheKickButtonShowsWhileTheRealPlayerIsOnThePitchAndABotChangesNothing) {
    BuildStage();
    tw->BeginBuild();
    GameObject* button = tw->CreateGameObject("FootballButton");
    // The button starts hidden, so the first check proves that the bot standing on the pitch did
    // not show it.
    button->SetActive(false);
    rig.combat->_footballButton = button;
    // The pitch covers x 15 to 25 and z -5 to 5, which holds both the bot at (20, 0, 2) and the
    // player's later spot.
    Volume("Pitch", {20, 2, 0}, {10, 4, 10})->AddComponent<hub::FootballTrigger>();
    tw->EndBuild();
    hub::Player* bot = scenes::prefabs::BuildHubBot(tw.world(), {20, 0, 2});
    tw.Frames(3);
    EXPECT_FALSE(button->activeSelf());
    rig.player->TeleportPlayer(Vector3{20, 0, 0});
    tw.Frames(3);
    EXPECT_TRUE(button->activeSelf());
    bot->transform()->SetPosition({40, 0, 0});  // a bot leaving keeps it
    tw.Frames(3);
    EXPECT_TRUE(button->activeSelf());
    rig.player->TeleportPlayer(Vector3{0, 0, 0});
    tw.Frames(3);
    EXPECT_FALSE(button->activeSelf());
}

class DanceTest : public hub_test::HubCharacterFixture {
protected:
    // Each test calls this first: source and music are null until it has run. The clips are
    // assigned before EndBuild, and the frame at the end lets the default tune start.
    void Build() {
        BuildStage();
        tw->BeginBuild();
        GameObject* speaker = tw->CreateGameObject("Music");
        source = speaker->AddComponent<engine::AudioSource>();
        source->SetLoop(true);
        music = speaker->AddComponent<hub::MusicController>();
        music->defaultMusic = tune;
        music->danceMusic = beat;
        GameObject* floor = tw->CreateGameObject("DanceFloor");
        floor->transform()->SetPosition({20, 1.5f, 0});
        auto* box = floor->AddComponent<engine::BoxCollider>();
        // Centred on (20, 1.5, 0), the floor covers x 16 to 24, z -4 to 4 and heights 0 to 3, so
        // the origin, where the player is sent to leave it, lies well outside.
        box->SetSize({8, 3, 8});
        box->SetIsTrigger(true);
        floor->AddComponent<hub::DanceTrigger>();
        tw->EndBuild();
        tw.Frames(1);
    }
    bool Dancing(hub::Player* p) const { return p->playerState->isDancing; }

    // The tests compare source->clip() with these two handles to tell which track is on.
    engine::AudioClipPtr tune = engine::ClipGenerator::Tone("tune", 440, 8);
    engine::AudioClipPtr beat = engine::ClipGenerator::DrumLoop("beat", 120, 16);
    engine::AudioSource* source = nullptr;
    hub::MusicController* music = nullptr;
};

TEST_F(DanceTest, TheRealPlayerDancesToTheDanceTrackAndLeavingBringsTheTuneBack) {
    Build();
    EXPECT_EQ(source->clip(), tune);  // the hub's tune from the start
    EXPECT_TRUE(source->isPlaying());
    rig.player->TeleportPlayer(Vector3{20, 0, 0});
    tw.Frames(2);
    EXPECT_TRUE(Dancing(rig.player));
    EXPECT_EQ(source->clip(), beat);
    EXPECT_TRUE(source->isPlaying());
    rig.player->TeleportPlayer(Vector3{0, 0, 0});
    tw.Frames(2);
    EXPECT_FALSE(Dancing(rig.player));
    EXPECT_EQ(source->clip(), tune);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(DanceTest, ComingBackToTheFloorStartsTheDanceTrackFromItsBeginning) {
    Build();
    rig.player->TeleportPlayer(Vector3{20, 0, 0});
    // Three seconds move the track well past its start; otherwise a resumed track could not be
    // told from a restarted one.
    tw.Step(3);
    EXPECT_GT(source->time(), 2.5f);
    rig.player->TeleportPlayer(Vector3{0, 0, 0});
    tw.Frames(2);
    rig.player->TeleportPlayer(Vector3{20, 0, 0});
    tw.Frames(2);
    EXPECT_EQ(source->clip(), beat);
    // Two frames after the return, a restarted track is still near 0, while a resumed one would
    // stand near 3 seconds.
    EXPECT_LT(source->time(), 0.1f);
}

TEST_F(DanceTest, ABotOnTheFloorDancesAndLeavesTheMusicAlone) {
    Build();
    hub::Player* bot = scenes::prefabs::BuildHubBot(tw.world(), {21, 0, 1});
    tw.Frames(2);
    EXPECT_TRUE(Dancing(bot));
    EXPECT_EQ(source->clip(), tune);
    // Dancing is kept per player: the bot's state must not spill over to the real one, who is off
    // the floor.
    EXPECT_FALSE(Dancing(rig.player));
    bot->transform()->SetPosition({-20, 0, 0});
    tw.Frames(2);
    EXPECT_FALSE(Dancing(bot));
    EXPECT_EQ(source->clip(), tune);
}

}  // namespace
