/*
 * Apply feeds the group's current alpha through Step and stores the result, so a fade reversed
 * midway continues from the opacity it had reached.
 */
#include "foundation/controls/PromptFade.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/controls/FollowWorld.h"

namespace foundation {

float PromptFade::Step(float opacity, float deltaTime, bool& finished) {
    finished = false;
    float target = isUIVisible ? 1.0f : 0.0f;
    // At speed 3 and 0.1 s frames, opacity goes from 0 to 0.3, then 0.51; the clamp stops a long
    // frame overshooting.
    opacity += (target - opacity) * engine::math::Clamp01(fadeSpeed * deltaTime);
    if (std::fabs(opacity - target) < 0.01f) {
        opacity = target;
        isFading = false;
        finished = true;
    }
    return opacity;
}

void PromptFade::Apply(FollowWorld* follower, float deltaTime) {
    engine::CanvasGroup* group = follower ? follower->Group() : nullptr;
    if (!isFading || !group) return;
    bool finished = false;
    group->alpha = Step(group->alpha, deltaTime, finished);
    if (finished && !isUIVisible) follower->gameObject()->SetActive(false);
}

}  // namespace foundation
