/*
 * Measures how the pogo stick, the bicycle and the umbrella move the player, by switching the
 * controller, feeding input or setting a velocity, and comparing speeds, scales and flags with
 * worked values. Frames counts frames of 1/60 s and Step takes seconds, while physics advances in
 * steps of 0.02 s, so a frame may pass without a physics step. The BicycleParts tests call static
 * functions and need no stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "hub_character/vehicles/BicycleControlle.h"
#include "hub_character/vehicles/Parachute.h"
#include "hub_character/vehicles/PogoStick.h"
#include "tests/hub_character/HubCharacterFixture.h"

using namespace engine;
using hub::BicycleControlle;
using hub::ControllerType;

namespace {

class VehiclesTest : public hub_test::HubCharacterFixture {
protected:
    // Two frames last about 0.033 s, longer than one physics step of 0.02 s, so at least one step
    // has run on the pogo stick before a test goes on.
    void Pogo() {
        rig.manager->SetControllerType(ControllerType::PogoStick);
        tw.Frames(2);
    }
    Vector3 BodyVelocity() const { return rig.body->velocity(); }
};

}  // namespace

TEST_F(VehiclesTest, HeldJumpBouncesAtEveryLandingNeverSoonerThanTheInterval) {
    BuildStage();
    Pogo();
    input().PressKey(KeyCode::Space);
    std::vector<float> bounces;
    float last = -1;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        tw.Frames(1);
        // A bounce is noticed as a change of _lastJumpTime between frames. Starting from -1 means
        // that any other time found after the first frame is recorded too.
        if (rig.pogo->_lastJumpTime != last) {
            last = rig.pogo->_lastJumpTime;
            bounces.push_back(last);
        }
    }
    // Without this check the loop below would pass with no gaps to compare; three bounces give it
    // at least two.
    ASSERT_GE(bounces.size(), 3u);
    for (size_t i = 1; i < bounces.size(); ++i) EXPECT_GE(bounces[i] - bounces[i - 1], rig.pogo->minJumpInterval);
    // In place but for the small forward push of each bounce along the body's facing.
    EXPECT_LT(std::fabs(Position().x), 0.1f);
    input().ReleaseKey(KeyCode::Space);
    tw.Frames(1);
    EXPECT_FALSE(rig.input->jump);
}

TEST_F(VehiclesTest, AFallPullsThreeTimesThenFourAndAHalfTimesGravityAndStopsAt30) {
    BuildStage();
    Pogo();
    // At the cap of 30 m/s three seconds cover about 90 m, so from 200 m up the ground is never
    // reached during the test.
    rig.root->transform()->SetPosition({0, 200, 0});
    rig.body->SetVelocity({0, 0, 0});
    const float h = 0.02f;
    float previous = BodyVelocity().y;
    float slowest = 0;
    std::vector<std::pair<float, float>> steps;  // (vy before, change over one step)
    for (int frame = 0; frame < 60 * 3; ++frame) {
        tw.Frames(1);
        const float vy = BodyVelocity().y;
        // A frame is shorter than a physics step, so it holds one step or none. Skipping unchanged
        // values makes each entry the effect of exactly one step.
        if (vy != previous) steps.emplace_back(previous, vy - previous);
        previous = vy;
        slowest = std::min(slowest, vy);
    }
    const float g = kGravity;
    // One step: the whole pull, then the ride's damping of 1 per second.
    auto step = [&](float v, float factor) { return (v - factor * g * h) * (1 - rig.body->drag() * h) - v; };
    bool slow = false, fast = false;
    for (auto [before, change] : steps) {
        // The bands leave out -4 to -6, where the pull changes from one factor to the other, and
        // everything from -29 down, where the cap starts to cut steps short. Both bands must be
        // met at least once, or the test would prove nothing.
        if (before < -1 && before > -4) {
            EXPECT_NEAR(change, step(before, 3), 0.01f) << before;
            slow = true;
        } else if (before < -6 && before > -29) {
            EXPECT_NEAR(change, step(before, 4.5f), 0.01f) << before;
            fast = true;
        }
    }
    EXPECT_TRUE(slow && fast);
    // Held at the cap: at most one step's pull below it.
    EXPECT_GE(slowest, -30 - 4.5f * g * h - 0.01f);
    EXPECT_LT(slowest, -29.9f);
}

TEST_F(VehiclesTest, AFastLandingSlidesAndBrakesOnceWhenItSlows) {
    BuildStage();
    Pogo();
    rig.body->SetVelocity({4, 0, 0});
    tw.Frames(3);
    EXPECT_TRUE(rig.pogo->_isSliding);
    EXPECT_FLOAT_EQ(rig.body->drag(), hub::PogoStick::SLIDE_DAMPING);
    // The speed is set by hand instead of being left to decay, so the brake starts from a known
    // 2.9 m/s.
    rig.body->SetVelocity({2.9f, 0, 0});
    tw.Frames(3);  // a step or two
    EXPECT_FALSE(rig.pogo->_isSliding);
    EXPECT_FLOAT_EQ(rig.body->drag(), hub::PogoStick::RIDE_DAMPING);
    // The brake took 20 × 2.9 × 0.02 = 1.16 m/s at once, on top of the damping.
    EXPECT_LT(BodyVelocity().x, 2.9f - 1.1f);
}

TEST_F(VehiclesTest, TheSquashEndsExactlyAtTheOriginalScale) {
    BuildStage();
    Pogo();
    Transform* body = rig.pogo->_playerBody.Get();
    rig.pogo->SetJump(15);
    // Early in the squash the body is wider and lower than normal.
    tw.Frames(4);
    EXPECT_GT(body->GetLocalScale().x, 1.05f);
    EXPECT_LT(body->GetLocalScale().y, 0.95f);
    tw.Step(0.2f);
    // The comparison is exact: stopping at the last interpolated value would fail, so the end of
    // the squash has to put the stored scale back.
    EXPECT_EQ(body->GetLocalScale(), rig.pogo->originalScale);
}

TEST_F(VehiclesTest, TheBicycleBuildsUpToItsLimitAndBrakesToAStop) {
    BuildStage();
    BicycleControlle& ride = *rig.ride;
    rig.manager->SetControllerType(ControllerType::Bicycle);
    tw.Step(3);  // the hop of the switch
    Stick(0, 1);
    tw.Frames(1);
    // The first push starts from staticSpeed, not from 0, and the same frame already adds its
    // share of 10 per second.
    EXPECT_NEAR(ride.currentSpeed, ride.staticSpeed + 10.0f / 60, 1e-3f);
    EXPECT_TRUE(ride.isBoost);
    tw.Step(0.5f);
    // Together with the first frame that makes 31 frames, a gain of about 5.17.
    EXPECT_NEAR(ride.currentSpeed, ride.staticSpeed + 10 * (0.5f + 1.0f / 60), 0.05f);
    tw.Step(2);
    // The last gain may carry the speed past the limit by up to one frame's worth, about 0.17.
    EXPECT_LE(ride.currentSpeed, ride.speedLimit + 10.0f / 60);
    EXPECT_GE(ride.currentSpeed, ride.speedLimit);

    // Half a stick at speed: +10 and -braking each second.
    Stick(0, 0.5f);
    tw.Step(1);
    // A speed set by hand gives the next half second a known start, whatever the previous second
    // did.
    ride.currentSpeed = 12;
    tw.Step(0.5f);
    EXPECT_NEAR(ride.currentSpeed, 12 + (10 - ride.braking) * 0.5f, 0.1f);

    Stick(0, 0);
    const float speed = ride.currentSpeed;
    tw.Step(0.5f);
    EXPECT_NEAR(ride.currentSpeed, speed - ride.braking * 0.5f, 0.05f);
    // Braking ends at exactly 0 and never turns into riding backwards.
    tw.Step(3);
    EXPECT_EQ(ride.currentSpeed, 0);
    EXPECT_FALSE(ride.isBoost);
    // After a full stop a new push begins at staticSpeed again.
    Stick(0, 1);
    tw.Frames(1);
    EXPECT_NEAR(ride.currentSpeed, ride.staticSpeed + 10.0f / 60, 1e-3f);
}

TEST(BicycleParts, TheRudderTurnsTheShortWayAndAtMost35DegreesBeyondItself) {
    struct Case {
        float current, wanted, turn;  // the turn it makes, degrees
    };
    // From 170 to -170 the short way is +20 across the half turn, not -340. From 0 to 90 the turn
    // is cut to 35. From 90 to -90 both ways are equally long, and the positive one is taken.
    const Case cases[] = {{170, -170, 20}, {-170, 170, -20}, {0, 90, 35}, {0, -90, -35}, {10, 40, 30}, {90, -90, 35}};
    for (const Case& c : cases) {
        const float aimed = BicycleControlle::LimitedRudderYaw(c.current, c.wanted);
        // Comparing the difference of angles lets 190 and -170 count as the same heading.
        EXPECT_NEAR(math::DeltaAngle(c.current, aimed), c.turn, 1e-3f) << c.current << " to " << c.wanted;
    }
}

TEST(BicycleParts, TheRideSoundLoopsBackKeepingTheOvershoot) {
    struct Case {
        float time, expected;
    };
    // Reaching the end already wraps: 1.963 goes to 0.1, and 2.0 is 0.037 beyond the end, so it
    // goes to 0.137.
    for (const Case c : {Case{1.0f, 1.0f}, Case{1.963f, 0.1f}, Case{2.0f, 0.137f}}) {
        EXPECT_NEAR(BicycleControlle::WrapLoopTime(c.time, 0.1f, 1.963f), c.expected, 1e-5f) << c.time;
    }
}

TEST_F(VehiclesTest, TheUmbrellaOpensOnlyInTheAirWithItsUnlockOrPermission) {
    BuildStage();
    hub::Parachute& umbrella = *rig.umbrella;
    Tap(KeyCode::F);
    EXPECT_FALSE(umbrella.isOpen());  // on the ground

    YG::YG2::saves.playerData.parachuteEquiped = false;
    rig.controller->SetJump(10, true);
    tw.Step(0.3f);
    Tap(KeyCode::F);
    EXPECT_FALSE(umbrella.isOpen());  // neither unlocked nor allowed here
    // The permission is enough by itself; the unlock stays false for the second tap.
    umbrella.permissionUse = true;
    Tap(KeyCode::F);
    EXPECT_TRUE(umbrella.isOpen());
}

TEST_F(VehiclesTest, OpenedFromTheBicycleInTheAirItGlidesWithoutAHopAndLandingClosesIt) {
    BuildStage();
    rig.manager->SetControllerType(ControllerType::Bicycle);
    tw.Step(3);
    rig.controller->SetJump(10, true);
    tw.Step(0.3f);
    // The switch to the bicycle may have left the puff playing. Clearing it means that the check
    // below can only see one started by the opening umbrella.
    rig.manager->_poofParticle->Stop();
    rig.manager->_poofParticle->Clear();
    Tap(KeyCode::F);
    EXPECT_EQ(type(), ControllerType::Default);
    EXPECT_TRUE(rig.manager->_poofParticle->isPlaying());
    EXPECT_TRUE(rig.umbrella->_parachuteObject->activeSelf());
    tw.Frames(2);
    // A steady descent of 4 shows that leaving the bicycle added no upward hop; the horizontal
    // speed is 10 along the character's facing.
    EXPECT_FLOAT_EQ(rig.controller->velocity.y, -4);
    Vector3 forward = rig.root->transform()->Forward();
    EXPECT_NEAR(rig.controller->velocity.x, forward.x * 10, 1e-3f);
    EXPECT_NEAR(rig.controller->velocity.z, forward.z * 10, 1e-3f);
    tw.Step(3);
    EXPECT_TRUE(state().isGrounded);
    EXPECT_FALSE(rig.umbrella->isOpen());
    EXPECT_FALSE(rig.umbrella->_parachuteObject->activeSelf());
    // Landing under the umbrella refills the jumps.
    EXPECT_EQ(rig.controller->currentJumpCount, rig.controller->defaultJumpCount);
}
