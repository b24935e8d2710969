// Footstep sounds of a creature-scene character: a random clip each step while it walks or runs
// on the ground. Running steps come 0.35 s apart at the default speed, faster as the speed grows.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace zumbrel {

class Player_Zumbrel;
class PlayerState_Zumbrel;
class PlayerMovement_Zumbrel;

class Footsteps_Zumbrel : public engine::Behaviour {
public:
    // Seconds between running steps at move speed 1.
    static constexpr float RUN_STEP_SECONDS = 0.35f;

    float walkStepDelay = 0.5f;  // seconds between walking steps, whatever the speed
    float runStepDelay = RUN_STEP_SECONDS;  // recomputed every frame from the move speed
    std::vector<engine::AudioClipPtr> _defaultClips;

    void Awake() override;
    void Update() override;

private:
    double _lastStepDelay = -1e9;  // game time of the last step sound
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<PlayerState_Zumbrel> _playerState;
    engine::Ref<PlayerMovement_Zumbrel> _playerMovement;
};

}  // namespace zumbrel
