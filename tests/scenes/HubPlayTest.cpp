// The hub's pastimes as the scene builds them: the kick button on the pitch sending the ball away
// from the player and a goal sending it back, the bot dancing on the dance floor, the chatter
// buttons by a wandering bot, and, for a new record, the training guide's line and the coin
// shooter's first coin, the crates gone (a new record owns the bicycle).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "foundation/pickups/Coin.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerState.h"
#include "hub_character/bots/NPC.h"
#include "hub_world/chatter/BotInteractionManager.h"
#include "hub_world/decor/BananaCheck.h"
#include "hub_world/play/BallEntity.h"
#include "hub_world/training/Training.h"
#include "scenes/GameScenes.h"
#include "scenes/HubWorldLayout.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

class HubPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(2));
        tw.Step(1);
        player = tw->Find("Player")->GetComponent<hub::Player>();
    }
    engine::GameObject* Control(const char* name) {
        for (engine::Button* b : tw.world().FindObjectsOfType<engine::Button>(true))
            if (b->gameObject()->name == name) return b->gameObject();
        return nullptr;
    }
    void Teleport(Vector3 at) {
        player->TeleportPlayer(at);
        tw.Frames(5);
    }

    testing_support::TestWorld tw;
    hub::Player* player = nullptr;
};

TEST_F(HubPlayTest, OnThePitchTheKickButtonSendsTheBallAwayAndAGoalBringsItBack) {
    hub::BallEntity* ball = tw->FindObjectOfType<hub::BallEntity>();
    ASSERT_NE(ball, nullptr);
    engine::GameObject* kick = Control("FootballButton");
    ASSERT_NE(kick, nullptr);
    EXPECT_FALSE(kick->activeInHierarchy());
    const Vector3 spot = ball->transform()->GetPosition();
    Teleport(spot + Vector3{0, 0, -1.5f});
    ASSERT_TRUE(kick->activeInHierarchy());
    ASSERT_TRUE(kick->GetComponent<engine::Button>()->Press());
    tw.Step(0.5f);
    const Vector3 moved = ball->transform()->GetPosition() - spot;
    EXPECT_GT(moved.z, 2);  // away from the player, who stood south of it
    Teleport({0, 0, 0});
    EXPECT_FALSE(kick->activeInHierarchy());

    ball->transform()->SetPosition(scenes::kHubPitchCentre + Vector3{0, 1, scenes::kHubPitchSize.z * 0.5f + 1.2f});
    tw.Frames(3);
    EXPECT_NEAR(engine::math::Distance(ball->transform()->GetPosition(), spot), 0, 0.1f);
}

TEST_F(HubPlayTest, ABotDancesOnTheDanceFloorAndTheChatterShowsByAWanderingBot) {
    int dancers = 0;
    for (hub::Player* p : tw->FindObjectsOfType<hub::Player>())
        if (!p->thisRealPlayer && p->playerState->isDancing) ++dancers;
    EXPECT_EQ(dancers, 1);

    engine::GameObject* fun = Control("ChatFun");
    ASSERT_NE(fun, nullptr);
    EXPECT_FALSE(fun->activeInHierarchy());
    hub::NPC* bot = tw->FindObjectOfType<hub::NPC>();
    ASSERT_NE(bot, nullptr);
    Teleport(bot->transform()->GetPosition() + Vector3{1.5f, 0, 0});
    EXPECT_TRUE(fun->activeInHierarchy());
    ASSERT_TRUE(fun->GetComponent<engine::Button>()->Press());
    // The chatter talks to the first bot it finds in reach: another wanderer may have come as near.
    const auto* chatter = player->gameObject()->GetComponent<hub::BotInteractionManager>();
    ASSERT_NE(chatter, nullptr);
    ASSERT_NE(chatter->currentNPC.Get(), nullptr);
    EXPECT_TRUE(chatter->currentNPC.Get()->isMethodCooldown);
}

TEST_F(HubPlayTest, ANewPlayerSeesTheTrainingLineAndTheShootersCoinAndNoCrates) {
    const hub::Training* guide = hub::Training::instance.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->trainingStart);
    ASSERT_NE(guide->lineRenderer.Get(), nullptr);
    EXPECT_TRUE(guide->lineRenderer->enabled());
    EXPECT_EQ(guide->lineRenderer->GetPosition(1), (scenes::kHubTrainingTarget + Vector3{0, 0.5f, 0}));
    std::vector<foundation::Coin*> coins = tw->FindObjectsOfType<foundation::Coin>();
    EXPECT_EQ(coins.size(), 1u);
    for (const hub::BananaCheck* crates : tw->FindObjectsOfType<hub::BananaCheck>(true))
        EXPECT_FALSE(crates->gameObject()->activeSelf());
}

}  // namespace
