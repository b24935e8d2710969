/*
 * Looks up the audio source in Awake so that Start can play one randomly chosen clip on it.
 */
#include "foundation/kit/StartSoundPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace foundation {

void StartSoundPlay::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

void StartSoundPlay::Start() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) {
        engine::Log::Warning("[StartSoundPlay] No audio source on the object; nothing plays", this);
        return;
    }
    if (_audioClip.empty()) return;
    // The upper bound must be exclusive: three clips allow 0, 1 or 2.
    const int index = engine::Random::Shared().Range(0, int(_audioClip.size()));
    // An empty slot that gets picked stays silent; there is no second draw.
    if (_audioClip[size_t(index)]) source->PlayOneShot(_audioClip[size_t(index)]);
}

}  // namespace foundation
