/*
 * Connects the enabled sources and listeners of a world to one mixer and its output device. Each
 * late update sends poses to the mixer before calling the device, so a device that mixes in
 * OnFrame uses this frame's positions. Sources and listeners are plain pointers, not owned; they
 * add and remove themselves as they are enabled and disabled.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : WorldSystem(world) { SetDevice(std::make_unique<HeadlessAudioDevice>()); }

AudioSystem::~AudioSystem() {
    if (device_) device_->Close();
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // The old device lets go of the mixer before the new one opens, so two devices never advance
    // its clock together.
    if (device_) device_->Close();
    device_ = std::move(device);
    if (device_ && !device_->Open(mixer_)) {
        Log::Error(fmt::format("Audio device '{}' could not be opened; running without sound output", device_->Name()));
        device_.reset();
    }
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::Register(AudioListener* listener) {
    // Order matters in this list: the front entry is the active listener, and when it leaves the
    // next one takes over.
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
    listeners_.push_back(listener);
    if (listeners_.size() == 2)
        Log::Warning("There are 2 audio listeners in the scene; the first one enabled is heard from", listener);
}

void AudioSystem::Unregister(AudioListener* listener) { std::erase(listeners_, listener); }

void AudioSystem::OnLateUpdate() {
    if (AudioListener* l = activeListener()) {
        Transform* t = l->transform();
        mixer_.SetListener(t->GetPosition(), t->GetRotation());
    }
    // Comparing versions spares sources that have not moved the mixer's lock.
    for (AudioSource* s : sources_)
        if (s->spatialBlend() > 0 && s->transform()->worldVersion() != s->pushedVersion()) s->PushPosition();
    // Releases the clips of ended voices on this thread; rendering only marks those voices.
    mixer_.CollectFinished();
    if (device_) device_->OnFrame(world().time());
}

}  // namespace engine
