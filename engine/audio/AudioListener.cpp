/*
 * Forwards the static volume and pause calls to the mixer of whichever world is current, while
 * enabling and disabling act on the component's own world. The listener keeps no state here: the
 * mixer holds the values, and AudioSystem's registration order decides which listener is heard.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

float AudioListener::volume() {
    World* w = World::Current();
    return w ? w->GetSystem<AudioSystem>().mixer().masterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (World* w = World::Current()) w->GetSystem<AudioSystem>().mixer().SetMasterVolume(volume);
}

bool AudioListener::pause() {
    World* w = World::Current();
    return w && w->GetSystem<AudioSystem>().mixer().listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (World* w = World::Current()) w->GetSystem<AudioSystem>().mixer().SetListenerPaused(paused);
}

void AudioListener::OnEnable() { world().GetSystem<AudioSystem>().Register(this); }

void AudioListener::OnDisable() { world().GetSystem<AudioSystem>().Unregister(this); }

}  // namespace engine
