/*
 * Computes the limb angles of each motion and the pace of its cycle, with no state of its own.
 * EvaluateFigurePose gives degrees for a phase in radians, and FigureCycleRate gives the radians
 * per second by which the caller advances that phase. Motions that use the sine have a rate above
 * zero; the fixed poses have a rate of 0. The two switches must therefore agree when a motion is
 * added.
 */
#include "foundation/figures/FigurePoseTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace foundation {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Opposite arm and leg swing together, as people walk.
void Stride(FigureLimbAngles& a, float amplitude, float phase) {
    // With an amplitude of 30 at the sine's peak, the left leg is at 30 and the right at -30, the
    // left arm at -24 and the right at 24.
    float s = std::sin(phase);
    a.leftLegSwing = amplitude * s;
    a.rightLegSwing = -amplitude * s;
    a.leftArmSwing = -0.8f * amplitude * s;
    a.rightArmSwing = 0.8f * amplitude * s;
    a.leftArmSpread = a.rightArmSpread = 6;
}

}  // namespace

FigureLimbAngles EvaluateFigurePose(const FigurePoseInput& in) {
    FigureLimbAngles a;
    // Speeds above 1 add nothing: 3 gives the same stride as 1.
    float speed = std::clamp(in.speed, 0.0f, 1.0f);
    float s = std::sin(in.phase);
    switch (in.motion) {
        // The sine moves the spread between 3 and 7 degrees.
        case FigureMotion::Idle:
            // Breathing: the arms rise a little away from the body and back.
            a.leftArmSpread = a.rightArmSpread = 5 + 2 * s;
            break;
        // The stride never shrinks to nothing: speed 0 keeps 40 percent of the full swing, 0.5
        // gives 70 and 1 gives 100.
        case FigureMotion::Walk: Stride(a, kWalkSwingDegrees * (0.4f + 0.6f * speed), in.phase); break;
        case FigureMotion::Run:
            // Running starts from 60 percent of its own swing, so speed 0.5 gives 80.
            Stride(a, kRunSwingDegrees * (0.6f + 0.4f * speed), in.phase);
            a.torsoLean = 12;
            break;
        case FigureMotion::Jump:
            a.leftArmSwing = a.rightArmSwing = 150;
            a.leftArmSpread = a.rightArmSpread = 25;
            a.leftLegSwing = 35;
            a.rightLegSwing = -15;
            break;
        case FigureMotion::Fall:
            a.leftArmSwing = a.rightArmSwing = 20;
            a.leftArmSpread = a.rightArmSpread = 75;
            a.leftLegSwing = 15;
            a.rightLegSwing = -10;
            a.leftLegSpread = a.rightLegSpread = 10;
            break;
        case FigureMotion::Pushed:
            a.leftArmSwing = 40;
            a.rightArmSwing = 25;
            a.leftArmSpread = a.rightArmSpread = 80;
            a.leftLegSpread = a.rightLegSpread = 25;
            a.torsoLean = -25;
            a.torsoTilt = 10;
            break;
        case FigureMotion::Ragdoll:
            a.leftArmSwing = a.rightArmSwing = 10;
            a.leftArmSpread = a.rightArmSpread = 85;
            a.leftLegSpread = a.rightLegSpread = 20;
            a.torsoLean = -35;
            break;
        case FigureMotion::StandUp:
            a.leftArmSwing = a.rightArmSwing = 45;
            a.leftArmSpread = a.rightArmSpread = 15;
            a.torsoLean = 40;
            break;
        case FigureMotion::Climb:
            // The arms reach between 130 and 170 degrees and the legs between 5 and 45. At the
            // sine's peak the left arm (170) and the right leg (45) are both at their highest, so
            // opposite limbs climb together.
            a.leftArmSwing = 150 + 20 * s;
            a.rightArmSwing = 150 - 20 * s;
            a.leftLegSwing = 25 - 20 * s;
            a.rightLegSwing = 25 + 20 * s;
            break;
        case FigureMotion::Swim:
            a.torsoLean = 70;
            // The arms alternate over half a turn: at the sine's peak the left is at 180 and the
            // right at 0, and half a cycle later they have swapped.
            a.leftArmSwing = 90 + 90 * s;
            a.rightArmSwing = 90 - 90 * s;
            a.leftLegSwing = 15 * s;
            a.rightLegSwing = -15 * s;
            break;
        case FigureMotion::Glide:
            a.leftArmSwing = a.rightArmSwing = 170;
            a.leftArmSpread = a.rightArmSpread = 10;
            a.leftLegSwing = 8 * s;
            a.rightLegSwing = -8 * s;
            a.leftLegSpread = a.rightLegSpread = 5;
            break;
    }
    // Holding something over the head: both arms up whatever the legs do. A push or a fall as
    // a ragdoll has dropped it already; a swimmer holds nothing.
    bool handsFree = in.motion == FigureMotion::Pushed || in.motion == FigureMotion::Ragdoll || in.motion == FigureMotion::Swim;
    // This has to follow the switch, because it overwrites the arm angles set there. Legs and
    // torso keep the motion's values, so a runner who carries something still strides and leans by
    // 12.
    if (in.carrying && !handsFree) {
        a.leftArmSwing = a.rightArmSwing = kCarryArmSwingDegrees;
        a.leftArmSpread = a.rightArmSpread = 12;
    }
    return a;
}

// The factors are cycles per second: Walk goes from 0.7 to 1.3 and Run from 1.4 to 1.8, so the
// slowest run still steps faster than the quickest walk.
float FigureCycleRate(FigureMotion motion, float speed) {
    float v = std::clamp(speed, 0.0f, 1.0f);
    switch (motion) {
        case FigureMotion::Idle: return kTwoPi * 0.3f;
        case FigureMotion::Walk: return kTwoPi * (0.7f + 0.6f * v);
        case FigureMotion::Run: return kTwoPi * (1.4f + 0.4f * v);
        case FigureMotion::Climb: return kTwoPi * 0.8f;
        case FigureMotion::Swim: return kTwoPi * 0.6f;
        case FigureMotion::Glide: return kTwoPi * 0.5f;
        // A rate of 0 holds the phase, and the next cyclic motion carries on from where the last
        // one stopped.
        default: return 0;
    }
}

}  // namespace foundation
