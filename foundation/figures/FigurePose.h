// FigurePose: turns a character figure's limbs every frame after the character's own code has
// set its animator: the animator's state and parameters pick the motion (FigurePoseTable), the
// "Magnitude" sets the stride and its pace, "isCarry" or "isKeep" raises both arms. A figure whose animator is off (a ragdoll) lies limp. It changes nothing of the
// game: the pose only follows the animator.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/figures/FigurePoseTable.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace foundation {

class CharacterFigure;

class FigurePose : public engine::Behaviour {
public:
    // The character's animator; when empty at start, the first one on this object or above it.
    engine::Ref<engine::Animator> animator;
    // The figure it poses; when empty at start, the one on this object.
    engine::Ref<CharacterFigure> figure;

    // The motion an animator shows (nullptr or a disabled animator: Ragdoll). Reads only the
    // parameters the animator's controller has.
    static FigureMotion MotionOf(const engine::Animator* animator);
    // Its "Magnitude" (0 without one) and whether "isCarry" or "isKeep" is set.
    static float SpeedOf(const engine::Animator* animator);
    static bool CarryingOf(const engine::Animator* animator);

    // What was applied last frame.
    FigureMotion motion() const noexcept { return motion_; }
    const FigureLimbAngles& angles() const noexcept { return angles_; }
    float phase() const noexcept { return phase_; }

    // Applies `angles` to the figure's pivots.
    static void Apply(CharacterFigure& figure, const FigureLimbAngles& angles);

    void Start() override;
    void LateUpdate() override;

private:
    FigureMotion motion_ = FigureMotion::Idle;
    FigureLimbAngles angles_{};
    float phase_ = 0;
};

}  // namespace foundation
