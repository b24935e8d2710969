/*
 * Plays interface sounds through one shared audio source: Awake publishes the instance and finds
 * the source, and each play request goes through PlaySound.
 */
#include "foundation/kit/UISound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace foundation {

void UISound::Awake() {
    manager = this;
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) engine::Log::Warning("[UISound] No audio source on the object; interface sounds are silent", this);
}

void UISound::PlaySound(const engine::AudioClipPtr& clip, bool changePitch) {
    engine::AudioSource* source = _audioSource.Get();
    // Checked before the pitch is touched, so an empty clip leaves the source as it was.
    if (!clip || !source) return;
    // Written on every play, so an earlier random pitch cannot carry over.
    source->SetPitch(changePitch ? engine::Random::Shared().Range(kMinRandomPitch, kMaxRandomPitch) : 1.0f);
    source->PlayOneShot(clip);
}

engine::AudioSource* UISound::audioSource() const { return _audioSource.Get(); }

engine::AudioClipPtr UISound::PickOne(const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return clips[size_t(engine::Random::Shared().Range(0, int(clips.size())))];
}

}  // namespace foundation
