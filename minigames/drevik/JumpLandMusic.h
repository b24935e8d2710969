// JumpLandMusic: music for a long fall off a ladder. A fall is tracked only after the player left
// a ladder in the air (a jump from the ground never counts); from 3 m below where it began the
// looping music fades in at 1 per second, and the landing fades it out at 2 per second. Each
// fade-out runs on its own, so a new fall fades in against one still running. Switched off, it
// is silent at once.
//
// It asks the controller's ground test every frame; that test banks the climb coins, so this is a
// second place where a landing banks them.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

namespace zumbrel {
class PlayerController_Zumbrel;
class PlayerState_Zumbrel;
}  // namespace zumbrel

namespace minigames {

class JumpLandMusic : public engine::Behaviour {
public:
    engine::AudioClipPtr _fallingMusic;
    engine::Ref<engine::AudioSource> _audioSource;  // a source of its own (the object's when unset)
    engine::Ref<zumbrel::PlayerController_Zumbrel> _playerController;
    float _minFallHeight = 3;
    float _fadeInSpeed = 1;
    float _fadeOutSpeed = 2;

    bool _isFallingFromHeight = false;
    float _fallStartHeight = 0;
    bool _wasGroundedLastFrame = false;
    bool _wasOnLadderLastFrame = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine FadeOut();
    engine::Ref<zumbrel::PlayerState_Zumbrel> state_;
};

}  // namespace minigames
