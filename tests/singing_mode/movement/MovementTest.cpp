/*
 * Checks the player's controls, from pointer events to directions, camera positions and distances
 * walked. The first tests feed hand-made pointer events to the joystick and the camera drag zone.
 * The walkway fixture then joins the joystick, the player rig, the physics and a conveyor, so that
 * belt speed and walking speed add up in the player's z position.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "scenes/SingingPrefabs.h"
#include "singing_mode/movement/CameraDragZone.h"
#include "singing_mode/movement/JoystickInput.h"
#include "singing_mode/movement/MovementHandler.h"
#include "singing_mode/movement/PlayerConveyor.h"
#include "singing_mode/relay/TriggerValidator.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

engine::PointerEventData At(engine::Vector2 position) {
    engine::PointerEventData e;
    e.position = position;
    return e;
}

class MovementTest : public SingingFixture {};

// The tilt is the offset from the touch point divided by 50 and held to length 1. From (200, 200),
// a drag to x 300 is 100 / 50, cut to 1; x 230 gives 30 / 50 = 0.6; y 160 gives -40 / 50 = -0.8.
TEST_F(MovementTest, TheStickCentresUnderTheFingerAndReachesFullTiltFiftyUnitsOut) {
    auto* stick = tw->CreateGameObject("Stick")->AddComponent<JoystickInput>();
    auto down = At({200, 200});
    stick->OnPointerDown(down);
    struct Row {
        engine::Vector2 to, direction;
    } rows[] = {{{300, 200}, {1, 0}}, {{230, 200}, {0.6f, 0}}, {{200, 160}, {0, -0.8f}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.to.x);
        auto drag = At(r.to);
        stick->OnDrag(drag);
        EXPECT_NEAR(stick->GetMovementDirection().x, r.direction.x, 1e-5);
        EXPECT_NEAR(stick->GetMovementDirection().y, r.direction.y, 1e-5);
    }
    stick->OnPointerUp(down);
    EXPECT_EQ(stick->GetMovementDirection(), (engine::Vector2{0, 0}));
}

TEST_F(MovementTest, DraggingTheCameraAreaAHundredUnitsTurnsTheViewFiftyDegrees) {
    tw->BeginBuild();
    engine::GameObject* target = tw->CreateGameObject("Player");
    engine::GameObject* cam = tw->CreateGameObject("Camera");
    auto* zone = tw->CreateGameObject("Drag")->AddComponent<CameraDragZone>();
    zone->_player = target->transform();
    zone->_camera = cam->transform();
    tw->EndBuild();
    auto down = At({600, 300});
    zone->OnPointerDown(down);
    // The 100 units across turn the view at half a degree per unit. The 40 units upward leave the
    // camera's height offset at 2.
    auto drag = At({700, 340});
    zone->OnDrag(drag);
    zone->OnPointerUp(drag);
    EXPECT_FLOAT_EQ(zone->yawDegrees(), 50);
    // The camera is placed during the frame, so one must run before its position is read. At 50
    // degrees the expected x offset is -5 * sin(50°), about -3.83.
    tw.Frames(1);
    engine::Vector3 offset = cam->transform()->GetPosition() - target->transform()->GetPosition();
    EXPECT_NEAR(offset.y, 2, 1e-4);
    EXPECT_NEAR(offset.x, -5 * std::sin(glm::radians(50.0f)), 1e-3);
}

class WalkwayTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        tw->BeginBuild();
        engine::GameObject* ground = tw->CreateGameObject("Ground");
        // A box one unit high centred at -0.5 has its top at y = 0, the height at which the player
        // is placed.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        engine::GameObject* belt = tw->CreateGameObject("Walkway");
        belt->layer = SingingLayers::kProp;
        auto* trigger = belt->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        // With its centre at y = 1 the trigger spans heights 0 to 2. It reaches from z -30 to 30,
        // so the few metres moved in the test never carry the player off the belt.
        trigger->SetSize({4, 2, 60});
        trigger->SetCenter({0, 1, 0});
        conveyor = belt->AddComponent<PlayerConveyor>();
        belt->AddComponent<TriggerValidator>()->validLayers = 1u << SingingLayers::kPlayer;
        stick = tw->CreateGameObject("Stick")->AddComponent<JoystickInput>();
        tw->EndBuild();
        // The half second after this gives physics time to report the player inside the trigger;
        // the test relies on the conveyor already holding it.
        player = scenes::BuildSingingPlayer(tw.world(), {0, 0, 0});
        tw.Step(0.5f);
    }
    float Z() const { return player.root->transform()->GetPosition().z; }
    PlayerConveyor* conveyor = nullptr;
    JoystickInput* stick = nullptr;
    scenes::SingingPlayerRig player;
};

TEST_F(WalkwayTest, ABeltCarriesThePlayerAtThreeMetresASecondAndWalkingAgainstItNetsTwo) {
    ASSERT_NE(conveyor->pushed(), nullptr);
    float start = Z();
    tw.Step(1.0f);
    EXPECT_NEAR(Z() - start, 3, 0.1);
    auto down = At({200, 200});
    stick->OnPointerDown(down);
    // Fifty units down is full tilt backwards. The net -2 comes from walking at 5 metres a second
    // against the belt's 3.
    auto back = At({200, 150});
    stick->OnDrag(back);
    start = Z();
    tw.Step(1.0f);
    EXPECT_NEAR(Z() - start, -2, 0.1);
}

}  // namespace
}  // namespace singing_test
