/*
 * Checks how the hub character changes between walking, bicycle and pogo stick. The first test
 * sets the type directly and calls ControllerState, to see the physics set-up alone; the others go
 * through the manager, where a switch also brings the views, the particles and the hop. Each test
 * calls BuildStage before it touches the rig, and the later steps of a test often build on the
 * type left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "hub_character/Player.h"
#include "hub_character/vehicles/BicycleControlle.h"
#include "hub_character/vehicles/PogoStick.h"
#include "tests/hub_character/HubCharacterFixture.h"

using namespace engine;
using hub::ControllerType;

namespace {

class ControllerSwitchTest : public hub_test::HubCharacterFixture {
protected:
    bool Poofed() { return rig.manager->_poofParticle->isPlaying(); }
    // Run before a switch under test, so that particles from the start or from an earlier switch
    // are not taken for new ones.
    void ClearPoof() {
        rig.manager->_poofParticle->Stop();
        rig.manager->_poofParticle->Clear();
    }
    // Forces the type without a switch, to look at the presence alone.
    void ForceType(ControllerType t) { rig.manager->controllerType = t; }
};

}  // namespace

TEST_F(ControllerSwitchTest, ControllerStateSwitchesThePresenceOfTheCurrentType) {
    struct Case {
        ControllerType type;
        bool value;
        bool controller, kinematic, capsule, interpolate;
    };
    // Walking and the bicycle expect the same: the controller's capsule on and the body kinematic.
    // The pogo stick turns this round, with a dynamic, interpolated body and its own capsule. With
    // false, each type ends with both capsules off and the body kinematic.
    const Case cases[] = {
        {ControllerType::Default, true, true, true, false, false},
        {ControllerType::Default, false, false, true, false, false},
        {ControllerType::Bicycle, true, true, true, false, false},
        {ControllerType::Bicycle, false, false, true, false, false},
        {ControllerType::PogoStick, true, false, false, true, true},
        {ControllerType::PogoStick, false, false, true, false, false},
    };
    BuildStage();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << hub::ControllerTypeName(c.type) << " " << c.value);
        ForceType(c.type);
        // Set anew for each row, so that the zero vertical speed at the end can only come from
        // ControllerState.
        rig.body->SetVelocity({1, 2, 3});
        rig.player->ControllerState(c.value);
        EXPECT_EQ(rig.capsule->enabled(), c.controller);
        EXPECT_EQ(rig.body->isKinematic(), c.kinematic);
        EXPECT_EQ(rig.pogoCapsule->enabled(), c.capsule);
        EXPECT_EQ(rig.body->interpolation() == RigidbodyInterpolation::Interpolate, c.interpolate);
        EXPECT_FLOAT_EQ(rig.body->velocity().y, 0);
    }
}

TEST_F(ControllerSwitchTest, SceneStartWalksAndSaysSo) {
    BuildStage();
    EXPECT_EQ(type(), ControllerType::Default);
    // The type in force and setControllerType have to agree from the start.
    EXPECT_EQ(rig.manager->setControllerType, ControllerType::Default);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Установлен контроллер: Default"));
}

TEST_F(ControllerSwitchTest, RefusedSwitchesChangeNothing) {
    struct Case {
        const char* why;
        bool sitting;
        bool onlyDefault;
        ControllerType to;
    };
    const Case cases[] = {{"sitting", true, false, ControllerType::Bicycle},
                          {"same type", false, false, ControllerType::Default},
                          {"only walking", false, true, ControllerType::PogoStick},
                          {"only walking", false, true, ControllerType::Bicycle}};
    BuildStage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both flags are written for each case, so nothing carries over. The type needs no reset,
        // because a refused switch leaves the character walking.
        state().isSit = c.sitting;
        rig.manager->onlyDefault = c.onlyDefault;
        ClearPoof();
        // Cleared first, so a hop requested by a refused switch would show up below.
        rig.input->jump = false;
        rig.manager->SetControllerType(c.to);
        EXPECT_EQ(type(), ControllerType::Default);
        EXPECT_FALSE(Poofed());
        EXPECT_TRUE(rig.defaultView->activeSelf());
        EXPECT_FALSE(rig.bicycleView->activeSelf());
        EXPECT_FALSE(rig.pogoView->activeSelf());
        EXPECT_FALSE(rig.input->jump);
    }
    // The first move stands the character up; then the switch goes through.
    state().isSit = true;
    // The last case left this flag on, and it would refuse the bicycle even after the character
    // stands up.
    rig.manager->onlyDefault = false;
    Stick(0, 1);
    tw.Frames(1);
    EXPECT_FALSE(state().isSit);
    rig.manager->SetControllerType(ControllerType::Bicycle);
    EXPECT_EQ(type(), ControllerType::Bicycle);
}

TEST_F(ControllerSwitchTest, ASwitchPoofsSwapsTheViewsAndLeavesAHopOnlyOffThePogoStick) {
    BuildStage();
    ClearPoof();
    // A squashed body, as if caught in the middle of a bounce; the switch has to bring the scale
    // back to 1.
    rig.pogo->_playerBody->SetLocalScale({1.2f, 0.8f, 1.2f});
    rig.manager->SetControllerType(ControllerType::PogoStick);
    EXPECT_TRUE(Poofed());
    EXPECT_TRUE(rig.pogoView->activeSelf());
    EXPECT_FALSE(rig.defaultView->activeSelf());
    // Getting on the pogo stick asks for no hop, unlike the two switches that follow.
    EXPECT_FALSE(rig.input->jump);
    EXPECT_EQ(rig.pogo->_playerBody->GetLocalScale(), (Vector3{1, 1, 1}));

    rig.manager->SetControllerType(ControllerType::Bicycle);
    EXPECT_TRUE(rig.bicycleView->activeSelf());
    EXPECT_FALSE(rig.pogoView->activeSelf());
    EXPECT_TRUE(rig.input->jump);  // the hop at the next controller step

    tw.Frames(1);
    EXPECT_GT(rig.controller->velocity.y, 5);  // it hops
    tw.Step(3);
    // The second hop must start from the ground, or speed left from the first could pass for it.
    ASSERT_TRUE(state().isGrounded);
    rig.manager->SetControllerType(ControllerType::Default);
    EXPECT_TRUE(rig.defaultView->activeSelf());
    EXPECT_FALSE(rig.bicycleView->activeSelf());
    tw.Frames(1);
    // Going from the bicycle to walking hops as well, so the hop does not depend on having left
    // the pogo stick.
    EXPECT_GT(rig.controller->velocity.y, 5);  // it hops
}

TEST_F(ControllerSwitchTest, TheBicyclesRestPoseComesBackOnEverySwitchToIt) {
    BuildStage();
    Transform* rudder = rig.ride->_rudder.Get();
    // Taken before the rudder is moved 0.5 aside. The comparison is exact, so the switch has to
    // put back the stored pose and not merely come close to it.
    const Vector3 rest = rudder->GetLocalPosition();
    rudder->SetLocalPosition(rest + Vector3{0.5f, 0, 0});
    rig.manager->SetControllerType(ControllerType::Bicycle);
    EXPECT_EQ(rudder->GetLocalPosition(), rest);
}
