#include "engine/audio/desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <fmt/format.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(Mixer& mixer) {
    Close();
    mixer_ = &mixer;
    std::string why;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            startedAudio_ = true;
        else
            why = SDL_GetError();
    }
    if (why.empty()) {
        SDL_AudioSpec want{};
        want.freq = kMixerSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;  // about 21 ms a block
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        // No changes allowed: SDL converts to what the card takes, so the mixer always writes
        // 48 kHz float stereo and its clock stays in mixer frames.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) why = SDL_GetError();
    }
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
        Log::Info(fmt::format("Sound output through SDL's \"{}\" driver", SDL_GetCurrentAudioDriver()));
        return true;
    }
    Log::Warning(fmt::format("No sound device could be opened ({}); the game runs silent on the headless audio clock",
                             why.empty() ? "unknown reason" : why));
    if (startedAudio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedAudio_ = false;
    }
    fallback_ = std::make_unique<HeadlessAudioDevice>();
    return fallback_->Open(mixer);
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        // After this returns the callback no longer runs, so the mixer may go.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (startedAudio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedAudio_ = false;
    }
    if (fallback_) {
        fallback_->Close();
        fallback_.reset();
    }
    mixer_ = nullptr;
}

void SdlAudioDevice::OnFrame(const TimeState& time) {
    if (fallback_) fallback_->OnFrame(time);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    size_t frames = size_t(bytes) / (2 * sizeof(float));
    device->mixer_->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
