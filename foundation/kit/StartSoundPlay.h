// StartSoundPlay: plays one of its clips, picked at random, when its object starts (a scene's
// opening sting, a pop-up's entrance).
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace foundation {

class StartSoundPlay final : public engine::Behaviour {
public:
    std::vector<engine::AudioClipPtr> _audioClip;  // candidates; an empty list plays nothing

    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;  // the source on the same object
};

}  // namespace foundation
