// SetDamage: the hit sound of a character's attack animations. Its "Hit" animation event (the
// moment the blow lands) plays `_hitWish` once at a pitch picked in [0.9, 1], so repeated blows
// do not sound alike. The audio source and the animator are the character object's own.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace hub {

class SetDamage final : public engine::Behaviour {
public:
    static constexpr const char* kHitEvent = "Hit";
    static constexpr float kMinPitch = 0.9f;
    static constexpr float kMaxPitch = 1.0f;

    engine::AudioClipPtr _hitWish;
    engine::Ref<engine::AudioSource> _audioSource;  // taken from the object when the scene starts

    void Start() override;
    void Hit();
};

}  // namespace hub
