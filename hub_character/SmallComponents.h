// Small components around the hub character: the outline of an object lit while the real player
// stands by it, the seat marker, and the footsteps.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider;
class Outline;
class Transform;
}  // namespace engine

namespace hub {

class Player;
class PlayerMovement;
class PlayerState;

// OutlineHolder: the object's outline is on while the real player is inside its trigger.
class OutlineHolder : public engine::Behaviour {
public:
    engine::Ref<engine::Outline> outline;

    void OutlineState(bool state);

    void Start() override { OutlineState(false); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// SitObject: a seat; sitting itself is Player::SitDown, bound to the seat's button.
class SitObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _sitPoint;  // kept for the scenes; nothing reads it
    bool canSit = true;

    void OnTriggerExit(engine::Collider& other) override;
};

// Footsteps: one step sound every 1 / move speed seconds while walking or running on the ground.
class Footsteps : public engine::Behaviour {
public:
    float walkStepDelay = 0;   // kept for the scenes; nothing reads it
    float runStepDelay = 1;    // seconds between steps, recomputed every frame
    float _lastStepDelay = 0;  // game time of the last step
    std::vector<engine::AudioClipPtr> _defaultClips;
    engine::Ref<engine::AudioSource> _audioSource;
    int stepsPlayed = 0;  // steps so far, for tools and tests

    void Awake() override;
    void Update() override;

private:
    engine::Ref<PlayerState> _playerState;
    engine::Ref<PlayerMovement> _playerMovement;
};

}  // namespace hub
