/*
 * Checks two sides of a bot's NPC component: the emotes, with their cooldowns and the effect they
 * show, and the wandering over a baked navigation mesh. Build must run first, as it bakes the mesh
 * and fills the pointers. Emotes that are refused leave no log line, so the tests count log
 * messages to tell which calls went through.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/render/MeshRenderer.h"
#include "hub_character/Player.h"
#include "hub_character/bots/NPC.h"
#include "scenes/prefabs/HubPlayer.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/LogSink.h"

using namespace engine;
using testing_support::LogSink;

namespace {

// A wandering bot on a 40 m floor, with an effect point over it.
class NpcTest : public hub_test::HubCharacterFixture {
protected:
    void Build(float radius = 10) {
        // Baked before the agent is added, so that the agent has a surface to stand on. The box is
        // 0.5 high and centred at -0.25, which puts its top at y = 0.
        ASSERT_TRUE(tw->GetSystem<NavMeshSystem>().Bake({NavMeshBuildSource::Box({0, -0.25f, 0}, {40, 0.5f, 40})}));
        hub::Player* bot = scenes::prefabs::BuildHubBot(tw.world(), {0, 0, 0});
        tw->BeginBuild();
        agent = bot->gameObject()->AddComponent<NavMeshAgent>();
        point = tw->CreateGameObject("Point", bot->transform())->transform();
        npc = bot->gameObject()->AddComponent<hub::NPC>();
        npc->radius = radius;
        npc->_point = point;
        // Supplies the effect object; its name is what the effect test looks for under the point.
        npc->_love = [](World& w) { return w.CreateGameObject("Love"); };
        tw->EndBuild();
        tw.Frames(1);
    }
    int Logged(const LogSink& log, const char* what) const { return log.Count(LogLevel::Info, what); }

    NavMeshAgent* agent = nullptr;
    Transform* point = nullptr;
    hub::NPC* npc = nullptr;
};

TEST_F(NpcTest, EmotesAreGatedByTheCooldownTheFollowAndTheAggressivePeriod) {
    Build();
    LogSink log;
    npc->Friendly();
    EXPECT_TRUE(npc->isFollowingPlayer);
    npc->Fun();  // within the 5 s
    EXPECT_EQ(Logged(log, "Fun method called"), 0);
    tw.Step(5.1f);
    // At 5.1 s the cooldown is over but the follow still runs, so this call is refused. It doesn't
    // start a new cooldown either, since Fun goes through right after it.
    npc->Friendly();  // still following
    EXPECT_EQ(Logged(log, "Friendly method called"), 1);
    npc->Fun();
    EXPECT_EQ(Logged(log, "Fun method called"), 1);
    EXPECT_TRUE(npc->isFollowingPlayer);
    tw.Step(5.1f);
    npc->Aggressive();  // ends the follow at once
    EXPECT_FALSE(npc->isFollowingPlayer);
    EXPECT_TRUE(npc->isAggressiveCooldown);
    // 10 s is longer than the 5 s cooldown, so what refuses the three calls below is the
    // aggressive period.
    tw.Step(10);
    npc->Fun();
    npc->Friendly();
    npc->Aggressive();
    EXPECT_EQ(Logged(log, "Fun method called"), 1);
    EXPECT_EQ(Logged(log, "Aggressive method called"), 1);
    // 10 + 51 = 61 s after the Aggressive call, the period must be over.
    tw.Step(51);
    EXPECT_FALSE(npc->isAggressiveCooldown);
    EXPECT_EQ(Logged(log, "Aggressive cooldown ended"), 1);
    npc->Friendly();
    EXPECT_EQ(Logged(log, "Friendly method called"), 2);
    // A follow lasts 15 s when nothing cuts it short.
    tw.Step(15.1f);
    EXPECT_FALSE(npc->isFollowingPlayer);
    EXPECT_EQ(Logged(log, "Following player ended"), 1);  // the first follow was cut short, silently
}

TEST_F(NpcTest, TheEffectHangsUnderThePointForOneAndAHalfSeconds) {
    Build();
    npc->Friendly();
    tw.Frames(1);
    ASSERT_EQ(point->childCount(), 1);
    EXPECT_EQ(point->GetChild(0)->gameObject()->name, "Love");
    tw.Step(1.6f);
    EXPECT_EQ(point->childCount(), 0);
}

TEST_F(NpcTest, EveryWanderWaitLiesBetweenHalfAndAllOfTheInterval) {
    Build();
    EXPECT_FLOAT_EQ(npc->defaultMoveInterval, 3);
    std::vector<float> waits{npc->moveInterval};
    float last = npc->moveInterval;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        tw.Frames(1);
        // A timer at zero marks the frame in which a new wait begins. A wait equal to the one
        // before would be missed, which only makes the list shorter.
        if (npc->timer == 0 && npc->moveInterval != last) waits.push_back(last = npc->moveInterval);
    }
    // With waits of 3 s at the longest, 30 s hold about ten of them; eight leaves some slack.
    ASSERT_GE(waits.size(), 8u);
    for (float w : waits) {
        EXPECT_GE(w, 1.5f);
        EXPECT_LE(w, 3.0f);
    }
    EXPECT_TRUE(agent->hasPath() || agent->pathPending() || agent->remainingDistance() < 1);
}

TEST_F(NpcTest, AWanderPointWithNoMeshInReachIsWarnedAndTheTripKept) {
    Build(0.5f);
    tw->BeginBuild();
    GameObject* far = tw->CreateGameObject("FarArea");
    far->transform()->SetPosition({500, 0, 500});
    // The wander point is now picked around x = z = 500, while the mesh ends 20 m from the origin,
    // so a radius of 0.5 can't reach it.
    npc->sphereRenderer = far->AddComponent<MeshRenderer>();
    tw->EndBuild();
    const Vector3 before = agent->destination();
    LogSink log;
    npc->MoveToRandomPoint();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMesh"));
    EXPECT_EQ(agent->destination(), before);
}

}  // namespace
