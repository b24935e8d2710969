/*
 * Checks the table that turns a motion, a speed, a stride phase and a carry flag into limb angles,
 * and the rate at which the stride phase advances. Both functions are called directly, with no
 * world or figure, so each row stands alone. Full swings come from the header's constants, while
 * the ratios between limbs are written out here and must change along with the table.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "foundation/figures/FigurePoseTable.h"

using foundation::EvaluateFigurePose;
using foundation::FigureCycleRate;
using foundation::FigureMotion;
using foundation::FigurePoseInput;

namespace {
constexpr float kQuarter = std::numbers::pi_v<float> / 2;  // the stride's widest point
}

TEST(FigurePoseTableTest, LimbAnglesFollowMotionSpeedAndCarry) {
    struct Row {
        const char* name;
        FigurePoseInput in;
        float leftLeg, rightLeg, leftArm, rightArm, armSpread, lean;
    };
    const float walkFull = foundation::kWalkSwingDegrees;
    const float runFull = foundation::kRunSwingDegrees;
    const float carry = foundation::kCarryArmSwingDegrees;
    // The inputs are motion, speed, phase and carry. Arms swing against the legs at 0.8 of their
    // angle, and a walk at speed 0 keeps 0.4 of the full stride, so its arms reach 0.8 * 0.4 =
    // 0.32 of walkFull. Carrying replaces the arm angles when idle or walking, but the pushed and
    // ragdoll rows set the flag and still expect limp arms.
    const Row rows[] = {
        {"idle", {FigureMotion::Idle, 0, 0, false}, 0, 0, 0, 0, 5, 0},
        {"walk at full stick", {FigureMotion::Walk, 1, kQuarter, false}, walkFull, -walkFull, -0.8f * walkFull, 0.8f * walkFull, 6, 0},
        {"walk slowly: a shorter stride", {FigureMotion::Walk, 0, kQuarter, false}, 0.4f * walkFull, -0.4f * walkFull,
         -0.32f * walkFull, 0.32f * walkFull, 6, 0},
        {"run: a longer stride, leaning in", {FigureMotion::Run, 1, kQuarter, false}, runFull, -runFull, -0.8f * runFull,
         0.8f * runFull, 6, 12},
        {"jump: arms up", {FigureMotion::Jump, 0, 0, false}, 35, -15, 150, 150, 25, 0},
        {"fall: arms out", {FigureMotion::Fall, 0, 0, false}, 15, -10, 20, 20, 75, 0},
        {"carry while walking: legs stride, both arms up", {FigureMotion::Walk, 1, kQuarter, true}, walkFull, -walkFull,
         carry, carry, 12, 0},
        {"carry standing", {FigureMotion::Idle, 0, 0, true}, 0, 0, carry, carry, 12, 0},
        {"pushed: limp, flung back, hands let go", {FigureMotion::Pushed, 0, 0, true}, 0, 0, 40, 25, 80, -25},
        {"ragdoll: limp", {FigureMotion::Ragdoll, 0, 0, true}, 0, 0, 10, 10, 85, -35},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        foundation::FigureLimbAngles a = EvaluateFigurePose(row.in);
        EXPECT_NEAR(a.leftLegSwing, row.leftLeg, 0.01f);
        EXPECT_NEAR(a.rightLegSwing, row.rightLeg, 0.01f);
        EXPECT_NEAR(a.leftArmSwing, row.leftArm, 0.01f);
        EXPECT_NEAR(a.rightArmSwing, row.rightArm, 0.01f);
        // Both arms share one expected spread, as the poses differ from side to side only in
        // swing.
        EXPECT_NEAR(a.leftArmSpread, row.armSpread, 0.01f);
        EXPECT_NEAR(a.rightArmSpread, row.armSpread, 0.01f);
        EXPECT_NEAR(a.torsoLean, row.lean, 0.01f);
    }
}

TEST(FigurePoseTableTest, TheStepCycleQuickensWithSpeedAndStopsInHeldPoses) {
    EXPECT_GT(FigureCycleRate(FigureMotion::Walk, 1), FigureCycleRate(FigureMotion::Walk, 0.2f));
    // Even the slowest run must step faster than the quickest walk.
    EXPECT_GT(FigureCycleRate(FigureMotion::Run, 0), FigureCycleRate(FigureMotion::Walk, 1));
    // Speed is at its full value here, so the zero has to come from the motion itself.
    for (FigureMotion held : {FigureMotion::Jump, FigureMotion::Fall, FigureMotion::Pushed, FigureMotion::Ragdoll}) {
        SCOPED_TRACE(int(held));
        EXPECT_EQ(FigureCycleRate(held, 1), 0);
    }
}
