// AudioClip: a sound held in memory as float samples, made by code (ClipGenerator) or read from a
// WAV file (WavFile). Clips are shared, immutable assets: sources and the mixer hold them through
// AudioClipPtr, so a clip lives as long as anything still plays it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // A clip from interleaved samples (frame by frame, `channels` values per frame, nominally in
    // [-1, 1]). `channels` is 1 or 2 and `frequency` (sample rate, Hz) is positive; anything else
    // logs an error and returns nullptr. A trailing partial frame is dropped.
    static AudioClipPtr Create(std::string name, int channels, int frequency, std::vector<float> interleaved);

    const std::string& name() const noexcept { return name_; }
    int channels() const noexcept { return channels_; }
    // Sample rate in Hz.
    int frequency() const noexcept { return frequency_; }
    // Length in frames (samples per channel).
    int samples() const noexcept { return frames_; }
    // Length in seconds.
    float length() const noexcept { return frequency_ > 0 ? float(double(frames_) / frequency_) : 0.0f; }
    // A number unique to this clip for the run (positive, never reused), for keys and logs.
    int GetInstanceID() const noexcept { return instanceId_; }

    // Interleaved samples: samples() * channels() values, followed by one frame of silence that
    // lets the mixer interpolate past the last frame without a test.
    const float* data() const noexcept { return data_.data(); }
    // One sample; 0 outside the clip.
    float GetSample(int frame, int channel) const noexcept;

private:
    AudioClip() = default;

    std::string name_;
    int channels_ = 1;
    int frequency_ = 48000;
    int frames_ = 0;
    int instanceId_ = 0;
    std::vector<float> data_;
};

}  // namespace engine
