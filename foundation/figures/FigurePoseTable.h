// The pose table of a character figure: what its limbs do in each motion of the character
// (idle, walk, run, jump, fall, carry, pushed, ragdoll, climb, swim, glide). A pure function of the
// motion, the speed and the phase of the step cycle, so the look of a pose is written once and
// tested as a table. FigurePose reads the motion from the character's animator and applies it.
#pragma once

namespace foundation {

// What the character is doing, as its animator says.
enum class FigureMotion {
    Idle,
    Walk,
    Run,
    Jump,     // rising
    Fall,     // in the air, coming down
    Pushed,   // knocked away: limp, arms flung out
    Ragdoll,  // the animator is off (lying as a ragdoll)
    StandUp,  // getting up after a fall
    Climb,    // on a ladder
    Swim,
    Glide,    // hanging under an open umbrella
};

struct FigurePoseInput {
    FigureMotion motion = FigureMotion::Idle;
    float speed = 0;         // the animator's "Magnitude": 0 standing, 1 full stick
    float phase = 0;         // radians into the step cycle (FigurePose advances it)
    bool carrying = false;   // both arms up, holding something over the head
};

// Degrees. A limb's swing is about the figure's right axis, positive forward (an arm at 180
// points straight up); its spread is outward from the body, about the forward axis. The torso's
// lean is forward, its tilt to the figure's right.
struct FigureLimbAngles {
    float leftArmSwing = 0, rightArmSwing = 0;
    float leftArmSpread = 0, rightArmSpread = 0;
    float leftLegSwing = 0, rightLegSwing = 0;
    float leftLegSpread = 0, rightLegSpread = 0;
    float torsoLean = 0, torsoTilt = 0;
};

// Swing of arms and legs at full speed, degrees.
inline constexpr float kWalkSwingDegrees = 35;
inline constexpr float kRunSwingDegrees = 60;
// Arms holding something over the head.
inline constexpr float kCarryArmSwingDegrees = 165;

FigureLimbAngles EvaluateFigurePose(const FigurePoseInput& input);

// Radians of the step cycle per second in `motion` at `speed` (0 to 1); 0 for poses that hold.
float FigureCycleRate(FigureMotion motion, float speed);

}  // namespace foundation
