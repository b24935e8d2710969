// AudioSystem: the world's sound facility. It owns the mixer and the output device (headless by
// default), knows the enabled sources and listeners, and after LateUpdate (cameras have moved)
// hands the listener's pose and the spatial sources' positions to the mixer, then lets the device
// mix the frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // After the cameras' late systems.
    int Order() const override { return 1000; }
    void OnLateUpdate() override;

    Mixer& mixer() noexcept { return mixer_; }
    // The audio clock in seconds (frames mixed / 48000).
    double dspTime() const noexcept { return mixer_.dspTime(); }

    // Replaces the output device; nullptr runs without one (tests then render the mixer
    // themselves). A device that fails to open is dropped with an error line.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* device() const noexcept { return device_.get(); }

    // The listener whose pose the mixer hears from: the first enabled one, or none.
    AudioListener* activeListener() const noexcept { return listeners_.empty() ? nullptr : listeners_.front(); }

    // Sources and listeners enter while enabled.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Register(AudioListener* listener);
    void Unregister(AudioListener* listener);

private:
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace engine
