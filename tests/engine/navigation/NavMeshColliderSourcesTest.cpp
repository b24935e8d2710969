/*
 * Checks which colliders a scene feeds into its navigation mesh when it is opened. The first test
 * is a table: the scene's builder callback lays a large ground box and puts one candidate per row
 * on its own spot, and once OpenScene has built and baked the scene, sampling those spots tells a
 * hole from plain ground. The second test leaves the navigation system uncreated until an agent
 * appears, then sends that agent around a crate. Both register the scene before opening it and
 * query the mesh afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/navigation/NavTestScenes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace nav_test;

namespace {

constexpr int kDecorLayer = 8;  // left out of the walkable layers below

GameObject* Ground(World& w) {
    GameObject* go = w.CreateGameObject("Ground");
    // Lowered by half of the 0.5 m thickness, so the top face lies at y = 0, the height at which
    // the spots are sampled.
    go->transform()->SetPosition({0, -0.25f, 0});
    go->AddComponent<BoxCollider>()->SetSize({40, 0.5f, 40});
    return go;
}

GameObject* Crate(World& w, const Vector3& at) {
    GameObject* go = w.CreateGameObject("Crate");
    go->transform()->SetPosition(at + Vector3(0, 0.75f, 0));
    go->AddComponent<BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    return go;
}

struct Row {
    const char* what;
    std::function<void(World&, const Vector3&)> make;  // puts the thing on the floor at the point
    bool baked;
};

}  // namespace

TEST(NavMeshColliderSourcesTest, SceneBakesOnlyItsStaticSolidCollidersOnWalkableLayers) {
    const Row rows[] = {
        {"static box", [](World& w, const Vector3& p) { Crate(w, p); }, true},
        {"sphere",
         [](World& w, const Vector3& p) {
             GameObject* go = w.CreateGameObject("Ball");
             go->transform()->SetPosition(p + Vector3(0, 0.5f, 0));
             go->AddComponent<SphereCollider>()->SetRadius(0.8f);
         },
         true},
        {"upright capsule",
         [](World& w, const Vector3& p) {
             GameObject* go = w.CreateGameObject("Pillar");
             go->transform()->SetPosition(p + Vector3(0, 1, 0));
             go->AddComponent<CapsuleCollider>()->SetRadius(0.6f);
         },
         true},
        {"lying capsule",
         [](World& w, const Vector3& p) {
             GameObject* go = w.CreateGameObject("Log");
             go->transform()->SetPosition(p + Vector3(0, 0.4f, 0));
             auto* c = go->AddComponent<CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(3.0f);
             c->SetDirection(0);
         },
         true},
        {"trigger", [](World& w, const Vector3& p) { Crate(w, p)->GetComponent<BoxCollider>()->SetIsTrigger(true); },
         false},
        {"dynamic body", [](World& w, const Vector3& p) { Crate(w, p)->AddComponent<Rigidbody>(); }, false},
        {"kinematic body",
         [](World& w, const Vector3& p) { Crate(w, p)->AddComponent<Rigidbody>()->SetIsKinematic(true); }, false},
        {"child of a body",
         [](World& w, const Vector3& p) {
             GameObject* cart = w.CreateGameObject("Cart");
             // The body is on the parent and the crate has none of its own, so this row passes
             // only if bodies further up the hierarchy count too.
             cart->AddComponent<Rigidbody>();
             Crate(w, p)->transform()->SetParent(cart->transform());
         },
         false},
        {"disabled collider", [](World& w, const Vector3& p) { Crate(w, p)->GetComponent<BoxCollider>()->SetEnabled(false); },
         false},
        {"inactive object", [](World& w, const Vector3& p) { Crate(w, p)->SetActive(false); }, false},
        {"decor layer", [](World& w, const Vector3& p) { Crate(w, p)->layer = kDecorLayer; }, false},
        {"character controller",
         [](World& w, const Vector3& p) {
             GameObject* go = w.CreateGameObject("Walker");
             go->transform()->SetPosition(p + Vector3(0, 1, 0));
             go->AddComponent<CharacterController>();
         },
         false},
    };
    // Seven columns 5 m apart in two rows keep neighbouring holes from touching. Row 0 lands at
    // (-15, 0, -8) and row 11 at (-15 + 5 * 4, 0, 8) = (5, 0, 8), all well inside the 40 m ground.
    auto spot = [](size_t i) { return Vector3(-15.0f + 5.0f * float(i % 7), 0, i < 7 ? -8.0f : 8.0f); };

    testing_support::TestWorld tw;
    tw->RegisterScene(0, "Yard", [&](World& w) {
        // Clears just the decor bit and leaves the other layers walkable. It is set inside the
        // builder because the bake that follows it reads the settings.
        w.GetSystem<NavMeshSystem>().settings().walkableLayerMask = ~(1u << kDecorLayer);
        Ground(w);
        for (size_t i = 0; i < std::size(rows); ++i) rows[i].make(w, spot(i));
    });
    ASSERT_TRUE(tw->OpenScene(0));
    NavMeshSystem& nav = tw->GetSystem<NavMeshSystem>();
    ASSERT_TRUE(nav.hasNavMesh());
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        // A baked volume leaves a hole in the ground where it stands.
        NavMeshHit hit;
        // The 0.3 m reach is shorter than the half-width of the baked shapes, so a sample at the
        // centre of a hole cannot reach the ground around it. Where the collider was ignored, the
        // ground runs on underneath and is found.
        EXPECT_EQ(nav.SamplePosition(spot(i), 0.3f, hit), !rows[i].baked);
    }
}

TEST(NavMeshColliderSourcesTest, FirstAgentOfAFreshWorldBakesTheSceneItStandsIn) {
    testing_support::TestWorld tw;
    NavMeshAgent* agent = nullptr;
    tw->RegisterScene(0, "Yard", [&](World& w) {
        Ground(w);
        Crate(w, {0, 0, 0});
        // The builder assigns the pointer, so it stays null until OpenScene has run.
        agent = SpawnAgent(w, {0, 0, -5});
    });
    // FindSystem looks without creating, unlike GetSystem. Calling GetSystem here would defeat the
    // test, because the agent has to be what brings the system in.
    ASSERT_EQ(tw->FindSystem<NavMeshSystem>(), nullptr);
    ASSERT_TRUE(tw->OpenScene(0));
    ASSERT_NE(tw->FindSystem<NavMeshSystem>(), nullptr);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    tw.Step(6.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(FlatDistance(agent->transform()->GetPosition(), {0, 0, 5}), 0.1f);
    NavMeshPath path;
    ASSERT_TRUE(tw->GetSystem<NavMeshSystem>().CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    // A straight path has two corners, its start and its end, so a third one proves the crate was
    // baked.
    EXPECT_GT(path.corners.size(), 2u);  // around the crate
}
