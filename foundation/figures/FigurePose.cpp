/*
 * Makes a figure's limbs follow its character's animator. On each LateUpdate the motion, speed and
 * carrying flag are read, phase_ advances at the rate for that motion, EvaluateFigurePose computes
 * the angles, and Apply writes them to the pivots. The phase is kept from frame to frame and
 * across changes of motion, while the angles are computed anew each time.
 */
#include "foundation/figures/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/figures/CharacterFigure.h"

namespace foundation {
namespace {

namespace math = engine::math;

// Names the characters' animators use (see the character prefabs' controllers).
struct Ids {
    int magnitude = engine::Animator::StringToHash("Magnitude");
    int velocity = engine::Animator::StringToHash("Velocity");
    int isGrounded = engine::Animator::StringToHash("isGrounded");
    int isWalking = engine::Animator::StringToHash("isWalking");
    int isRunning = engine::Animator::StringToHash("isRunning");
    int isPushed = engine::Animator::StringToHash("isPushed");
    int isCarry = engine::Animator::StringToHash("isCarry");
    int isKeep = engine::Animator::StringToHash("isKeep");
    int isLadder = engine::Animator::StringToHash("isLadder");
    int isSwimming = engine::Animator::StringToHash("isSwimming");
    int isParachute = engine::Animator::StringToHash("isParachute");
    int walk = engine::Animator::StringToHash("Walk");
    int run = engine::Animator::StringToHash("Run");
    int jump = engine::Animator::StringToHash("Jump");
    int pushed = engine::Animator::StringToHash("Pushed");
    int forwardStandUp = engine::Animator::StringToHash("ForwardStandUp");
    int backStandUp = engine::Animator::StringToHash("BackStandUp");
    int hanging = engine::Animator::StringToHash("Torzan");
};
// The names are hashed once, on the first call, and shared by all figures from then on.
const Ids& ids() {
    static const Ids kIds;
    return kIds;
}

// Vertical speed below which a character off the ground still stands (a step, a slope).
constexpr float kAirborneSpeed = 0.5f;

// HasParameter comes first so that a controller without the parameter reads as false, or as the
// fallback in Number.
bool Flag(const engine::Animator& a, int id) { return a.HasParameter(id) && a.GetBool(id); }
float Number(const engine::Animator& a, int id, float fallback = 0) { return a.HasParameter(id) ? a.GetFloat(id) : fallback; }

// A limb pivot turned `swing` degrees forward and `spread` outward (`side` -1 left, 1 right).
void TurnLimb(engine::Transform* pivot, float swing, float spread, float side) {
    // A positive turn about x takes a limb hanging along -y towards -z, so the swing is negated to
    // bring it forward. `side` mirrors the spread: 10 becomes -10 on the left and 10 on the right,
    // both outward.
    if (pivot) pivot->SetLocalRotation(math::Euler(-swing, 0, side * spread));
}

}  // namespace

// The order of the tests is the priority, and the first match wins: with isLadder and isRunning
// both set, the figure climbs. Moving a test changes which motion shows when several flags are
// set.
FigureMotion FigurePose::MotionOf(const engine::Animator* animator) {
    if (!animator || !animator->isActiveAndEnabled() || !animator->runtimeAnimatorController()) return FigureMotion::Ragdoll;
    const engine::Animator& a = *animator;
    const Ids& n = ids();
    int state = a.GetCurrentAnimatorStateInfo().nameHash;
    if (Flag(a, n.isPushed) || state == n.pushed) return FigureMotion::Pushed;
    if (state == n.forwardStandUp || state == n.backStandUp) return FigureMotion::StandUp;
    if (Flag(a, n.isLadder)) return FigureMotion::Climb;
    if (Flag(a, n.isSwimming)) return FigureMotion::Swim;
    if (Flag(a, n.isParachute) || state == n.hanging) return FigureMotion::Glide;
    float vertical = Number(a, n.velocity);
    // A grounded flag that is false is not enough: at a vertical speed of -0.3 the figure goes on
    // to the run, walk and idle tests, and at -2 it counts as airborne. A controller without
    // isGrounded is never airborne by this test.
    bool airborne = a.HasParameter(n.isGrounded) && !a.GetBool(n.isGrounded) && std::abs(vertical) > kAirborneSpeed;
    // The sign alone splits the two: 2 gives Jump, while 0 or -2 gives Fall, even in the "Jump"
    // state.
    if (state == n.jump || airborne) return vertical > 0 ? FigureMotion::Jump : FigureMotion::Fall;
    if (Flag(a, n.isRunning) || state == n.run) return FigureMotion::Run;
    if (Flag(a, n.isWalking) || state == n.walk || Number(a, n.magnitude) > 0.1f) return FigureMotion::Walk;
    return FigureMotion::Idle;
}

float FigurePose::SpeedOf(const engine::Animator* animator) {
    // Unlike MotionOf, this does not ask whether the animator is enabled. That has no effect on
    // the pose, since a disabled one gives Ragdoll, whose angles and rate ignore the speed.
    return animator && animator->runtimeAnimatorController() ? Number(*animator, ids().magnitude) : 0.0f;
}

bool FigurePose::CarryingOf(const engine::Animator* animator) {
    if (!animator || !animator->runtimeAnimatorController()) return false;
    return Flag(*animator, ids().isCarry) || Flag(*animator, ids().isKeep);
}

void FigurePose::Apply(CharacterFigure& f, const FigureLimbAngles& a) {
    TurnLimb(f.leftShoulder.Get(), a.leftArmSwing, a.leftArmSpread, -1);
    TurnLimb(f.rightShoulder.Get(), a.rightArmSwing, a.rightArmSpread, 1);
    TurnLimb(f.leftHip.Get(), a.leftLegSwing, a.leftLegSpread, -1);
    TurnLimb(f.rightHip.Get(), a.rightLegSwing, a.rightLegSpread, 1);
    // Positive lean tips the torso forward; the tilt is negated so that a positive one tips it to
    // the right.
    if (engine::Transform* torso = f.torso.Get()) torso->SetLocalRotation(math::Euler(a.torsoLean, 0, -a.torsoTilt));
}

void FigurePose::Start() {
    if (!animator) animator = gameObject()->GetComponentInParent<engine::Animator>(true);
    if (!figure) figure = gameObject()->GetComponent<CharacterFigure>();
}

void FigurePose::LateUpdate() {
    CharacterFigure* f = figure.Get();
    if (!f) return;
    const engine::Animator* a = animator.Get();
    FigurePoseInput in;
    in.motion = MotionOf(a);
    in.speed = SpeedOf(a);
    in.carrying = CarryingOf(a);
    // The phase is summed step by step instead of computed from total time, so a change of speed
    // alters the pace without a jump in the pose. Walking at speed 1 turns 2π * 1.3 radians a
    // second, about 0.16 in a frame of 0.02 s.
    phase_ += world().time().deltaTime * FigureCycleRate(in.motion, in.speed);
    // Wrapping at a full turn leaves the sines unchanged and keeps the float small enough to stay
    // precise.
    phase_ = std::fmod(phase_, 2 * std::numbers::pi_v<float>);
    in.phase = phase_;
    motion_ = in.motion;
    angles_ = EvaluateFigurePose(in);
    Apply(*f, angles_);
}

}  // namespace foundation
