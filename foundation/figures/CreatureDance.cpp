/*
 * Lays a hop, a sway and a turn over the figure's rest pose, which Start records. LateUpdate takes
 * the time from the animator's state, EvaluateCreatureDance turns it into an offset, and dancing_
 * remembers that the rest pose has to be put back.
 */
#include "foundation/figures/CreatureDance.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace foundation {

CreatureDanceOffset EvaluateCreatureDance(float normalizedTime) {
    // Only the fraction counts: 2.25 gives 0.25, where the wave is 1 (lift 0.12, sway 12, turn
    // 20); at 0.75 the wave is -1, so sway and turn reverse while the lift stays 0.12.
    float pass = normalizedTime - std::floor(normalizedTime);
    float wave = std::sin(2 * std::numbers::pi_v<float> * pass);
    return {kCreatureDanceHop * std::abs(wave), kCreatureDanceSwayDegrees * wave, kCreatureDanceTurnDegrees * wave};
}

void CreatureDance::Start() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (!figure) figure = transform()->Find("Figure");
    if (engine::Transform* f = figure.Get()) {
        restPosition_ = f->GetLocalPosition();
        restRotation_ = f->GetLocalRotation();
    }
}

void CreatureDance::LateUpdate() {
    engine::Transform* f = figure.Get();
    if (!f) return;
    engine::Animator* a = animator.Get();
    bool dance = false;
    engine::AnimatorStateInfo state;
    if (a && a->isActiveAndEnabled()) {
        state = a->GetCurrentAnimatorStateInfo();
        dance = state.IsName(kStateName);
    }
    if (!dance) {
        // The rest pose is written once, on the first frame after a dance.
        if (dancing_) f->SetLocalPositionAndRotation(restPosition_, restRotation_);
        dancing_ = false;
        return;
    }
    dancing_ = true;
    CreatureDanceOffset o = EvaluateCreatureDance(state.normalizedTime);
    // The offset is added to the recorded rest pose, not to last frame's pose, so nothing
    // accumulates.
    f->SetLocalPositionAndRotation(restPosition_ + engine::Vector3{0, o.lift * height, 0},
                                   restRotation_ * engine::math::Euler(0, o.turnDegrees, -o.swayDegrees));
}

}  // namespace foundation
