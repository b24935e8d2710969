// MusicController: the hub's music, on the object of its looping music source: the hub's own tune,
// or the dance track while the real player is on the dance floor. Each switch plays the new track
// from its beginning.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace hub {

class MusicController final : public engine::Behaviour {
public:
    // The scene's music, set when its object is created.
    inline static engine::Ref<MusicController> instance;

    engine::AudioClipPtr defaultMusic;
    engine::AudioClipPtr danceMusic;
    engine::Ref<engine::AudioSource> audioSource;  // taken from its object when it starts

    void SetDanceMusic() { PlayFromStart(danceMusic); }
    void SetDefaultMusic() { PlayFromStart(defaultMusic); }

    void Awake() override { instance = this; }
    void Start() override;

private:
    void PlayFromStart(const engine::AudioClipPtr& clip);
};

}  // namespace hub
