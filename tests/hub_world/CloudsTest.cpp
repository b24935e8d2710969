// The hub's clouds: forty made in the start box with speeds in [5, 10], drifting towards -x, and a
// cloud past the far line moved into the respawn box with a new speed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "hub_world/clouds/Cloud.h"
#include "hub_world/clouds/CloudSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// Serves as the cloud template: the system gets this function and not an object, and calls it to
// make clouds. The mesh renderer is there because a cloud reports an error without one.
engine::GameObject* CloudShape(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("CloudShape");
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<hub::Cloud>();
    return go;
}

TEST(CloudsTest, FortyCloudsDriftTowardsMinusXAndRespawnPastTheLine) {
    testing_support::TestWorld tw;
    engine::GameObject* system = tw->CreateGameObject("CloudSystem");
    system->transform()->SetPosition({300, 60, 0});
    system->transform()->SetLocalScale({100, 20, 400});  // the respawn box: x 250 to 350
    // Both boxes have their renderers switched off; they serve as volumes to place clouds in, read
    // through their bounds.
    system->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    engine::GameObject* start = tw->CreateGameObject("StartBox");
    start->transform()->SetPosition({0, 60, 0});
    start->transform()->SetLocalScale({600, 20, 400});
    auto* startMesh = start->AddComponent<engine::MeshRenderer>();
    startMesh->SetEnabled(false);
    auto* clouds = system->AddComponent<hub::CloudSystem>();
    clouds->_startBounds = startMesh;
    clouds->_clouds = {CloudShape};
    // The boxes and the template are assigned before this first frame, in which the system makes
    // its clouds.
    tw.Frames(1);

    ASSERT_EQ(clouds->clouds().size(), 40u);
    const engine::Bounds startBox = startMesh->bounds();
    std::vector<Vector3> before;
    for (const auto& ref : clouds->clouds()) {
        const hub::Cloud* cloud = ref.Get();
        ASSERT_NE(cloud, nullptr);
        EXPECT_TRUE(startBox.Contains(cloud->transform()->GetPosition()));
        EXPECT_GE(cloud->moveSpeed, 5);
        EXPECT_LE(cloud->moveSpeed, 10);
        before.push_back(cloud->transform()->GetPosition());
    }
    tw.Frames(1);
    for (size_t i = 0; i < before.size(); ++i) {
        const hub::Cloud* cloud = clouds->clouds()[i].Get();
        const Vector3 moved = cloud->transform()->GetPosition() - before[i];
        // One frame is 1/60 s, so speeds of 5 to 10 give a shift of about 0.08 to 0.17 m. That is
        // far too little to take a cloud from the start box, which ends at x -300, to the respawn
        // line.
        EXPECT_NEAR(moved.x, -cloud->moveSpeed / 60.0f, 1e-3f);
        EXPECT_NEAR(moved.z, 0, 1e-4f);
    }

    hub::Cloud* first = clouds->clouds()[0].Get();
    first->transform()->SetPosition({-349.9f, 60, 0});
    // Speed 0 holds the cloud just short of the line for a frame, so being close to it is not
    // enough to respawn.
    first->moveSpeed = 0;
    tw.Frames(1);
    EXPECT_NEAR(first->transform()->GetPosition().x, -349.9f, 1e-3f);  // short of the line: stays
    // At 12 the cloud moves 0.2 m in a frame, from -349.9 to -350.1, and so crosses the line. The
    // value also lies outside 5 to 10, so a speed back in that range must have been newly drawn.
    first->moveSpeed = 12;
    tw.Frames(1);
    const Vector3 p = first->transform()->GetPosition();
    EXPECT_GE(p.x, 250);
    EXPECT_LE(p.x, 350);
    EXPECT_GE(first->moveSpeed, 5);
    EXPECT_LE(first->moveSpeed, 10);
}

TEST(CloudsTest, ACloudWithoutAMeshIsReported) {
    testing_support::TestWorld tw;
    tw->CreateGameObject("Bare")->AddComponent<hub::Cloud>();
    tw.Frames(1);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "has no mesh renderer"));
}

}  // namespace
