// The hub's training guide (its line to the training ground until the first step is done, only in
// the hub) and the coin shooter (a 50-coin pickup thrown to where a random downward ray meets the
// ground, every 5 s of game time, the earlier ones staying).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "foundation/pickups/Coin.h"
#include "foundation/pickups/PhysObject.h"
#include "foundation/save/YG2.h"
#include "hub_character/ParabolicMovement.h"
#include "hub_world/training/RaycastShooter.h"
#include "hub_world/training/Training.h"
#include "minigames/killer/Enemy.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;
using YG::YG2;

constexpr int kGroundLayer = 8;

struct Guide {
    hub::Training* training = nullptr;
    engine::LineRenderer* line = nullptr;
};

Guide BuildGuide(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("Guide");
    go->transform()->SetPosition({2, 0, 3});
    Guide g;
    g.line = go->AddComponent<engine::LineRenderer>();
    g.line->SetEnabled(false);
    g.training = go->AddComponent<hub::Training>();
    g.training->targetPoint = {{10, 0, -4}, {-6, 0, 8}};
    g.training->lineRenderer = g.line;
    return g;
}

class TrainingTest : public ::testing::Test {
protected:
    void SetUp() override { YG2::StartUp(tw.world()); }
    // Opens build index `scene` holding the guide.
    Guide Open(int scene) {
        Guide g;
        tw->RegisterScene(scene, "Scene", [&g](engine::World& world) { g = BuildGuide(world); });
        EXPECT_TRUE(tw->OpenScene(scene));
        tw.Frames(1);
        return g;
    }
    testing_support::TestWorld tw;
};

// The step done in the record × the scene: the guide starts only in the hub, for a new player.
TEST_F(TrainingTest, TheGuideStartsOnlyInTheHubAndOnlyBeforeTheFirstStep) {
    struct Case {
        bool boxDestroy;
        int scene;
        bool starts;
    };
    for (const Case c : {Case{false, 2, true}, Case{true, 2, false}, Case{false, 7, false}, Case{true, 7, false}}) {
        SCOPED_TRACE("boxDestroy " + std::to_string(c.boxDestroy) + ", scene " + std::to_string(c.scene));
        YG2::saves.playerData.boxDestroy = c.boxDestroy;
        const int before = tw.log().Count(engine::LogLevel::Info, "Начало обучения: 1");
        Guide g = Open(c.scene);
        EXPECT_EQ(g.training->trainingStart, c.starts);
        EXPECT_EQ(g.line->enabled(), c.starts);
        EXPECT_EQ(g.line->positionCount(), c.starts ? 2 : 0);
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Начало обучения: 1") - before, c.starts ? 1 : 0);
    }
}

TEST_F(TrainingTest, TheLineRunsFromTheGuideToTheTargetHalfAMetreUpAndFollowsTheGuide) {
    Guide g = Open(2);
    EXPECT_EQ(g.line->GetPosition(0), (Vector3{2, 0.5f, 3}));
    EXPECT_EQ(g.line->GetPosition(1), (Vector3{10, 0.5f, -4}));
    g.training->transform()->SetPosition({0, 1, 0});
    g.training->targetId = 1;
    tw.Frames(1);
    EXPECT_EQ(g.line->GetPosition(0), (Vector3{0, 1.5f, 0}));
    EXPECT_EQ(g.line->GetPosition(1), (Vector3{-6, 0.5f, 8}));
    // A target the list lacks leaves the line as it was.
    g.training->targetId = 5;
    tw.Frames(1);
    EXPECT_EQ(g.line->GetPosition(1), (Vector3{-6, 0.5f, 8}));
}

// The training mob's death reaches the guide through the killer mode's seam; the step is kept on
// the device, the line goes and does not come back at the next hub load.
TEST_F(TrainingTest, TheMobsDeathEndsTheStepSavesItAndHidesTheLine) {
    Guide g = Open(2);
    minigames::ITraining* seam = services::FindInScene<minigames::ITraining>(tw.world());
    ASSERT_EQ(seam, g.training);
    seam->CompleteTraining1();
    EXPECT_TRUE(YG2::saves.playerData.boxDestroy);
    EXPECT_FALSE(g.training->trainingStart);
    EXPECT_FALSE(g.line->enabled());
    tw->Quit();
    EXPECT_NE(tw.prefs().GetString("YG2_SavesData").find("\"boxDestroy\": true"), std::string::npos);

    Guide again = Open(2);
    EXPECT_FALSE(again.training->trainingStart);
    EXPECT_FALSE(again.line->enabled());
}

class ShooterTest : public ::testing::Test {
protected:
    void SetUp() override { YG2::StartUp(tw.world()); }
    void Build(bool withGround) {
        tw->BeginBuild();
        tw->CreateGameObject("ParabolicMovement")->AddComponent<hub::ParabolicMovement>();
        if (withGround) {
            engine::GameObject* ground = tw->CreateGameObject("Ground");
            ground->layer = kGroundLayer;
            ground->transform()->SetPosition({0, -0.5f, 0});
            ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        }
        // Something in the way on another layer is never hit.
        engine::GameObject* roof = tw->CreateGameObject("Awning");
        roof->transform()->SetPosition({0, 4, 0});
        roof->AddComponent<engine::BoxCollider>()->SetSize({40, 0.2f, 40});
        engine::GameObject* go = tw->CreateGameObject("Shooter");
        go->transform()->SetPosition({0, 8, 0});
        shooter = go->AddComponent<hub::RaycastShooter>();
        shooter->groundLayer = 1u << kGroundLayer;
        shooter->coinPrefab = [](engine::World& world) {
            engine::GameObject* c = world.CreateGameObject("Coin");
            auto* coin = c->AddComponent<foundation::Coin>();
            coin->physObject = c->AddComponent<foundation::PhysObject>();
            return c;
        };
        tw->EndBuild();
    }
    std::vector<foundation::Coin*> Coins() { return tw->FindObjectsOfType<foundation::Coin>(); }

    testing_support::TestWorld tw;
    hub::RaycastShooter* shooter = nullptr;
};

TEST_F(ShooterTest, AHitThrowsFiftyCoinsFromTheShooterOntoTheGroundAMetreUp) {
    Build(true);
    tw.Frames(1);  // the first shot comes when the shooter starts
    ASSERT_EQ(Coins().size(), 1u);
    foundation::Coin* coin = Coins()[0];
    EXPECT_EQ(coin->amount, 50);
    EXPECT_EQ(coin->valueType, foundation::ValueType::Coin);
    EXPECT_TRUE(coin->physObject->isMoved);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Спавн монеты"), 1);
    tw.Step(2.5f);  // the throw takes 2 s
    const Vector3 at = coin->transform()->GetPosition();
    EXPECT_NEAR(at.y, 1, 1e-3f);
    // Down a ray whose x and z lie within the fall of 8 m.
    EXPECT_LE(std::abs(at.x), 8.01f);
    EXPECT_LE(std::abs(at.z), 8.01f);
    EXPECT_TRUE(coin->physObject->isSet);
}

TEST_F(ShooterTest, AMissLogsAndThrowsNothingButTheShooterGoesOn) {
    Build(false);
    tw.Step(11);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Луч не попал в землю."), 3);  // at 0, 5 and 10 s
}

// Coins keep coming every 5 s of game time while the earlier ones lie unpicked; a paused game
// (time scale 0) shoots no more.
TEST_F(ShooterTest, EveryFiveGameSecondsAnotherCoinJoinsTheUnpickedOnesAndAPauseStopsIt) {
    Build(true);
    tw.Frames(1);
    EXPECT_EQ(Coins().size(), 1u);
    tw.Step(4.9f);
    EXPECT_EQ(Coins().size(), 1u);
    tw.Step(0.2f);
    EXPECT_EQ(Coins().size(), 2u);
    tw.Step(5);
    EXPECT_EQ(Coins().size(), 3u);
    tw->SetTimeScale(0);
    tw.Step(20);
    EXPECT_EQ(Coins().size(), 3u);
    tw->SetTimeScale(1);
    tw.Step(5);
    EXPECT_EQ(Coins().size(), 4u);
}

TEST(ShooterDirectionTest, TheRandomDirectionPointsDownAndIsOfUnitLength) {
    testing_support::TestWorld tw;
    auto* shooter = tw->CreateGameObject("Shooter")->AddComponent<hub::RaycastShooter>();
    for (int i = 0; i < 50; ++i) {
        const Vector3 d = shooter->GetRandomDirection();
        EXPECT_NEAR(engine::math::Magnitude(d), 1, 1e-5f);
        EXPECT_LT(d.y, -0.57f);  // y = -1 before normalising: at most sqrt(3) long
    }
}

}  // namespace
