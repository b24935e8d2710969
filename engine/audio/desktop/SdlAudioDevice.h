// SdlAudioDevice: the desktop's sound output. SDL's audio thread pulls 48 kHz float stereo from
// the mixer, so the audio clock counts exactly the frames handed to the sound card. When no sound
// device can be opened (no sound card, no sound server) it warns once and falls back to the
// headless device, whose clock follows the game's unscaled time: the game runs on, silent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    // Always succeeds: without a sound device it runs the headless clock.
    bool Open(Mixer& mixer) override;
    void Close() override;
    void OnFrame(const TimeState& time) override;
    const char* Name() const override { return fallback_ ? "headless (no sound device)" : "SDL2"; }

    // True when sound reaches a real device.
    bool playing() const noexcept { return device_ != 0; }

private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    Mixer* mixer_ = nullptr;
    uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while closed
    bool startedAudio_ = false;  // this device started SDL's audio part
    std::unique_ptr<HeadlessAudioDevice> fallback_;
};

}  // namespace engine
