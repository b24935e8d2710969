// CreatureDance: a creature figure dances while its animator plays the "Dance" state: a hop on
// each half of the state's pass and a sway from one side to the other over the whole pass, so a
// pass of one second keeps time with music at 120 beats a minute. In any other state, or with the
// animator off, the figure stands at rest. The pose only follows the animator.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace foundation {

// The figure's offset from its rest pose `normalizedTime` passes into the dance.
struct CreatureDanceOffset {
    float lift = 0;          // up, as a share of the figure's height
    float swayDegrees = 0;   // lean to the figure's right, about its forward axis
    float turnDegrees = 0;   // turn about the up axis
};

inline constexpr float kCreatureDanceHop = 0.12f;
inline constexpr float kCreatureDanceSwayDegrees = 12;
inline constexpr float kCreatureDanceTurnDegrees = 20;

CreatureDanceOffset EvaluateCreatureDance(float normalizedTime);

class CreatureDance : public engine::Behaviour {
public:
    static constexpr const char* kStateName = "Dance";

    // The creature's animator; when empty at start, the one on this object.
    engine::Ref<engine::Animator> animator;
    // The figure it moves; when empty at start, the child "Figure".
    engine::Ref<engine::Transform> figure;
    float height = 1;  // of the figure, in its parent's units: the hop is a share of it

    bool dancing() const noexcept { return dancing_; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 restPosition_{0, 0, 0};
    engine::Quaternion restRotation_{1, 0, 0, 0};
    bool dancing_ = false;
};

}  // namespace foundation
