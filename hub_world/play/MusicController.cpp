/*
 * Finds the audio source at start and begins the default tune; while there is no source, a request
 * to switch tracks is dropped.
 */
#include "hub_world/play/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace hub {

void MusicController::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    SetDefaultMusic();
}

void MusicController::PlayFromStart(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace hub
