/*
 * Checks what happens to a Player around its movement: death and respawn, falls into water, the
 * death zone countdown, capture, dancing and arriving in the hub. BuildWorld puts two fakes and a
 * PlayersManager with a spawn area beside the stage's player. The fakes record what the player
 * reports to the rounds and the quests, while position, panels and flags show what it does to
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/kit/SceneTransitionHandler.h"
#include "hub_character/Neighbours.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "tests/hub_character/HubCharacterFixture.h"

using namespace engine;

namespace {

// The hide-and-seek round and the quests, as the character sees them.
class FakeRound : public Behaviour, public hub::IHideAndSeekRound, public hub::IKillerRound {
public:
    // ended and caught belong to the hide-and-seek round and defeats to the killer round, so one
    // object can answer for both and still show which was called.
    int ended = 0, caught = 0, defeats = 0;
    void EndHideAndSeek() override { ++ended; }
    void CaughtMinus() override { ++caught; }
    void Defeat() override { ++defeats; }
};
class FakeQuests : public Behaviour, public hub::IQuestionManager {
public:
    std::vector<hub::QuestionType> points;
    // Keeps the type and drops the amount, so tests count calls and not the score given.
    void AddQuestionScore(hub::QuestionType type, int, bool) override { points.push_back(type); }
    void AddQuestion(const hub::IQuestion&, bool) override {}
};

class PlayerTest : public hub_test::HubCharacterFixture {
protected:
    void BuildWorld() {
        BuildStage();
        tw->BeginBuild();
        round = tw->CreateGameObject("Round")->AddComponent<FakeRound>();
        quests = tw->CreateGameObject("Quests")->AddComponent<FakeQuests>();
        GameObject* area = tw->CreateGameObject("SpawnArea");
        area->transform()->SetPosition({20, 1, -4});
        area->transform()->SetLocalScale({4, 2, 4});
        registry = tw->CreateGameObject("PlayersManager")->AddComponent<hub::PlayersManager>();
        registry->spawnRenderer = area->AddComponent<MeshRenderer>();
        // The player is entered in the registry by hand, after BuildStage has made it.
        registry->allPlayers.emplace_back(rig.player);
        tw->EndBuild();
        tw.Frames(2);
    }
    bool InSpawnArea() const {
        const Vector3 p = Position();
        // The area from BuildWorld is centred at x = 20, z = -4 and is 4 wide, which gives 18 to
        // 22 and -6 to -2. These numbers must change together with it. Height isn't checked here.
        return p.x >= 18 - 0.01f && p.x <= 22 + 0.01f && p.z >= -6 - 0.01f && p.z <= -2 + 0.01f;
    }

    FakeRound* round = nullptr;
    FakeQuests* quests = nullptr;
    hub::PlayersManager* registry = nullptr;
};

}  // namespace

TEST_F(PlayerTest, DeathWithoutCheckpointLandsOnTheSpawnAreasBottomRespawnGoesToTheCheckpoint) {
    BuildWorld();
    rig.player->Death();
    EXPECT_TRUE(InSpawnArea());
    EXPECT_NEAR(Position().y, 0, 1e-4f);  // the bottom face of the area's bounds
    EXPECT_TRUE(rig.player->_stunParticle->isPlaying());

    tw->BeginBuild();
    GameObject* checkpoint = tw->CreateGameObject("Checkpoint");
    checkpoint->transform()->SetPosition({-5, 0, 7});
    tw->EndBuild();
    rig.player->checkpoint = checkpoint->transform();
    // Death started these particles. They are cleared so that the last check shows whether Respawn
    // starts them again.
    rig.player->_stunParticle->Stop();
    rig.player->_stunParticle->Clear();
    rig.player->Respawn();
    EXPECT_EQ(Position(), (Vector3{-5, 0, 7}));
    EXPECT_FALSE(rig.player->_stunParticle->isPlaying());
}

TEST_F(PlayerTest, ThreeWaterFallsWithinThreeSecondsEndAtTheSpawnTwoTimeOut) {
    BuildWorld();
    rig.player->lastGroundPosition = {0, 0, 10};
    rig.player->lastGroundForward = {0, 0, 1};
    rig.player->WaterTeleport();
    // The player is put 5 m behind the last ground position, against its forward direction: z = 10
    // - 5 = 5.
    EXPECT_EQ(Position(), (Vector3{0, 0, 5}));
    tw.Step(1);
    rig.player->WaterTeleport();
    EXPECT_TRUE(rig.player->fallWatchRunning());
    // The watch runs from the first fall: 1 + 2.1 = 3.1 s is past its 3 s, even though the second
    // fall came later.
    tw.Step(2.1f);
    EXPECT_FALSE(rig.player->fallWatchRunning());
    EXPECT_EQ(rig.player->deathCount, 0);
    EXPECT_TRUE(tw.log().Contains("Корутина завершена по таймауту (3 секунды)"));
    EXPECT_FALSE(InSpawnArea());

    for (int fall = 0; fall < 3; ++fall) {
        // Set again for every fall, because standing on the ground between falls can change it.
        rig.player->lastGroundPosition = {0, 0, 10};
        rig.player->WaterTeleport();
        tw.Step(0.5f);
    }
    EXPECT_TRUE(InSpawnArea());
    // The count returns to zero after a timeout as well, so it's the spawn area and the log line
    // that tell the two endings apart.
    EXPECT_EQ(rig.player->deathCount, 0);
    EXPECT_TRUE(tw.log().Contains("Корутина завершена из-за deathCount >= 3!"));
}

TEST_F(PlayerTest, TheDeathZoneCountsDownInThePlayersLanguageAndEndsTheRound) {
    BuildWorld();
    tw->BeginBuild();
    GameObject* panel = tw->CreateGameObject("DeathPanel");
    auto* text = tw->CreateGameObject("Timer", panel->transform())->AddComponent<Text>();
    tw->EndBuild();
    panel->SetActive(false);
    rig.player->_deathPanelTimer = panel;
    rig.player->_timerText = text;

    rig.player->SetDeathZone(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text(), "5.0 seconds left");  // the test device speaks English
    tw.Step(2);
    rig.player->SetDeathZone(false);
    EXPECT_FALSE(panel->activeSelf());
    // 2 + 4 = 6 s is longer than the whole countdown, so one that kept running after the exit
    // would have ended the round by now.
    tw.Step(4);
    EXPECT_EQ(round->ended, 0);

    // Entering again starts from the full 5 s: nothing at 4.9 s, the end by 5.1 s. The 2 s spent
    // inside earlier don't count.
    rig.player->SetDeathZone(true);
    tw.Step(4.9f);
    EXPECT_EQ(round->ended, 0);
    tw.Step(0.2f);
    EXPECT_EQ(round->ended, 1);
    EXPECT_FALSE(rig.player->deathCountdownRunning());
}

TEST_F(PlayerTest, CaughtAndKillerDeathsDifferForTheRealPlayerAndABot) {
    BuildWorld();
    hub::Player* bot = scenes::prefabs::BuildHubBot(tw.world(), {3, 0, 3});
    tw.Frames(1);
    bot->SetSeeker(true);
    EXPECT_TRUE(bot->_outline->enabled());
    bot->Caught();
    EXPECT_TRUE(bot->isCaptured);
    EXPECT_FALSE(bot->_outline->enabled());
    // A player put in the area stands on its bottom face. Lifting the point by 0.5 moves it inside
    // the bounds, so rounding at the edge can't fail the check.
    EXPECT_TRUE(registry->spawnRenderer->bounds().Contains(bot->transform()->GetPosition() + Vector3{0, 0.5f, 0}));
    // A captured bot only adds to the count. The real player's capture adds to it too and also
    // ends the round.
    EXPECT_EQ(round->ended, 0);
    EXPECT_EQ(round->caught, 1);

    rig.player->Caught();
    EXPECT_EQ(round->ended, 1);
    EXPECT_EQ(round->caught, 2);

    const Vector3 before = Position();
    // With false the player stays where it is and active; with true the round gets its defeat and
    // the object is switched off.
    rig.player->KillerDeath(false);
    EXPECT_EQ(Position(), before);
    EXPECT_TRUE(rig.root->activeSelf());
    rig.player->KillerDeath(true);
    EXPECT_EQ(round->defeats, 1);
    EXPECT_FALSE(rig.root->activeSelf());
    EXPECT_TRUE(state().isDeath);
}

TEST_F(PlayerTest, DancingStillOnTheGroundGivesAPointASecond) {
    BuildWorld();
    rig.player->SetDanceState(true);
    // Points come at about 1, 2 and 3 s; the extra 0.05 s keeps the third from depending on the
    // exact frame.
    tw.Step(3.05f);
    EXPECT_EQ(std::count(quests->points.begin(), quests->points.end(), hub::QuestionType::DanceTime), 3);
    // Moving stops the points even though the dance state was never switched off, so the count
    // stays at 3.
    Stick(1, 0);
    tw.Step(2);
    EXPECT_EQ(std::count(quests->points.begin(), quests->points.end(), hub::QuestionType::DanceTime), 3);
}

TEST_F(PlayerTest, BackInTheHubTheSpawnComesFirstAndThePortalWins) {
    // A record past the first step, arriving in the hub from a course.
    YG::YG2::saves.playerData.boxDestroy = true;
    // Static, so it reaches the scene opened below; it has to be set before OpenScene.
    foundation::SceneTransitionHandler::previousSceneIndex = 4;
    tw->RegisterScene(2, "Hub", [](World& world) {
        hub_test::HubCharacterFixture::BuildGround(world);
        // The same spawn area as in BuildWorld, far from the portal at (-9, 0, 9). The final
        // position therefore tells which placement came last.
        GameObject* area = world.CreateGameObject("SpawnArea");
        area->transform()->SetPosition({20, 1, -4});
        area->transform()->SetLocalScale({4, 2, 4});
        auto* registry = world.CreateGameObject("PlayersManager")->AddComponent<hub::PlayersManager>();
        registry->spawnRenderer = area->AddComponent<MeshRenderer>();
        GameObject* portal = world.CreateGameObject("Portal");
        portal->transform()->SetPosition({-9, 0, 9});
        foundation::TextCatalog none;
        scenes::prefabs::HubPlayerRig rig = scenes::prefabs::BuildHubRealPlayer(world, none);
        rig.root->AddComponent<foundation::SceneTransitionHandler>()->_portalPoint = portal->transform();
        registry->allPlayers.emplace_back(rig.player);
    });
    ASSERT_TRUE(tw->OpenScene(2));
    tw.Frames(1);
    // The rig is local to the scene's builder, so the player has to be found by name.
    GameObject* player = tw->Find("Player");
    ASSERT_NE(player, nullptr);
    const Vector3 p = player->transform()->GetPosition();
    EXPECT_NEAR(p.x, -9, 0.01f);
    EXPECT_NEAR(p.z, 9, 0.01f);
    // The static value outlives this test, so it's changed back from 4 to keep later tests from
    // seeing an arrival from a course.
    foundation::SceneTransitionHandler::previousSceneIndex = 1;
}
