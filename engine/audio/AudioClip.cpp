/*
 * Builds sound clips from interleaved samples after checking channels and rate; a refused clip is
 * logged and returned as null, so callers must test the result.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Atomic, so clips created on different threads still get different ids.
std::atomic<int> g_nextInstanceId{1};
}

AudioClipPtr AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> interleaved) {
    if (channels != 1 && channels != 2) {
        Log::Error(fmt::format("Audio clip '{}' has {} channels; only mono and stereo clips are supported", name, channels));
        return nullptr;
    }
    if (frequency <= 0) {
        Log::Error(fmt::format("Audio clip '{}' has sample rate {}; it must be positive", name, frequency));
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frames_ = int(interleaved.size() / size_t(channels));
    // Adds room for one frame past the end that frames_ does not count: 4 stereo samples make 2
    // frames in a buffer of 6 values.
    interleaved.resize(size_t(clip->frames_ + 1) * size_t(channels), 0.0f);
    clip->data_ = std::move(interleaved);
    clip->instanceId_ = g_nextInstanceId.fetch_add(1);
    return clip;
}

// Anything outside the counted frames or channels reads as silence, so the extra frame cannot be
// reached from here.
float AudioClip::GetSample(int frame, int channel) const noexcept {
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    return data_[size_t(frame) * size_t(channels_) + size_t(channel)];
}

}  // namespace engine
