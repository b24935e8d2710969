// The fade of an interaction prompt: shown and hidden by moving its element's opacity.
#pragma once

namespace foundation {

class FollowWorld;

// The fade of a prompt's element: its opacity moves towards shown (1) or hidden (0) by
// clamp(fadeSpeed * frame time, 0, 1) of the gap each frame and snaps within 0.01.
struct PromptFade {
    float fadeSpeed = 3;
    bool isUIVisible = false;  // fade target: shown or hidden
    bool isFading = false;     // a fade is in progress

    // One frame: the new opacity, and whether the fade ended this frame.
    float Step(float opacity, float deltaTime, bool& finished);
    // One frame of the fade on the follower's opacity group (nothing without one); a finished
    // fade-out deactivates the follower.
    void Apply(FollowWorld* follower, float deltaTime);
};

}  // namespace foundation
