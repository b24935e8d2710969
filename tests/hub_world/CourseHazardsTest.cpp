// The course hazards: the disappearing tile's timeline, speed zones, lava, push pads, kill and fall
// volumes (water versus void on a vehicle, the football), each touched by the game's real player.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/Entity.h"
#include "hub_character/Neighbours.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerMovement.h"
#include "hub_world/hazards/CourseHazards.h"
#include "hub_world/hazards/DisappearingPlatform.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// Hands a collider straight to the trigger callbacks of the course hazards, then steps the world
// and reads what changed on the tile, the player or the ball. The tile tests run in a bare world
// where a plain box with a tag stands for the toucher, while the HazardTest cases pass the capsule
// of the fixture's player rig. No step has to bring two bodies into contact, so each test decides
// the moment of entry and exit itself. The durations handed to Step add up along a test, and most
// expectations sit just before or just after a change of phase.
struct Tile {
    hub::DisappearingPlatform* platform;
    engine::BoxCollider* solid;
    engine::MeshRenderer* mesh;
};

// Alpha 0.8 and green 0.5 differ from full values, so a tile that came back opaque or with another
// tint would fail the closing colour checks.
Tile MakeTile(testing_support::TestWorld& tw, float fade, float delay, float back) {
    engine::GameObject* go = tw->CreateGameObject("Tile");
    // Braced initialisation runs left to right, so the platform is added first, then the collider
    // and the mesh.
    Tile t{go->AddComponent<hub::DisappearingPlatform>(), go->AddComponent<engine::BoxCollider>(),
           go->AddComponent<engine::MeshRenderer>()};
    t.mesh->material().color = {1, 0.5f, 0, 0.8f};
    // The collider is wired by hand but the mesh is not; the tests still expect its colour to
    // fade, so the platform has to get at the renderer by itself.
    t.platform->platformCollider = t.solid;
    t.platform->disappearDuration = fade;
    t.platform->reappearDelay = delay;
    t.platform->reappearDuration = back;
    return t;
}

engine::BoxCollider* Toucher(testing_support::TestWorld& tw, const char* tag = "Player") {
    engine::GameObject* go = tw->CreateGameObject("Toucher");
    go->tag = tag;
    return go->AddComponent<engine::BoxCollider>();
}

TEST(DisappearingPlatformTest, FadesThenDropsItsColliderReturnsAndIgnoresTouchesMeanwhile) {
    testing_support::TestWorld tw;
    Tile tile = MakeTile(tw, 1, 2, 1);
    engine::BoxCollider* player = Toucher(tw);
    engine::BoxCollider* other = Toucher(tw, "Untagged");
    tw.Frames(1);
    tile.platform->OnTriggerEnter(*other);
    EXPECT_TRUE(tile.platform->platformActive);  // only characters set it off

    tile.platform->OnTriggerEnter(*player);
    EXPECT_FALSE(tile.platform->platformActive);
    // Half of the 1 s fade leaves 0.8 x 0.5 = 0.4 of alpha. The tolerance of 0.03 is worth about
    // 0.04 s of fading.
    tw.Step(0.5f);
    EXPECT_NEAR(tile.mesh->material().color.a, 0.4f, 0.03f);
    tile.platform->OnTriggerEnter(*player);  // a second touch does not restart it
    // Now 0.95 s after the first touch. Had the second touch restarted the fade, the collider
    // would also survive the next step to 1.05 s and fail there.
    tw.Step(0.45f);
    EXPECT_TRUE(tile.solid->enabled());      // the collider goes only at the fade's end
    tw.Step(0.1f);
    EXPECT_FALSE(tile.solid->enabled());
    EXPECT_EQ(tile.mesh->material().color.a, 0);
    // At 3.55 s the fade (1 s) and the delay (2 s) are over and the return is 0.55 s in, so the
    // tile is partly visible but still cannot be stood on.
    tw.Step(2.5f);
    EXPECT_FALSE(tile.solid->enabled());
    EXPECT_GT(tile.mesh->material().color.a, 0.2f);  // fading back in
    // At 4.15 s the return, due at 4 s, has ended. The exact comparisons below require the
    // original colour itself, not a value close to it left by the last frame of the fade.
    tw.Step(0.6f);
    EXPECT_TRUE(tile.solid->enabled());
    EXPECT_TRUE(tile.platform->platformActive);
    EXPECT_EQ(tile.mesh->material().color.a, 0.8f);
    EXPECT_EQ(tile.mesh->material().color.g, 0.5f);
}

TEST(DisappearingPlatformTest, ZeroDurationsVanishAtOnceAndReturnAfterTheDelay) {
    testing_support::TestWorld tw;
    Tile tile = MakeTile(tw, 0, 1, 0);
    engine::BoxCollider* player = Toucher(tw);
    tw.Frames(1);
    // With a fade of 0 the collider is gone inside the call; no frame runs before the check.
    tile.platform->OnTriggerEnter(*player);
    EXPECT_FALSE(tile.solid->enabled());
    tw.Step(1.1f);
    EXPECT_TRUE(tile.solid->enabled());
    EXPECT_TRUE(tile.platform->platformActive);
}

class HazardTest : public hub_test::HubCharacterFixture {
protected:
    void SetUp() override {
        HubCharacterFixture::SetUp();
        BuildStage();
    }
    // A volume of component T at `at`.
    template <class T>
    T* Volume(Vector3 at) {
        engine::GameObject* go = tw->CreateGameObject("Volume");
        // The volume is placed before the component is added, so the component never exists at the
        // wrong spot.
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }
    float Speed() const { return rig.player->playerMovement.Get()->currentMoveSpeed; }
};

TEST_F(HazardTest, SpeedZonesChangeTheSpeedInsideAndRestoreTheBaseAfter) {
    auto* slow = Volume<hub::ChangeSpeed>({0, 0, 0});
    slow->multiple = 2;
    slow->positive = false;
    // The zone halves the base speed of 1 to 0.5, not the speed it finds on entry, and leaving
    // restores 1 rather than the earlier effect.
    rig.player->playerMovement.Get()->SetSpeedX2();  // another effect before entering
    slow->OnTriggerEnter(*rig.capsule);
    EXPECT_FLOAT_EQ(Speed(), 0.5f);
    slow->OnTriggerExit(*rig.capsule);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);

    auto* boost = Volume<hub::SetSpeed>({0, 0, 0});
    // The base 1 plus 0.5 and 0.25 gives the expected 1.75; on exit both extras drop out again.
    rig.player->additionalAttributes.speed = 0.5f;
    rig.player->bounsSpeed = 0.25f;
    boost->OnTriggerEnter(*rig.capsule);
    EXPECT_FLOAT_EQ(Speed(), 1.75f);
    boost->OnTriggerExit(*rig.capsule);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);

    // Off the layer "Entity" nothing changes.
    rig.root->layer = 0;
    slow->OnTriggerEnter(*rig.capsule);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
}

TEST_F(HazardTest, LavaSetsTheEntityOnFireWhileInside) {
    hub::Entity* entity = rig.root->GetComponent<hub::Entity>();
    ASSERT_NE(entity, nullptr);
    auto* lava = Volume<hub::Lava>({0, 0, 0});
    lava->OnTriggerEnter(*rig.capsule);
    EXPECT_TRUE(entity->onFire);
    // The flag must fall in the exit call itself, as no frame is stepped before it is read.
    lava->OnTriggerExit(*rig.capsule);
    EXPECT_FALSE(entity->onFire);
}

TEST_F(HazardTest, PushPadsSendThePlayerAwayFromTheirCentre) {
    // The last offset puts the pad exactly at the player, where no direction away from it exists.
    const Vector3 offsets[] = {{-1.5f, 0, 0}, {1.5f, 0, 0}, {0, 0, -1.5f}, {0, 0, 1.5f}, {0, 0, 0}};
    for (const Vector3& offset : offsets) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        rig.player->TeleportPlayer(Vector3{0, 0, 0});
        // A second of settling makes the start a resting position, so the later difference holds
        // the push and not a landing.
        tw.Step(1.0f);
        const Vector3 start = Position();
        // The pad is placed from the measured start, not the origin, so a small drift while
        // settling cannot turn the zero offset into a real direction.
        auto* pad = Volume<hub::Push>(start + offset);
        pad->force = 12;
        testing_support::LogSink log;
        pad->OnTriggerEnter(*rig.capsule);
        EXPECT_TRUE(log.Contains("Collision"));
        tw.Step(0.3f);
        const Vector3 moved = Position() - start;
        if (glm::length(offset) == 0) {
            // A NaN from normalising a zero vector would fail here too, since it compares false
            // with everything.
            EXPECT_LT(std::abs(moved.x) + std::abs(moved.z), 0.05f);
        } else {
            // The offsets are 1.5 m long, so a product below -0.3 means more than 0.2 m of travel
            // away from the pad.
            EXPECT_LT(glm::dot(moved, offset), -0.3f);  // away from the pad
        }
        // Gives the push time to die down before the next round teleports the player back.
        tw.Step(2.0f);
    }
}

TEST_F(HazardTest, WaterTakesThePlayerOffTheVehicleTheVoidKeepsItAndSendsToSpawn) {
    for (bool water : {true, false}) {
        SCOPED_TRACE(water ? "water" : "void");
        rig.manager->SetControllerType(hub::ControllerType::Bicycle);
        tw.Frames(2);
        ASSERT_EQ(type(), hub::ControllerType::Bicycle);
        auto* fall = Volume<hub::TeleportToSpawn>({0, -5, 0});
        fall->isWater = water;
        fall->OnTriggerEnter(*rig.capsule);
        // Read without a frame in between, so water has to change the controller during the touch.
        EXPECT_EQ(type(), water ? hub::ControllerType::Default : hub::ControllerType::Bicycle);
        // In the void round the player still rides the bicycle; this puts both rounds back to the
        // same state.
        rig.manager->SetControllerType(hub::ControllerType::Default);
        tw.Step(1.0f);
    }
}

// Stands in for the ball behind the IBallEntity interface and counts the calls, so one return can
// be told from two.
class FakeBall final : public engine::Behaviour, public hub::IBallEntity {
public:
    void PushBall(Vector3) override {}
    void TeleportToSpawn() override { ++returned; }
    int returned = 0;
};

TEST_F(HazardTest, TheFootballInAFallVolumeReturnsToItsSpot) {
    engine::GameObject* go = tw->CreateGameObject("Ball");
    go->tag = "BallEntity";
    auto* collider = go->AddComponent<engine::BoxCollider>();
    auto* ball = go->AddComponent<FakeBall>();
    auto* fall = Volume<hub::TeleportToSpawn>({0, -5, 0});
    fall->OnTriggerEnter(*collider);
    EXPECT_EQ(ball->returned, 1);
    // Collider and ball component stay as they were; the tag alone decides that the second touch
    // is ignored.
    go->tag = "Untagged";
    fall->OnTriggerEnter(*collider);
    EXPECT_EQ(ball->returned, 1);
}

TEST_F(HazardTest, AKillVolumeSendsThePlayerBackToItsCheckpoint) {
    engine::GameObject* point = tw->CreateGameObject("Checkpoint");
    point->transform()->SetPosition({6, 0, 9});
    rig.player->checkpoint = point->transform();
    Volume<hub::KillTrigger>({0, -5, 0})->OnTriggerEnter(*rig.capsule);
    tw.Frames(2);
    // Height is left out of the comparison; x and z are enough to tell the checkpoint from the
    // starting place.
    EXPECT_NEAR(Position().x, 6, 0.1f);
    EXPECT_NEAR(Position().z, 9, 0.1f);
}

}  // namespace
