/*
 * Follows the mesh through scene changes: baked when a scene is built, dropped when it is
 * unloaded, and handed to agents that live on. SetUp installs a collector that picks the build
 * sources by the active scene's index, so the scenes need no colliders, and registers three scenes
 * whose builders set the agent radius or spawn the agent. The tests then open or load scenes in
 * turn and check the mesh and the agent after each change.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "tests/engine/navigation/NavTestScenes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace nav_test;

namespace {

class NavMeshSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene 0: a floor, its agent radius set by the scene; scene 1: the room with the wall;
        // scene 2: nothing to walk on.
        tw->GetSystem<NavMeshSystem>().SetSourceCollector(
            [](World& w, const NavMeshBuildSettings&, std::vector<NavMeshBuildSource>& out) {
                // Scene 2 matches neither line, so its list stays empty and no mesh results.
                if (w.activeSceneIndex() == 0) out.push_back(Floor(10, 10));
                if (w.activeSceneIndex() == 1) out = RoomWithWall();
            });
        tw->RegisterScene(0, "Floor", [this](World& w) {
            w.GetSystem<NavMeshSystem>().settings().agentRadius = 1.0f;
            sceneAgent = SpawnAgent(w, {1, 0.5f, 1}, "SceneAgent");
        });
        tw->RegisterScene(1, "Room", [](World& w) { w.GetSystem<NavMeshSystem>().settings().agentRadius = 0.5f; });
        tw->RegisterScene(2, "Empty", [](World&) {});
    }

    NavMeshSystem& nav() { return tw->GetSystem<NavMeshSystem>(); }
    testing_support::TestWorld tw;
    // Filled by scene 0's builder, so it is null until that scene has been built. The agent goes
    // away with the scene unless it is kept with DontDestroyOnLoad.
    NavMeshAgent* sceneAgent = nullptr;
};

}  // namespace

TEST_F(NavMeshSystemTest, SceneIsBakedWithItsSettingsWhenBuiltAndDroppedWhenUnloaded) {
    ASSERT_TRUE(tw->OpenScene(0));
    ASSERT_TRUE(nav().hasNavMesh());
    ASSERT_TRUE(sceneAgent->isOnNavMesh());
    // The agent was spawned at y = 0.5, so this shows that it was set down on the mesh.
    EXPECT_NEAR(sceneAgent->transform()->GetPosition().y, 0, 0.15f);
    // The floor's edge lies the scene's agent radius (1 m) inside.
    NavMeshHit hit;
    ASSERT_TRUE(nav().SamplePosition({-8, 0, 0}, 5, hit));
    EXPECT_NEAR(hit.position.x, -4.0f, 0.25f);

    ASSERT_TRUE(tw->OpenScene(2));
    EXPECT_FALSE(nav().hasNavMesh());
    EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 5, hit));
    ASSERT_TRUE(tw->OpenScene(1));
    EXPECT_TRUE(nav().hasNavMesh());
    NavMeshPath path;
    EXPECT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, path));
}

TEST_F(NavMeshSystemTest, AgentKeptAcrossLoadsIsPlacedOnTheNextScenesMesh) {
    ASSERT_TRUE(tw->OpenScene(0));
    tw->DontDestroyOnLoad(sceneAgent->gameObject());
    ASSERT_TRUE(sceneAgent->SetDestination({3, 0, 3}));
    tw.Frames(1);

    ASSERT_TRUE(tw->OpenScene(2));
    EXPECT_FALSE(sceneAgent->isOnNavMesh());
    EXPECT_FALSE(sceneAgent->hasPath());
    // Frames without a mesh must leave the kept agent unharmed.
    tw.Frames(5);

    // Moved before the load, because the agent is placed on the new mesh from where it stands at
    // that moment.
    sceneAgent->transform()->SetPosition({0, 0, -5});
    ASSERT_TRUE(tw->OpenScene(1));
    ASSERT_TRUE(sceneAgent->isOnNavMesh());
    ASSERT_TRUE(sceneAgent->SetDestination({0, 0, 5}));
    tw.Step(8.0f);
    EXPECT_FALSE(sceneAgent->hasPath());
    EXPECT_LT(FlatDistance(sceneAgent->transform()->GetPosition(), {0, 0, 5}), 0.1f);
}

TEST_F(NavMeshSystemTest, SceneLoadedFromAFrameIsBakedBeforeItsAgentsMove) {
    ASSERT_TRUE(tw->OpenScene(2));
    tw->LoadScene(0);
    // LoadScene only requests the change; the frame carries it out, whereas OpenScene is done when
    // it returns.
    tw.Frames(1);
    ASSERT_EQ(tw->activeSceneIndex(), 0);
    EXPECT_TRUE(nav().hasNavMesh());
    ASSERT_TRUE(sceneAgent->isOnNavMesh());
    ASSERT_TRUE(sceneAgent->SetDestination({-3, 0, -3}));
    tw.Step(3.0f);
    EXPECT_LT(FlatDistance(sceneAgent->transform()->GetPosition(), {-3, 0, -3}), 0.1f);
}
